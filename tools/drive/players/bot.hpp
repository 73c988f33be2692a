#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/model/module_types.hpp"
#include "drive/players/hand.hpp"
#include "engine/core/random.hpp"

namespace qb {

/// Plays the story as a person who pays nothing and watches no advertisement: a new game's first room in one sitting,
/// and then four short visits a day; a game that it takes up later is a visit. It follows the lessons, delivers the
/// daily orders that it happens to fill, closes the offers that open by themselves, now and then buys in the shop with
/// coins or crystals, plays the festival's board on some visits, and the holiday to its last order while one runs. It
/// reads the game's state, but acts only with its hand, and throws when it is stuck.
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
        /// The live features that it first met here, in that order: "Tutorial", "DailyOrder", "LoginBonus",
        /// "SmartOffer", "Event", "BattlePassLevel" and "Holiday".
        std::vector<std::string> features;
    };

    /// The holiday's board, where one ran.
    struct HolidayPlay {
        std::string name;
        /// The run's start: a new run is a new play.
        DateTime start;
        int orders = 0, delivered = 0;
        /// From the start of the play to its last order, once delivered.
        std::optional<double> lastOrderDays;
    };

    /// A packaged sound that the bot never heard, and why the story does not play it to such a player.
    struct Unheard {
        std::string name;
        std::string why;
    };

    explicit Bot(Driver& game);

    /// Tries to lose the game after each order: fills the board, hides producers in storage and sells all that it may.
    bool isWrecker = false;

    /// Until that many of the story's orders are delivered, counting those of earlier plays, or all of them. It ends on
    /// the board.
    std::vector<Room> Play(int orders = std::numeric_limits<int>::max());
    /// A returning player's visit in the game as it stands: the day's gift, the visit's errand (the holiday while one
    /// runs, the festival, the shop) and that many orders of the story or the holiday, or fewer where the energy or
    /// the board runs out. It ends on the board.
    void Visit(int orders);
    /// One gesture, or a second of waiting. False when the board has nothing to do.
    bool Step();
    /// Leaves whatever screen the game shows for the board with orders: the story's, or the holiday's where it is
    /// played.
    void ReturnToBoard();
    /// Every packaged sound that was not played since the bot began, in name order.
    std::vector<Unheard> UnheardSounds() const;
    const std::optional<HolidayPlay>& Holiday() const { return m_Holiday; }
    const std::vector<Room>& Rooms() const { return m_Rooms; }

private:
    /// What a visit leads to, besides the story.
    enum class Errand { None, Shop, Festival, Holiday };

    /// Takes a step of the errand, or ends it. False once there is none.
    bool RunErrand();
    bool VisitShop();
    bool PlayFestival();
    bool PlayHoliday();
    /// Goes back from a festival's or a holiday's scene towards the story. False when it is there.
    bool LeaveSideScene();
    bool IsHolidayOpen();
    void ChooseErrand();
    /// Does what a lesson shows. False when it shows nothing that can be done.
    bool FollowLesson();
    bool ShowLesson();
    /// Answers a screen that stands between the player and the scene. False when there is none.
    bool ClearScreen();
    bool TapBesideTheWindow();
    /// Skips a dialog that it has seen start before. False while it reads one, and when there is none.
    bool SkipsDialogReadBefore();
    bool CollectGift();
    bool PlayBoard();
    /// Resets the tries once none is ready.
    bool HasReadyDaily();
    bool ShowDailies();
    void Wreck();
    void EmptyStorage();
    void Wait();
    /// A step or a second of waiting, and a note of what it brought.
    void Act();
    /// Quits, and comes back that much later.
    void Restart(double secondsAway);
    void ComeBackLater();
    void NoteMechanics();
    void NoteDeliveries();
    void NoteDailies();
    void NoteLiveFeatures();
    void Meet(std::string_view feature);

    Driver& m_Game;
    Hand m_Hand;
    RandomStream m_Chance;

    std::vector<Room> m_Rooms{1};
    std::set<GIModuleType> m_Met;
    std::set<std::string, std::less<>> m_MetFeatures;
    Errand m_Errand = Errand::None;
    /// Set at the start of a visit, for the next step to choose its errand once the game shows.
    bool m_IsErrandDue = false;
    bool m_IsHolidayOpen = false;
    /// The gestures left for a festival's visit.
    int m_FestivalGestures = 0;
    int m_PassLevels = 0;
    std::optional<HolidayPlay> m_Holiday;
    /// The first line of each dialog that it has seen start, and of the one that it reads now.
    std::set<std::string, std::less<>> m_DialogsRead;
    std::string m_Dialog;
    /// The names of the sounds played, as the log tells of them.
    std::set<std::string> m_Heard;
    Object m_Ears;
    DateTime m_Start;
    /// The story's orders delivered, over all rooms, counted from the first look at them.
    int m_Delivered = 0;
    bool m_HasSeenOrders = false;
    /// A new game's first room is played in one sitting, and the rest in visits.
    bool m_IsVisiting = false;
    bool m_IsStoryOver = false;
    bool m_IsWreckDue = false;
    int m_StepsSinceOrder = 0;
    int m_DailyTries = 0;
    /// The items that the daily orders asked for at the last look.
    std::size_t m_DailyNeeds = 0;
    double m_IdleSeconds = 0;
};

} // namespace qb
