// The board a peer sends, checked against the rules before it replaces ours, and ours as we
// send it.
#pragma once

#include <optional>

#include "core/board.h"
#include "net/peer_messages.h"

namespace mizuto::games {

// The board of a well-formed board message when its tiles form a deal: no two tiles on one
// cell and every kind of tile on the board in pairs. Nothing otherwise.
std::optional<core::Board> BoardOfMessage(const net::BoardMessage& message);
net::BoardMessage MessageOfBoard(const core::Board& board, int match_kind);

net::Place PlaceOf(core::Position position);
core::Position PositionOf(net::Place place);

}  // namespace mizuto::games
