/*
 * Plays the holiday offers through the screens: how they are armed when a holiday starts, which
 * board shows them, and that a bought one stays away. The fixture's helpers walk from the start
 * screen to the room, into the holiday and back, waiting at each stage because scenes load in
 * between. The tests then compare the hub's offers, the window's tabs and the button with expected
 * keys. Restart also moves the clock, and an offer's hour counts from the start of its holiday.
 */
#include "board/field/play_type_master.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "framework/save/data_manager.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/holidays_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "shop/shop_test.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"
#include "shop/smart/smart_inapps_window.hpp"

namespace qb {
namespace {

using Keys = std::vector<std::string>;
constexpr double kSixHours = 21'600;
// 365 days lead from 20 December 2026 to 20 December 2027, as no leap day lies between.
constexpr double kOneYear = 365 * 86'400.0;

/// The shipped holiday offers, played by a new player inside a holiday.
class HolidayOffersTest : public ShopTest {
protected:
    static ShopSmartIappsController& Hub() { return *ShopSmartIappsController::Instance(); }
    static Keys Shown() {
        Keys keys;
        for (const auto& box : Hub().GetNeededInapps()) keys.push_back(box->Key().ToString());
        return keys;
    }
    static Keys Tabs() {
        Keys keys;
        for (const auto& tab : Hub().Window()->Tabs()) keys.push_back(fmt::format("Holiday{}", tab->Id()));
        return keys;
    }
    /// From the start screen into the room, past the offers window that may open by itself there.
    void OpenRoom() {
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
        Tap("PlayButton");
        WaitScene("Meta");
        // Either button shows that the room is ready, since the offers window may have opened over
        // it. After a dialog is skipped the wait is repeated, as the room may not be free at once.
        const auto inTheRoom = [this] { return CanTap("SmartInappsWindow/Close") || CanTap("HolidayButton/Button"); };
        WaitUntil([&] { return inTheRoom() || CanTap("SkipDialog"); }, "the room");
        if (CanTap("SkipDialog")) Tap("SkipDialog");
        WaitUntil(inTheRoom, "the room");
    }
    /// Through the holiday button and its window into the holiday's room, past its introduction.
    void StartHoliday() {
        Tap("HolidayButton/Button");
        WaitUntil([] { return HolidaysController::Instance()->Window()->FullVisible(); }, "the holiday window");
        Tap("Start/Open");
        // The type alone is not enough: the controller's instance must exist again after the
        // change of scene.
        WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
        WaitUntil([this] { return CanTap("SkipDialog"); }, "the holiday's introduction");
        Tap("SkipDialog");
        WaitUntil([this] { return CanTap("HolidayButton/Button"); }, "the holiday's room");
    }
    void BackToTheStory() {
        Tap("HolidayButton/Button");
        WaitUntil([] { return PlayTypeMaster::IsStoryType() && HolidaysController::Instance(); }, "the story");
        WaitUntil([this] { return CanTap("HolidayButton/Button"); }, "the story's room");
    }
    std::string ButtonOffer() { return State()["smartOffers"]["button"]["offer"].AsText(); }
    /// A button counts once it has stayed for a second, when its window has opened.
    void TapWhenOffered(std::string_view name) {
        // Two sightings in a row are needed, a second apart, and a miss sets the count back to 0:
        // seen, missed, seen, seen ends the loop after the fourth second. After thirty seconds the
        // tap is tried anyway.
        for (int second = 0, offered = 0; second < 30 && offered < 2; ++second) {
            Skip(1);
            offered = CanTap(name) ? offered + 1 : 0;
        }
        Tap(name);
    }
};

struct HolidayCase {
    const char* name;
    DateTime now;
    // The holiday's board lists its offers in the order they start, so its front is the one
    // expected at once. The others belong to the other holiday and must stay out of the hub's
    // list.
    Keys holidayBoard, story, others;
};

class EachHolidaysOffersTest : public HolidayOffersTest, public testing::WithParamInterface<HolidayCase> {
protected:
    // GoogleTest builds the fixture before SetUp and the test body, so the date is in place before
    // either runs.
    EachHolidaysOffersTest() { now = GetParam().now; }
};

TEST_P(EachHolidaysOffersTest, StartingTheHolidayArmsItsOwnOffersEachOnItsBoardAndNeverTheOthersHolidays) {
    const HolidayCase& holiday = GetParam();
    OpenRoom();
    EXPECT_EQ(Shown(), Keys{}) << "nothing is armed before the player starts the holiday";

    StartHoliday();
    EXPECT_EQ(Shown(), Keys{holiday.holidayBoard.front()}) << "the next starts six hours later";
    EXPECT_EQ(ButtonOffer(), holiday.holidayBoard.front());

    // The clock lands 21,700 seconds on, 100 past the second offer's start, so both tabs are
    // expected.
    Restart(kSixHours + 100);
    OpenRoom();
    ASSERT_TRUE(Hub().Window()->IsOpen()) << "the first start of a run opens the window on the holiday's offers";
    EXPECT_EQ(Tabs(), holiday.holidayBoard);
    for (const Ref<TabSmartIapp>& tab : Hub().Window()->Tabs()) {
        EXPECT_TRUE(tab->GetNode().GetComponent<Image>()->sprite) << "the tab's back, from the holiday's bundle";
        EXPECT_TRUE(tab->GetNode().Find("Icon")->GetComponent<Image>()->sprite) << "the tab's picture";
    }
    // The window must wear the back of the offer chosen in it, so the look is found by that
    // offer's id. The assertion guards the pointer used next.
    const auto look = Hub().GetSmartInappConfig(SmartIappType::Holiday, Hub().ChosenIapps()->ID());
    ASSERT_TRUE(look && look->GetBackSprite());
    EXPECT_EQ(FindNode("SmartInappsWindow/Body/Main")->GetComponent<Image>()->sprite, look->GetBackSprite());
    Tap("SmartInappsWindow/Close");
    WaitGone("SmartInappsWindow");

    BackToTheStory();
    EXPECT_EQ(Shown(), holiday.story);
    EXPECT_EQ(ButtonOffer(), holiday.story.front());
    for (const std::string& other : holiday.others) {
        EXPECT_TRUE(std::ranges::find(Hub().NeededInapps(), other, [](const auto& box) {
                        return box->Key().ToString();
                    }) == Hub().NeededInapps().end());
    }
}

// Each case's others are the three offers of the other case, so the two together cover Holiday0 to
// Holiday5.
INSTANTIATE_TEST_SUITE_P(Shipped, EachHolidaysOffersTest,
                         testing::Values(HolidayCase{"Christmas",
                                                     DateTime::From({2026, 12, 20, 10}),
                                                     {"Holiday0", "Holiday1"},
                                                     {"Holiday2"},
                                                     {"Holiday3", "Holiday4", "Holiday5"}},
                                         HolidayCase{"Halloween",
                                                     DateTime::From({2026, 10, 25, 10}),
                                                     {"Holiday3", "Holiday4"},
                                                     {"Holiday5"},
                                                     {"Holiday0", "Holiday1", "Holiday2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolidayOffersTest, ABoughtOfferFillsTheHolidaysPocketAndNeverReturnsNotEvenTheNextChristmas) {
    now = DateTime::From({2026, 12, 20, 10});
    OpenRoom();
    StartHoliday();
    // The balances are noted first, so the offer's 80 energy and 20 crystals are measured as
    // differences, whatever the player started with.
    const int energy = EnergyCurrencyController::Instance()->Value();
    const int crystals = Crystals();
    StoreAnswers(LocalStore::Script::Answer::Confirm);
    Tap("RightRow/SmartInapp/Button");
    TapWhenOffered("Main/Buy");
    WaitUntil([this] { return CanTap("InappPurchaseWindow/Back"); }, "the purchase's result");
    EXPECT_EQ(EnergyCurrencyController::Instance()->Value(), energy + 80);
    EXPECT_EQ(Crystals(), crystals + 20);
    const auto& pocket = PocketMirrorController::Instance()->GetQueue(PlayType::holiday);
    ASSERT_EQ(pocket.size(), 2u) << "the snowflakes wait for the holiday's board";
    EXPECT_EQ(pocket.front()->key.ToString(), "Yule3");
    // Reading the save and not the running hub shows that the purchase was already written. The
    // cast gives null if the record is of another type.
    const auto saved =
        std::dynamic_pointer_cast<ShopSmartIapps::ModuleData>(DataManager::TryLoadBinary("ShopSmartIapps"));
    ASSERT_TRUE(saved && saved->Find(SmartIappType::Holiday, 0));
    EXPECT_TRUE(saved->Find(SmartIappType::Holiday, 0)->wasBuy);

    // A year on, the next Christmas arms its offers again, all but the one bought.
    Restart(kOneYear);
    OpenRoom();
    StartHoliday();
    Play(1);
    // The list is empty for two reasons: Holiday0 was bought, and Holiday1 starts only six hours
    // into the holiday.
    EXPECT_EQ(Shown(), Keys{}) << "the bought one stays away";

    // Back in the run of the purchase, the offer stays bought, and the next one comes at its hour.
    Restart(-kOneYear);
    OpenRoom();
    if (CanTap("SmartInappsWindow/Close")) Tap("SmartInappsWindow/Close");
    WaitUntil([this] { return CanTap("HolidayButton/Button"); }, "the story's room");
    // StartHoliday does not fit here: this holiday was started before, so the button leads
    // straight in, with no window or introduction to wait for.
    Tap("HolidayButton/Button");
    WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
    WaitUntil([this] { return CanTap("HolidayButton/Button"); }, "the holiday's room");
    Play(1);
    EXPECT_EQ(Shown(), Keys{}) << "the bought one stays away in its run";
    // 21,700 seconds pass the six hours by 100, enough for Holiday1 to start.
    Script("clock 21700");
    EXPECT_EQ(Shown(), Keys{"Holiday1"});
}

} // namespace
} // namespace qb
