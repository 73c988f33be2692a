/*
 * Plays the timed offers from their balance tables to the purchase: a test writes rows or flags,
 * brings the player to a level or an event, restarts, and reads which offers the hub shows, which
 * tabs the window has and what the save holds. Offers are named by type and id, such as "Novice0",
 * in the hub, the tabs and the state alike. Much of the behaviour hangs on time and on starts, so
 * Restart with seconds away stands for the player's absence. Store answers are scripted before the
 * tap on the buy button.
 */
#include "board/field/play_type_master.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "framework/save/data_manager.hpp"
#include "liveops/events/events_controller.hpp"
#include "shop/shop_test.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"
#include "shop/smart/smart_inapp_modules.hpp"
#include "shop/smart/smart_inapps_window.hpp"
#include "support/labels_fit.hpp"

namespace qb {
namespace {

class SmartOffersTest : public ShopTest {
protected:
    // Restart counts in seconds, so tests that think in hours multiply by this.
    static constexpr double kHour = 3600;

    /// The offers tables alone, one row each of "Type,ID,Price,PriceOriginal,TimeCooldown,TimeActive,Item,Amount,...";
    /// holiday rows also name their board after TimeActive.
    static std::string OffersSheet(const std::vector<std::string>& rows,
                                   const std::vector<std::string>& holidayRows = {}) {
        std::string sheet =
            "##Header{Title:2|Groups:3|Columns:4|Start:5}!##,,,,,,,,,,,\nSmartInapp,,,,,,,,,,,\n"
            "General,,,,,,Item1,,Item2,,Item3,\n"
            "Type,ID,Price,PriceOriginal,TimeCooldown,TimeActive,Item,Amount,Item,Amount,Item,Amount\n";
        for (const auto& row : rows) sheet += row + "\n";
        // The holiday table is written even without rows. A test that wants the first table alone
        // cuts the text at this second header.
        sheet +=
            "##Header{Title:2|Groups:3|Columns:4|Start:5}!##,,,,,,,,,,,,\nHoliday,,,,,,,,,,,,\n"
            "General,,,,,,,Item1,,Item2,,Item3,\n"
            "Type,ID,Price,PriceOriginal,TimeCooldown,TimeActive,PurchaseResult,Item,Amount,Item,Amount,Item,Amount\n";
        for (const auto& row : holidayRows) sheet += row + "\n";
        return sheet;
    }

