#pragma once

#include <set>
#include <string>

#include "board/model/module_types.hpp"
#include "drive/players/hand.hpp"
#include "engine/core/random.hpp"

namespace qb {

/// Plays the story as a person who pays nothing and watches no advertisement: the first room in one sitting, and then
/// four short visits a day. It delivers the daily orders that it happens to fill. It reads the game's state, but acts
/// only with its hand, and throws when it is stuck.
class Bot {
public:
    /// What a room took.
    struct Room {
        int orders = 0;
        /// Daily orders delivered, which the other figures leave out.
        int dailies = 0;
        int gestures = 0;
        int visits = 1;
        /// With the game open, and the part of that with nothing to do.
        double playSeconds = 0, idleSeconds = 0;
        double firstOrderSeconds = 0;
        /// From the start of the play to the room's last order.
        double days = 0;
        int level = 0;
        /// Days of the login bonus whose gift it watched arrive.
        int gifts = 0;
        /// The kinds of module that came into play on the board for the first time.
        std::set<GIModuleType> met;
    };

    /// A packaged sound that the bot never heard, and why the story does not play it to such a player.
    struct Unheard {
        std::string name;
        std::string why;
    };

    explicit Bot(Driver& game);

    /// Tries to lose the game after each order: fills the board, hides producers in storage and sells all that it may.
    bool isWrecker = false;

    /// Until that many of the story's orders are delivered, or all of them. It ends on the board.
    std::vector<Room> Play(int orders = std::numeric_limits<int>::max());
    /// One gesture, or a second of waiting. False when the board has nothing to do.
    bool Step();
    /// Leaves whatever screen the game shows for the board.
    void ReturnToBoard();
    /// Every packaged sound that was not played since the bot began, in name order.
    std::vector<Unheard> UnheardSounds() const;

private:
    /// Does what a lesson shows. False when it shows nothing that can be done.
    bool FollowLesson();
    /// Answers a screen that stands between the player and the scene. False when there is none.
    bool ClearScreen();
    bool CollectGift();
    bool PlayBoard();
    /// Resets the tries once none is ready.
    bool HasReadyDaily();
    bool ShowDailies();
    void Wreck();
    void EmptyStorage();
    void Wait();
    void ComeBackLater();
    void NoteMechanics();
    void NoteDeliveries();
    void NoteDailies();

    Driver& m_Game;
    Hand m_Hand;
    RandomStream m_Chance;

    std::vector<Room> m_Rooms{1};
    std::set<GIModuleType> m_Met;
    /// The names of the sounds played, as the log tells of them.
    std::set<std::string> m_Heard;
    Object m_Ears;
    DateTime m_Start;
    int m_Delivered = 0;
    bool m_IsStoryOver = false;
    bool m_IsWreckDue = false;
    int m_StepsSinceOrder = 0;
    int m_DailyTries = 0;
    /// The items that the daily orders asked for at the last look.
    std::size_t m_DailyNeeds = 0;
    double m_IdleSeconds = 0;
};

} // namespace qb
