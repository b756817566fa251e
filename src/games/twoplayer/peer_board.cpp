/*
 * Converts between the board a peer sends and the local board. Reading rebuilds a core::Board tile
 * by tile and drops the whole message on the first broken rule; writing copies the counts and
 * every tile slot out.
 */
#include "games/twoplayer/peer_board.h"

#include <array>

#include "core/tiles.h"

namespace mizuto::games {

net::Place PlaceOf(core::Position p) {
  return {p.x, p.y, p.z};
}

core::Position PositionOf(net::Place p) {
  return {p.x, p.y, p.z};
}

std::optional<core::Board> BoardOfMessage(const net::BoardMessage& message) {
  core::Board board;
  board.tile_count = static_cast<std::uint16_t>(message.total_tiles);
  // One counter per tile group. A group holding an odd number of tiles could never be cleared in
  // pairs.
  std::array<int, core::kMaxTiles / 4> in_group{};
  int on_board = 0;
  for (int tile = 1; tile <= core::kMaxTiles; ++tile) {
    const net::Place place = message.places[tile];
    if (!place.OnBoard()) continue;
    if (tile > message.total_tiles ||
        !core::BoardGrid::InPlayArea(place.x, place.y, place.z) ||
        board.grid.at(place.x, place.y, place.z) != 0) {
      return std::nullopt;
    }
    board.Place(tile, PositionOf(place));
    ++in_group[core::GroupOfTile(tile)];
    ++on_board;
  }
  // The tiles actually placed must match the announced count, so a message can't claim more or
  // fewer tiles left than it holds.
  if (on_board != message.tiles_left) return std::nullopt;
  for (int count : in_group) {
    if (count % 2 != 0) return std::nullopt;
  }
  board.tiles_left = static_cast<std::uint16_t>(on_board);
  return board;
}

net::BoardMessage MessageOfBoard(const core::Board& board, int match_kind) {
  net::BoardMessage message;
  message.match_kind = match_kind;
  message.tiles_left = board.tiles_left;
  message.total_tiles = board.tile_count;
  for (int tile = 1; tile <= core::kMaxTiles; ++tile) {
    message.places[tile] = PlaceOf(board.positions[tile]);
  }
  return message;
}

}  // namespace mizuto::games
