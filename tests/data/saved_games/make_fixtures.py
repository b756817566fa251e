#!/usr/bin/env python3
"""Writes the hand-made saved-game fixtures of this folder.

Kept apart from the program's writer on purpose: the unit tests read these files with the
program's reader and expect the writer to give back the same bytes. The states written here are
described again, field by field, in saved_game_file_test.cpp.
"""
from pathlib import Path

KEY = 0xE9
HERE = Path(__file__).parent


def scramble(text):
    return bytes((KEY - ord(c)) % 256 for c in text)


def fixed(value, width):
    return str(value + 10 ** width)[-width:]


def cells(values):
    return "".join(chr(48 + v) for v in values)


def save(name, lines, data):
    body = b"".join(line.encode("latin-1") + b"\r\n" for line in lines)
    (HERE / name).write_bytes(body + scramble(data) + b"\r\n")


def board_cells(placed):
    grid = [0] * (5 * 34 * 20)
    for tile, (x, y, layer) in placed.items():
        grid[((layer - 1) * 34 + (x - 1)) * 20 + (y - 1)] = tile
    return cells(grid)


def records(moves):
    return "".join(fixed(t, 3) + fixed(x, 2) + fixed(y, 2) + fixed(z, 2) for t, x, y, z in moves)


# Solitaire: 8 tiles dealt, the pairs 1-2 and 3-4 removed; the last record is still empty.
solitaire = {5: (1, 1, 1), 6: (3, 1, 1), 7: (1, 3, 1), 8: (2, 2, 2)}
save("solitaire_8.0.miz", ["Mizuto 8.0", "Solitaire", "Layouts\\Garden.lay"],
     fixed(4, 3) + fixed(8, 3) + fixed(754, 4) + fixed(40, 4) + board_cells(solitaire)
     + records([(1, 5, 1, 1), (2, 7, 1, 1), (3, 5, 3, 1), (4, 7, 3, 1), (0, 0, 0, 0)]))

# Rivers Easy: tile t of 3..84 at layer 1, X 1 + 2 ((t - 1) mod 14), Y 1 + 2 ((t - 1) div 14);
# pair 1-2 removed, then pair 3-4 removed and taken back, so the last record names tile 3.
rivers = {t: (1 + 2 * ((t - 1) % 14), 1 + 2 * ((t - 1) // 14), 1) for t in range(3, 85)}
save("rivers_8.0.miz", ["Mizuto 8.0", "Rivers"],
     fixed(82, 3) + fixed(84, 3) + fixed(3600, 4) + fixed(80, 4) + board_cells(rivers)
     + records([(1, 1, 1, 1), (2, 3, 1, 1), (3, 5, 1, 1)]))


def slider_grid():
    # Row b, column a holds (a + b) mod 8 where a + b is odd: kinds 1..7, the joker included.
    return [(a + b) % 8 if (a + b) % 2 == 1 else 0 for b in range(1, 10) for a in range(1, 10)]


grid = slider_grid()
occupied = sum(1 for v in grid if v)
save("slider_17.00.miz", ["Mizuto 17.00", "Slider", "1"],
     fixed(occupied, 3) + fixed(1234567, 7) + cells(grid) + cells([0, 6, 3]))
save("slider_10.42.miz", ["Mizuto 10.42", "Slider"],
     fixed(occupied, 3) + fixed(54321, 5) + cells(grid) + cells([5, 0, 2]))
save("slider_8.0.miz", ["Mizuto 8.0", "Slider"],
     fixed(occupied, 3) + fixed(815, 4) + cells(grid) + cells([1, 1, 4]))


def kumika_grid():
    # Row r, column c holds 1 + (c + 2 r) mod 7: no three equal in a row or a column.
    return [1 + (c + 2 * r) % 7 for r in range(1, 9) for c in range(1, 9)]


save("kumika_17.00.miz", ["Mizuto 17.00", "Kumika", "1"],
     fixed(1500, 7) + fixed(20, 6) + cells([1 + i % 6 for i in range(300)]) + cells(kumika_grid()))
save("kumika_10.42.miz", ["Mizuto 10.42", "Kumika", "3"], cells(kumika_grid()))
