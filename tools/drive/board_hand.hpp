#pragma once

#include "board/model/point.hpp"
#include "drive/driver.hpp"

/// Plays the board by cell, with real presses. Cells count from 0, from the lower left.
namespace qb::BoardHand {

Vec2 PixelOf(Point cell);
void TapCell(Driver& game, Point cell);
void DragCell(Driver& game, Point from, Point to);
/// Gives a new player this board in place of the default one: a default-field sheet's rows, the top one first.
void SetBoard(Driver& game, const std::vector<std::string>& rows);

} // namespace qb::BoardHand