    static ShopSmartIappsController& Hub() { return *ShopSmartIappsController::Instance(); }
    static SmartInappsWindow& OffersWindow() { return *Hub().Window(); }
    // A fresh reading of the state at each call. A value kept from before a tap does not show what
    // the tap changed.
    Value Offers() { return State()["smartOffers"]; }
    // Keeps the hub's order, and the tests compare whole lists, so an offer out of its place fails
    // as surely as a missing one.
    std::vector<std::string> Shown() {
        std::vector<std::string> keys;
        for (const auto& box : Hub().GetNeededInapps()) keys.push_back(box->Key().ToString());
        return keys;
    }
    // Type name and id joined, the same form as the keys of Shown and the "offer" and "chosen"
    // texts of the state, so they can be compared directly.
    std::vector<std::string> Tabs() {
        std::vector<std::string> keys;
        for (const auto& tab : OffersWindow().Tabs())
            keys.push_back(fmt::format("{}{}", EnumName(tab->Type()), tab->Id()));
        return keys;
    }
    /// From the start screen into the room, where the offers window may stand over everything.
    void OpenRoom() {
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
        Tap("PlayButton");
        WaitScene("Meta");
        // Whichever of the three can be tapped first ends the wait: the offers window or a dialog
        // may cover the room's own button.
        WaitUntil(
            [this] { return CanTap("SmartInappsWindow/Close") || CanTap("SwitchSceneButton") || CanTap("SkipDialog"); },
            "the room");
    }
    /// Takes the player to the level; it counts at the next start, which opens the window.
    void ReachLevel(int level, double secondsAway = 0) {
        XpCurrencyController::Instance()->TestingIncreaseLevel(level);
        Restart(secondsAway);
        OpenRoom();
    }
    void CloseOffers() {
        Tap("SmartInappsWindow/Close");
        WaitGone("SmartInappsWindow");
    }
    // Reads the record from storage and not from the live controller. Null if nothing was loaded
    // or if it is of another type.
    static std::shared_ptr<ShopSmartIapps::ModuleData> SavedRecord() {
        return std::dynamic_pointer_cast<ShopSmartIapps::ModuleData>(DataManager::TryLoadBinary("ShopSmartIapps"));
    }
    // A missing record or entry reads as not bought, so a test needs no purchase beforehand to
    // ask.
    static bool SavedBought(SmartIappType type, int id) {
        const auto record = SavedRecord();
        const auto item = record ? record->Find(type, id) : nullptr;
        return item && item->wasBuy;
    }
    static int Coins() { return SoftCurrencyController::Instance()->Value(); }
};

TEST_F(SmartOffersTest, TheSaleIsAlwaysANumberAndNothingIsCrossedOutWhereNothingCanBeOff) {
    // Prices are rounded to whole numbers before the division: 4.99 of 9.99 counts as 5 of 10,
    // which is 50, and 2.99 of 8.99 as 3 of 9, which is 66.67. An old price of 0.4 rounds to zero
    // and gives 0 instead of a division by zero, while a new price of 0.4 gives 100.
    const struct {
        float fact, old, sale;
    } sales[] = {{4.99f, 9.99f, 50}, {1.99f, 4.99f, 60}, {2.99f, 8.99f, 100 - 300.0f / 9}, {3, 3, 0}, {1.99f, 0, 0},
                 {1.99f, 0.4f, 0},   {0.4f, 4.99f, 100}};
    for (const auto& [fact, old, sale] : sales)
        EXPECT_FLOAT_EQ(ShopSmartIapps::Sale(fact, old), sale) << fact << " " << old;

    // The button's sale keeps a decimal, the badge a whole number; no old price at no sale, nor at all off.
    const struct {
        std::string row, button, badge, oldPrice;
    } offers[] = {
        {"Novice,0,2.99,8.99,0,86400,SOFT,100", "-66.7%", "-67%", "8.99 USD"},
        {"Novice,0,1.99,0,0,86400,SOFT,100", "-0%", "-0%", ""},
        {"Novice,0,0.4,4.99,0,86400,SOFT,100", "-100%", "-100%", ""},
    };
    EnterRoom();
    XpCurrencyController::Instance()->TestingIncreaseLevel(5);
    // The level is raised once, before the loop, and lasts through the restarts. Only the sheet
    // differs from case to case, and each is set before the start that shows it.
    for (const auto& [row, button, badge, oldPrice] : offers) {
        SetSheet(OffersSheet({row}));
        Restart();
        OpenRoom();
        Wait("SmartInappsWindow");
        const Value offer = Offers();
        EXPECT_EQ(offer["button"]["sale"].AsText(), button) << row;
        // Looks for the number within the text, as the badge may hold more than that; the button's
        // text must match in full.
        EXPECT_THAT(offer["window"]["sale"].AsText(), testing::HasSubstr(badge)) << row;
        EXPECT_EQ(offer["window"]["oldPrice"].AsText(), oldPrice) << row;
    }
}

TEST_F(SmartOffersTest, LevelOffersArmAtTheirLevelsUntilOneIsBoughtAndGrantWhatTheyHold) {
    EnterRoom();
    EXPECT_FALSE(FindNode("SmartInappsWindow")) << "nothing is on show below the first level of the offers";
    EXPECT_FALSE(FindNode("RightRow/SmartInapp"));

    ReachLevel(5);
    Wait("SmartInappsWindow");
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Novice0"}));
    CloseOffers();
    EXPECT_TRUE(FindNode("RightRow/SmartInapp")) << "the button stays for the offer";
    EXPECT_EQ(Offers()["button"]["offer"].AsText(), "Novice0");

    ReachLevel(8);
    // Reaching the second level adds an offer and leaves the first one standing, since neither has
    // been bought.
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Novice0", "Novice1"}));
    Play(0.5);
    // Taps by the tab's place on screen, after a moment for the window to settle.
    Tap(PixelOf(OffersWindow().Tabs().at(1)->GetNode().Position()));
    Play(0.3);
    EXPECT_EQ(Offers()["window"]["chosen"].AsText(), "Novice1");
    const int coins = Coins();
    const int crystals = Crystals();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    Tap("Main/Buy");
    Play(0.5);
    // Novice1 holds 60 crystals and no coins, so the coins must stay as they were.
    EXPECT_EQ(Crystals(), crystals + 60);
    EXPECT_EQ(Coins(), coins);
    // The purchase is in the save before its reward window has been closed.
    EXPECT_TRUE(SavedBought(SmartIappType::Novice, 1));
    Wait("InappPurchaseWindow");
    Play(1);
    EXPECT_TRUE(Shows("x60"));
    Tap("InappPurchaseWindow/Back");
    WaitGone("InappPurchaseWindow");
    Play(0.5);
    EXPECT_EQ(Offers()["window"]["tabs"].AsList().size(), 1u) << "the bought offer's tab is gone";
    CloseOffers();

    // A bought level offer ends them all; the repeating ones have begun at level 10.
    ReachLevel(12);
    // Novice2 is the one that the purchase keeps away: a player who reaches level 12 with nothing
    // bought has it as well, as the scrolling test shows. Novice0, armed before the purchase,
    // stays.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Novice0", "Ongoing0"}));
}

// A window narrower than 4:3 or wider than 21:9 shows the game at the nearer of the two, between bars, so that the
// window that a start opens keeps every button on the screen.
TEST_F(SmartOffersTest, TheWindowThatAStartOpensKeepsItsButtonsOnScreenAtEveryShape) {
    EnterRoom();
    XpCurrencyController::Instance()->TestingIncreaseLevel(5);
    // The first two are narrower than 4:3 and the last, at 5 to 1, is wider than 21:9. The two
    // between lie exactly on the limits, 1440 by 1080 being 4:3 and 2520 by 1080 being 21:9.
    for (const Point size :
         {Point{1000, 1000}, Point{720, 1280}, Point{1440, 1080}, Point{2520, 1080}, Point{4000, 800}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.width = size.x;
        options.height = size.y;
        Restart();
        OpenRoom();
        Wait("SmartInappsWindow");
        Play(1);
        const float aspect = Screen::Aspect();
        EXPECT_TRUE(aspect >= Screen::kNarrowestAspect - 0.01f && aspect <= Screen::kWidestAspect + 0.01f) << aspect;
        // Grown by 0.01 in size, half of it on each side, so that a button flush with the edge
        // does not fail by rounding.
        const Rect screen = Rect::FromCenter(Screen::WorldRect().Center(), Screen::WorldRect().Size() + 0.01f);
        for (const Ref<Button>& button : FindNode("SmartInappsWindow")->GetComponentsInChildren<Button>()) {
            const Rect rect = button->GetNode().WorldRect();
            EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << button->GetNode().Path();
        }
        CloseOffers();
    }
}

TEST_F(SmartOffersTest, MoreTabsThanTheWindowHoldsScrollAndTheLastCanBeChosen) {
    EnterRoom();
    ReachLevel(12);
    Wait("SmartInappsWindow");
    Play(1);
    ASSERT_EQ(Tabs(), (std::vector<std::string>{"Novice0", "Novice1", "Novice2", "Ongoing0"}));
    const Rect window = FindNode("SmartInappsWindow/Body")->WorldRect();
    Node& last = OffersWindow().Tabs().back()->GetNode();
    EXPECT_FALSE(window.Contains(last.WorldRect().min)) << "the fourth begins below the fold";

    // The tap below goes to a pixel, so the tab has to be scrolled into view before its position
    // is of use.
    Reveal(last);
    EXPECT_TRUE(window.Contains(last.WorldRect().min) && window.Contains(last.WorldRect().max));
    Tap(PixelOf(last.Position()));
    Play(0.3);
    EXPECT_EQ(Offers()["window"]["chosen"].AsText(), "Ongoing0");
}

TEST_F(SmartOffersTest, RepeatingOffersStaggerFromTheirLevelAndComeBackACooldownAfterTheyEnd) {
    // Both offers run 3600 seconds and rest 7200, so a cycle takes three hours. Offer 1 stands
    // first in the sheet, yet offer 0 is the one that starts at once.
    SetSheet(OffersSheet({"Ongoing,1,2.99,8.99,7200,3600,SOFT,100", "Ongoing,0,4.99,9.99,7200,3600,SOFT,100"}));
    AllowError("Не найден нужный smartIappItem");
    EnterRoom();
    ReachLevel(10);
    // The hours add up from call to call: after 1.5 and 1.75 the clock stands 3.25 hours past the
    // start.
    const auto shownAfter = [&](double hours) {
        Restart(hours * kHour);
        OpenRoom();
        return Shown();
    };
    using Keys = std::vector<std::string>;
    // Offer 0 starts at once and runs an hour; offer 1 starts six hours later.
    EXPECT_EQ(Shown(), Keys{"Ongoing0"});
    // At 1.5 hours offer 0 has ended, an hour in, and is due again at 3, while offer 1 waits until
    // 6.
    EXPECT_EQ(shownAfter(1.5), Keys{});
    // A cooldown of two hours after its end it is back for an hour.
    EXPECT_EQ(shownAfter(1.75), Keys{"Ongoing0"});
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    Wait("SmartInappsWindow");
    Tap("Main/Buy");
    Play(0.5);
    EXPECT_TRUE(SavedBought(SmartIappType::Ongoing, 0));
    EXPECT_EQ(Shown(), Keys{});
    EXPECT_EQ(shownAfter(0.5), Keys{}) << "bought, it waits for the next cycle";
    // Now 6.25 hours in. Offer 0 ran from 3 to 4, where it was bought, and returned at 6; offer 1
    // has its first start at 6 too.
    EXPECT_EQ(shownAfter(2.5), (Keys{"Ongoing1", "Ongoing0"})) << "the next cycle clears the purchase";
}

// A clock set ahead past a repeating offer's end and then right again finds the run that it ended, with its time
// left and its purchase, and the next window a cooldown after its real end.
TEST_F(SmartOffersTest, ARepeatingOfferThatAClockAheadEndedIsBackWhenTheClockIsRight) {
    SetSheet(OffersSheet({"Ongoing,0,4.99,9.99,7200,3600,SOFT,100"}));
    AllowError("Не найден нужный smartIappItem");
    EnterRoom();
    ReachLevel(10);
    using Keys = std::vector<std::string>;
    ASSERT_EQ(Shown(), Keys{"Ongoing0"});
    // A year ahead and the same year back, with a start at each end, so the offer is first seen as
    // long over and then as still running.
    for (const double year : {365 * 24 * kHour, -365 * 24 * kHour}) {
        Restart(year);
        OpenRoom();
    }
    EXPECT_EQ(Shown(), Keys{"Ongoing0"});
    // It ends at its own end, an hour after it began, and comes back a cooldown later.
    Restart(1.5 * kHour);
    OpenRoom();
    EXPECT_EQ(Shown(), Keys{});
    // The two absences make 3.25 hours, inside the run from 3 to 4 that follows the end at 1 and
    // two hours of cooldown.
    Restart(1.75 * kHour);
    OpenRoom();
    EXPECT_EQ(Shown(), Keys{"Ongoing0"});
}

TEST_F(SmartOffersTest, TheFlagsShowEveryOfferOrNoneAndHidingWins) {
    const struct {
        std::string showAll, hideAll;
        std::vector<std::string> shown;
    } cases[] = {
        // In March the calendar's holiday is the last Christmas, whose offers the flag shows too.
        {"1", "0", {"Novice0", "Novice1", "Novice2", "Ongoing0", "Ongoing1", "Holiday0", "Holiday1", "Holiday2"}},
        {"1", "1", {}},
        {"0", "1", {}}};
    for (const auto& [showAll, hideAll, shown] : cases) {
        SetFlag("ShowAllSmartInapps", showAll);
        SetFlag("HideAllSmartInapps", hideAll);
        // The first case finds no game running and has nothing to quit. The later ones quit so
        // that a new start meets the changed flags.
        if (IsRunning()) Quit();
        OpenRoom();
        // No level is reached in this test, so the eight offers of the first case come from the
        // flag and not from the player's progress.
        EXPECT_EQ(Shown(), shown) << showAll << hideAll;
        EXPECT_EQ(static_cast<bool>(FindNode("RightRow/SmartInapp")), !shown.empty());
        if (FindNode("SmartInappsWindow")) CloseOffers();
    }
}

TEST_F(SmartOffersTest, AFailedPurchaseGivesTheButtonBackAndAConfirmedOneSurvivesAKill) {
    EnterRoom();
    ReachLevel(5);
    const int coins = Coins();
    StoreAnswers(LocalStore::Script::Answer::Never);
    Tap("Main/Buy");
    Play(0.2);
    EXPECT_FALSE(Offers()["window"]["buyable"].AsBool()) << "no second purchase while one is under way";
    // The unanswered purchase does not outlive the restart: the same offer can be bought again
    // below.
    Restart();
    OpenRoom();
    StoreAnswers(LocalStore::Script::Answer::Fail);
    Wait("SmartInappsWindow");
    Tap("Main/Buy");
    Play(0.5);
    // A failure frees the button without a restart, and the same window can take the next attempt.
    EXPECT_TRUE(Offers()["window"]["buyable"].AsBool());
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(SavedBought(SmartIappType::Novice, 0));

    StoreAnswers(LocalStore::Script::Answer::Confirm);
    Tap("Main/Buy");
    Play(0.1);
    // Killed a tenth of a second after the tap, before the reward window is dealt with. The next
    // start must show the 1500 coins exactly once and the offer as bought.
    Kill();
    Start();
    OpenRoom();
    EXPECT_EQ(Coins(), coins + 1500);
    EXPECT_TRUE(SavedBought(SmartIappType::Novice, 0));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_FALSE(FindNode("RightRow/SmartInapp"));
}

TEST_F(SmartOffersTest, HolidayRowsReachTheHubAndOnlyThoseOfTheRunningHolidayShowOnTheirBoard) {
    // The looks below give each row its holiday, while the column after TimeActive gives its
    // board. Offer 0 is Halloween on the story board, 1 is Christmas on the holiday board and 2 is
    // Christmas on the story board.
    SetSheet(
        OffersSheet({}, {"Holiday,0,1.99,4.99,0,86400,story,SOFT,100", "Holiday,1,1.99,4.99,0,86400,holiday,SOFT,100",
                         "Holiday,2,1.99,4.99,0,86400,story,HARD,10"}));
    const auto look = [](int id, std::string_view holiday) {
        return fmt::format(
            "<SmartInappHolidayConfig type='Holiday' id='{}' holidayType='{}' "
            "tabSprite='Images/Shop/Offers/Gift'/>",
            id, holiday);
    };
    SetResource("Shop/SmartInapp/Looks/Holiday0", look(0, "halloween"));
    SetResource("Shop/SmartInapp/Looks/Holiday1", look(1, "xmas"));
    SetResource("Shop/SmartInapp/Looks/Holiday2", look(2, "xmas"));
    // The scene's own module is given the three looks, as an offer needs both its row and its look
    // to reach the hub.
    SetResource("Scenes/Meta/SmartInapp",
                "<Node from='Scenes/Shared/SmartInapp'>"
                "<Node name='Controllers/ShopSmartIapps/Holiday'><ShopModuleHoliday configs='"
                "Shop/SmartInapp/Looks/Holiday0, Shop/SmartInapp/Looks/Holiday1, Shop/SmartInapp/Looks/Holiday2'/>"
                "</Node></Node>");
    EnterRoom();
    EXPECT_EQ(Hub().AllBoxes().size(), 3u);
    using Keys = std::vector<std::string>;

    PlayTypeMaster::SetCurrentHoliday(Holidays::xmas);
    PlayTypeMaster::SetCurrentHolidayStatus(HolidayStatus::InProgress);
    EXPECT_EQ(Shown(), Keys{}) << "armed at the start of a holiday only";
    // A holiday already in progress arms nothing by itself; this call does what its start would
    // do.
    World::Find<ShopModuleHoliday>()->AddSmartOffer();
    // Each board's offers are armed apart; the other holiday's offer takes no place among them.
    Script("clock 60");
    // Offer 0 belongs to Halloween and offer 1 to the holiday board, which leaves offer 2 although
    // its id is the highest.
    EXPECT_EQ(Shown(), Keys{"Holiday2"});
    Hub().ShowWindow();
    EXPECT_EQ(Tabs(), Keys{"Holiday2"});

    PlayTypeMaster::SetCurrentHoliday(Holidays::halloween);
    EXPECT_EQ(Shown(), Keys{}) << "Christmas's start armed nothing of Halloween";
    World::Find<ShopModuleHoliday>()->AddSmartOffer();
    Script("clock 60");
    EXPECT_EQ(Shown(), Keys{"Holiday0"});
    // The end of the holiday hides the offer at once, though its day of active time is far from
    // over.
    PlayTypeMaster::SetCurrentHolidayStatus(HolidayStatus::Ended);
    EXPECT_EQ(Shown(), Keys{});
}

TEST_F(SmartOffersTest, AnEventsOffersFollowThePurchasesToTheDearestAndTheExpiriesToTheCheapestThenTheFirstAgain) {
    SetConstant("StartEventsAfterTasksSum", "0");
    std::string sheet = OffersSheet({"Event0Smart,0,1.99,4.99,0,3600,HARD,5", "Event0Smart,1,4.99,9.99,0,3600,HARD,7",
                                     "Event0Smart,2,9.99,19.99,0,3600,Rewind1,2"});
    // Keeps the first table alone. The search begins at 1 to pass over the header at position 0
    // and stop at the holiday one.
    sheet = sheet.substr(0, sheet.find("##Header", 1));
    content.Replace("event0", "QB Balance - EventSmartInapp", sheet);
    EnterRoom();
    if (CanTap("SkipDialog")) Tap("SkipDialog");
    Play(1);
    using Keys = std::vector<std::string>;
    ASSERT_EQ(Shown(), Keys{"Event0Smart0"});
    // Opens the window if need be, answers the purchase as told and, after a confirmed one, closes
    // the reward window so that the next call can reach the button. A failed one returns early, as
    // there is no reward window to wait for.
    const auto buy = [&](LocalStore::Script::Answer answer) {
        if (!OffersWindow().IsOpen()) Hub().ShowWindow();
        Play(1);
        // A purchase that advances the pass may bring the pass's window over the offers.
        if (CanTap("WindowBattlePass/Close")) {
            Tap("WindowBattlePass/Close");
            Play(1);
        }
        StoreAnswers(answer);
        Tap("Main/Buy");
        Play(1);
        if (answer != LocalStore::Script::Answer::Confirm) return;
        Wait("InappPurchaseWindow");
        Play(1);
        Tap("InappPurchaseWindow/Back");
        WaitGone("InappPurchaseWindow");
    };
    buy(LocalStore::Script::Answer::Fail);
    EXPECT_EQ(Shown(), Keys{"Event0Smart0"}) << "a failed purchase moves nothing on";
    const int crystals = Crystals();
    buy(LocalStore::Script::Answer::Confirm);
    EXPECT_EQ(Crystals(), crystals + 5);
    // Offer 0 is bought, which leaves 1 at 4.99 and 2 at 9.99, so the dearer 2 comes up.
    EXPECT_EQ(Shown(), Keys{"Event0Smart2"}) << "after a purchase the dearest left";
    EXPECT_EQ(Offers()["button"]["offer"].AsText(), "Event0Smart2");
    // 3700 seconds outlast the offer's 3600, so offer 2 expires unbought.
    Script("clock 3700");
    Focus(false);
    Focus(true);
    Play(0.5);
    // Offer 0 was bought and 2 has expired, which makes 1 the one left to show.
    EXPECT_EQ(Shown(), Keys{"Event0Smart1"}) << "after an expiry the cheapest left";
    EXPECT_EQ(Offers()["window"]["chosen"].AsText(), "Event0Smart1") << "the open window moves on with it";
    buy(LocalStore::Script::Answer::Confirm);
    EXPECT_EQ(Shown(), Keys{"Event0Smart0"}) << "with none left, the first again";
    const auto& endTimer = Hub().NeededInapps().front()->GetRefTimer();
    // In this second round offer 0 lasts as long as the event does and not the 3600 seconds of its
    // row. The two seconds allow for the clock moving on.
    EXPECT_NEAR(endTimer->TimeLeft(), EventsController::Instance()->GetEventTimeLeft(), 2)
        << "for the rest of the event";
}

TEST_F(SmartOffersTest, TheWindowThatOpensAtAStartWaitsForTheFestivalAndShowsItsOfferFirst) {
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    Play(1);
    ASSERT_EQ(State()["event"]["status"].AsText(), "inProgress");
    using Keys = std::vector<std::string>;
    // The festival is already under way before this start, so the window can open with its offer
    // although no level offer is armed.
    Restart();
    OpenRoom();
    ASSERT_TRUE(OffersWindow().IsOpen()) << "the festival's offer alone opens the window";
    EXPECT_EQ(Tabs(), Keys{"Event0Smart0"});
    CloseOffers();
    ReachLevel(5);
    ASSERT_TRUE(OffersWindow().IsOpen());
    EXPECT_EQ(Tabs(), (Keys{"Event0Smart0", "Novice0"})) << "the festival's offer takes the front";
    // The window opens with the same offer chosen that the button in the room advertises.
    EXPECT_EQ(Offers()["window"]["chosen"].AsText(), Offers()["button"]["offer"].AsText());
}

// Runs once for each language code; the code goes into the settings before the room is entered.
class OffersWindowLanguagesTest : public SmartOffersTest, public testing::WithParamInterface<const char*> {};

// The level offers and a festival's, each chosen in turn: every label stays inside its frame.
TEST_P(OffersWindowLanguagesTest, EveryLabelOfEveryOfferFitsItsFrame) {
    options.setup.settings.language = GetParam();
    SetConstant("StartEventsAfterTasksSum", "0");
    EnterRoom();
    ReachLevel(5);
    ASSERT_TRUE(OffersWindow().IsOpen());
    ASSERT_GE(Tabs().size(), 2u);
    // The keys are a copy made before the first tap, and the tab is looked up again by its key in
    // each pass, so no tab is held across a change of choice.
    for (const std::string& key : Tabs()) {
        SCOPED_TRACE(key);
        const auto tab = std::ranges::find_if(OffersWindow().Tabs(), [&](const auto& each) {
            return fmt::format("{}{}", EnumName(each->Type()), each->Id()) == key;
        });
        Tap(PixelOf((*tab)->GetNode().Position()));
        Play(1);
        EXPECT_EQ(test::LabelsOutsideTheirFrames(OffersWindow().GetNode()), std::vector<std::string>{});
    }
    // The sale's frame keeps to the circle between the burst's points, whose radius is 0.35 of the burst's width.
    const Ref<Node> burst = FindNode("Sale/Burst");
    const Ref<Node> sale = burst->Find("Label");
    // The distance from the burst's centre to the label's farthest corner. A label of 60 by 20 set
    // 5 above the centre reaches to (30, 15), about 33.5, and needs a burst at least 96 wide.
    const float reach = glm::length(sale->Size() / 2.0f + glm::abs(sale->LocalPosition()));
    EXPECT_LE(reach, 0.35f * burst->Size().x) << "the sale's text may run over the burst's points";
}

INSTANTIATE_TEST_SUITE_P(Languages, OffersWindowLanguagesTest, testing::Values("en", "ru"));

} // namespace
} // namespace qb
