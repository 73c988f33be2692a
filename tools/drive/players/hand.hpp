#pragma once

#include "board/model/point.hpp"
#include "drive/driver.hpp"

namespace qb {

class GameItem;

/// A player's finger. Each gesture goes through the real input, takes about as long as a person's, and is counted.
class Hand {
public:
    explicit Hand(Driver& game) : m_Game(game) {}

    int Gestures() const { return m_Gestures; }

    /// False, and nothing is done, when no tap reaches a node of that name.
    bool TryTap(std::string_view name);

    // The board. These answer true, for a move has been made, so that they can end a list of choices. A gesture that
    // finds the board gone, its scene switching, is left out.
    /// Taps the item, after the tap that selects it.
    bool Use(Ref<GameItem> item);
    /// Selects the item and presses its button of that name on the info panel, if it has one.
    bool Act(Ref<GameItem> item, std::string_view action);
    bool Drag(Ref<GameItem> item, Point to);
    bool DragTo(Ref<GameItem> item, std::string_view button);

private:
    /// False when the board has gone, before the tap or during it.
    bool Select(const Ref<GameItem>& item);
    bool Finish(std::string_view gesture, double seconds);

    Driver& m_Game;
    int m_Gestures = 0;
};

} // namespace qb
