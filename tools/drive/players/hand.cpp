/*
 * Turns a player's choices into taps and drags on the driver, at a person's pace. Gestures on an
 * item first check that the board is still there, and Use and Act also go through Select, so the
 * item is selected before it is used. A gesture that was made ends in Finish, which logs it,
 * counts it and lets its time pass; the board can change during that time.
 */
#include "drive/players/hand.hpp"

#include "board/field/game_item.hpp"
#include "board/field/gi_master.hpp"
#include "board/input/selection_controller.hpp"
#include "board/tiles/tile_controller.hpp"
#include "drive/board_hand.hpp"
#include "engine/core/clock.hpp"

namespace qb {
namespace {

// The seconds from one gesture to the next, with the time to see what to do.
constexpr double kButtonTime = 1;
constexpr double kSelectTime = 0.8;
constexpr double kUseTime = 0.5;
constexpr double kDragTime = 1.2;

/// The board goes with its scene, which may be switching while the hand waits between two gestures.
bool IsStillOnBoard(const Ref<GameItem>& item) { return item && GIMaster::Field() && TileController::Instance(); }

} // namespace

bool Hand::TryTap(std::string_view name) {
    if (!m_Game.CanTap(name)) return false;
    m_Game.Tap(name);
    return Finish(name, kButtonTime);
}

// An item not yet selected takes two taps, 0.8 and 0.5 seconds long. Its cell is read after
// Select, since the item may have moved during the wait.
bool Hand::Use(Ref<GameItem> item) {
    if (!Select(item)) return true;
    const Point cell = item->Coordinates();
    BoardHand::TapCell(m_Game, cell);
    return Finish("use " + cell.ToString(), kUseTime);
}

bool Hand::Act(Ref<GameItem> item, std::string_view action) {
    if (!Select(item)) return true;
    // Without such a button the same second passes, but no gesture is counted.
    if (!TryTap(fmt::format("Actions/{}/Button", action))) m_Game.Skip(kButtonTime);
    return true;
}

bool Hand::Drag(Ref<GameItem> item, Point to) {
    if (!IsStillOnBoard(item)) return true;
    // Named before the drag, which may change the item.
    const std::string gesture = fmt::format("drag {} to {}", item->Key(), to.ToString());
    BoardHand::DragCell(m_Game, item->Coordinates(), to);
    return Finish(gesture, kDragTime);
}

bool Hand::DragTo(Ref<GameItem> item, std::string_view button) {
    if (!IsStillOnBoard(item)) return true;
    const std::string gesture = fmt::format("drag {} to {}", item->Key(), button);
    m_Game.Drag(BoardHand::PixelOf(item->Coordinates()), Driver::PixelOf(m_Game.Wait(button)->WorldRect().Center()));
    return Finish(gesture, kDragTime);
}

bool Hand::Select(const Ref<GameItem>& item) {
    if (!IsStillOnBoard(item)) return false;
    // A second tap here would use the item instead of selecting it.
    if (SelectionController::Instance()->Selected() == item) return true;
    const std::string gesture = fmt::format("select {}", item->Key());
    BoardHand::TapCell(m_Game, item->Coordinates());
    Finish(gesture, kSelectTime);
    return IsStillOnBoard(item);
}

bool Hand::Finish(std::string_view gesture, double seconds) {
    Log::Info("Hand: {} at {}", gesture, Clock::LocalNow().ToString());
    ++m_Gestures;
    m_Game.Skip(seconds);
    return true;
}

} // namespace qb
