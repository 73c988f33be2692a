#pragma once

#include "board/field/gi_master.hpp"
#include "board/sheets/item_text.hpp"
#include "drive/board_hand.hpp"
#include "support/game_test.hpp"

namespace qb {

/// The real game on a small board of the test's own. Cells count from 0, from the lower left.
class BoardTest : public GameTest {
protected:
    /// Rows of item texts, the top one first, so that the last is row 0: `OpenBoard({"Tools1,,Tools1{#Locked}"})`.
    void OpenBoard(const std::vector<std::string>& rows) {
        BoardHand::SetBoard(*this, rows);
        EnterBoard();
    }
    /// Quits, and comes back to the board that much later.
    void ReopenBoard(double secondsAway = 0) {
        Restart(secondsAway);
        EnterBoard();
    }
    /// Creates an item from its text.
    static Ref<GameItem> Put(std::string_view text, Point cell) {
        return GIMaster::Field()->CreateItem(ParsingExtentions::ParseGIData(text)->CopyAt(cell));
    }
    static void FillFreeCells(std::string_view text) {
        for (const Point cell : GIMaster::Field()->GetAllEmptyPoint()) Put(text, cell);
    }

    void TapCell(Point cell) { BoardHand::TapCell(*this, cell); }
    /// Drags, drops, and lets the items land.
    void DragCell(Point from, Point to) {
        BoardHand::DragCell(*this, from, to);
        Play(0.7);
    }
    /// Drags an item to the storage button.
    void Store(Point cell) {
        Press(BoardHand::PixelOf(cell));
        Move(PixelOf(Wait("StorageButton")->Position()));
        Frames(3);
        Release();
        Play(0.7);
    }
    /// Lifts an item and holds it over a cell, until Release.
    void HoldOver(Point from, Point to) {
        Press(BoardHand::PixelOf(from));
        Move(BoardHand::PixelOf(to));
        Frames(2);
    }

    static Ref<GameItem> ItemAt(Point cell) { return GIMaster::GetItemAt(cell); }
    /// "Tools1", or nothing for a free cell.
    static std::string KeyAt(Point cell) { return ItemAt(cell) ? ItemAt(cell)->Key().ToString() : ""; }
    /// Locked ones too.
    static int CountOf(std::string_view key) {
        return static_cast<int>(GIMaster::Field()->FindItems(GIKey::Parse(key), true).size());
    }
};

} // namespace qb
