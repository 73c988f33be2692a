#pragma once

#include "board/model/point.hpp"
#include "drive/driver.hpp"

namespace qb {

/// The game that is measured: the bot has played it to the story's last order, and its board is then filled with all
/// sorts of items, many with a timer running. Each one starts from its own copy of that save, on the start screen.
class LateGame : public Driver {
public:
    /// A chest whose countdown shows on the info panel, and an item of a long chain.
    static constexpr Point kChestCell{4, 5}, kPlainItemCell{3, 3};

    LateGame();
    /// By default the save is played anew by every run of the program.
    static void KeepSaveIn(std::filesystem::path folder);

    // Each returns with the curtain up and the scene at rest. The room is entered with what opens by itself at a
    // run's first start, such as the offers, closed.
    void EnterRoom();
    void SwitchScene();
    void EnterBoard();
    /// Closes every window on the stack, as what opens by itself, such as the gift of the day.
    void CloseWindows();

    /// Puts a pair on the two cells that `MergePair` plays, in place of what lies there.
    void LayPair();
    /// Drags one of the pair onto the other.
    void MergePair();
    /// Throws when the game has logged an error or caught an exception, which would make its figures worthless.
    void CheckHealth() const;

private:
    void WaitForScene(std::string_view scene);

    int m_Pairs = 0;
};

} // namespace qb
