/*
 * Drives the shop window in a running game: pages are requested through the hub, by taps or by a
 * drag, and the tests read back the current page, its neighbours, the strip's position and the
 * source of the call. Other tests hang stub modules under the scene root and link them to the hub
 * for renewal times and reminders, or let a stub source decide which keys get a marker. Each test
 * enters the room before it touches the hub.
 */
#include "shop/window/shop_window.hpp"
#include "engine/core/clock.hpp"
#include "engine/ui/text.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/hub/shop_festival.hpp"
#include "shop/markers/manager_indicator.hpp"
#include "shop/shortage/not_enough_currency_controller.hpp"
#include "support/game_test.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

class ShopWindowTest : public GameTest {
protected:
    static ShopController& Hub() { return *ShopController::Instance(); }
    static ContainerShopBlocks& Pages() { return *Hub().Window()->Blocks(); }
    // Gives null when no block has the type. The callers dereference the result at once, so they
    // must ask for a type that the strip holds.
    static Ref<ShopBlock> Page(ShopBlockType type) {
        for (const Ref<ShopBlock>& block : Pages().ShopBlocks())
            if (block->GetShopBlockType() == type) return block;
        return nullptr;
    }
    std::string Title() { return FindNode("ShopWindow/Ribbon/Title").Get()->GetComponent<Text>()->text; }
};

TEST_F(ShopWindowTest, ARequestedPageThatIsMissingOrInactiveOpensTheFirstActiveOne) {
    EnterRoom();
    // The pages stand in the order Event, Main, Box, Purchase. A neighbour is the nearest active
    // page on that side, and at an end the page is its own neighbour: with Event and Box inactive,
    // Main has itself as previous and Purchase as next.
    const struct {
        ShopBlockType asked;
        std::vector<ShopBlockType> inactive;
        ShopBlockType shown, previous, next;
    } cases[] = {
        {ShopBlockType::Event, {ShopBlockType::Event}, ShopBlockType::Main, ShopBlockType::Main, ShopBlockType::Box},
        {ShopBlockType::Purchase,
         {ShopBlockType::Event},
         ShopBlockType::Purchase,
         ShopBlockType::Box,
         ShopBlockType::Purchase},
        {ShopBlockType::Box,
         {ShopBlockType::Event, ShopBlockType::Box},
         ShopBlockType::Main,
         ShopBlockType::Main,
         ShopBlockType::Purchase},
        {ShopBlockType::Main,
         {ShopBlockType::Event, ShopBlockType::Main},
         ShopBlockType::Box,
         ShopBlockType::Box,
         ShopBlockType::Purchase},
    };
    for (const auto& [asked, inactive, shown, previous, next] : cases) {
        // Sets the state of each block anew, so a page switched off by one case is on again in the
        // next unless that case lists it too.
        for (const Ref<ShopBlock>& block : Pages().ShopBlocks())
            block->SetActive(std::ranges::find(inactive, block->GetShopBlockType()) == inactive.end());
        Hub().ShowShopWindowAt(asked, "Test");
        Play(1);
        EXPECT_EQ(Pages().CurrentType(), shown) << EnumName(asked);
        EXPECT_EQ(Pages().GetPreviousType(), previous) << EnumName(asked);
        EXPECT_EQ(Pages().GetNextType(), next) << EnumName(asked);
        // The strip moves, not the page: it rests at minus the page's own position, which brings
        // that page to the middle.
        EXPECT_NEAR(Pages().RT().LocalPosition().x, -Page(shown)->PositionX(), 1) << EnumName(asked);
        // The window has to be gone before the next case, or the next request would meet an open
        // shop, which the jump test below covers.
        Tap("ShopWindow/Frame/Close");
        WaitGone("ShopWindow");
    }
}

/// An event that is always under way.
struct RunningEvent : Component, IShopFestival {
    bool IsInProgress() const override { return true; }
    bool ShowsCurrency() const override { return false; }
    bool IsLoadingBundle() const override { return false; }
    Event<bool>& BundleLoaded() override { return loaded; }

    Event<bool> loaded;
};

TEST_F(ShopWindowTest, TheLeftArrowLeadsToTheEventPageOnlyWhenThereIsOne) {
    EnterRoom();
    // The event handed over reports itself in progress, yet the request for Event still ends on
    // Main, with no left arrow and with a right one.
    Pages().Init(World::SceneRoot().AddChild("Event")->AddComponent<RunningEvent>());
    Hub().ShowShopWindowAt(ShopBlockType::Event, "ShopButton");
    Play(1);
    EXPECT_EQ(Pages().CurrentType(), ShopBlockType::Main);
    EXPECT_FALSE(FindNode("ShopWindow/Frame/Previous"));
    EXPECT_TRUE(FindNode("ShopWindow/Frame/Next"));
}

TEST_F(ShopWindowTest, OpeningTheOpenShopJumpsToThePageWithoutShowingItAgain) {
    EnterRoom();
    Hub().ShowShopWindowAt(ShopBlockType::Main, "ShopButton");
    // Two frames instead of a second: the repeated request comes just after the first one.
    Frames(2);
    Hub().ShowShopWindowAt(ShopBlockType::Main, "ShopButton");
    Play(1);
    EXPECT_EQ(Title(), "Shop");
    Hub().ShowWindowAtHard("HudHard");
    // No time is played after the call, so the page, the strip's place and the source must be
    // right at once, without a tween.
    EXPECT_FALSE(Hub().Window()->IsPlayingShowTween());
    EXPECT_EQ(Pages().CurrentType(), ShopBlockType::Purchase);
    EXPECT_NEAR(Pages().RT().LocalPosition().x, -Page(ShopBlockType::Purchase)->PositionX(), 1);
    EXPECT_EQ(Hub().InvokeWindowSource(), "HudHard");
    // Pages without a title of their own keep the shop's.
    EXPECT_EQ(Title(), "Shop");
}

// At 1080 pixels high a pixel is an interface unit. The drag begins at the first move, which is past a tap's slip. A
// press at a fresh spot, where the pointer was not moved first, counts from there all the same.
TEST_F(ShopWindowTest, AFlickTurnsThePageOnlyWhenTheFingerWentTheWholeWayAndTheStripKeepsToIt) {
    struct Flick {
        float to;
        ShopBlockType page;
        bool movedThereFirst;
    };
    options.width = 1920;
    options.height = 1080;
    EnterRoom();
    Tap("ShopButton");
    Play(1);
    // Where the strip rests on Main. Both drag checks measure from here, so each pass must begin
    // on Main; the one flick that turns the page therefore comes last.
    const float main = -Page(ShopBlockType::Main)->PositionX();
    // The press is at 1200, so 1051 is a drag of 149 units, which falls back to Main, and 1049 is
    // one of 151, which turns to Box. The limit lies between the two.
    for (const auto& [to, page, movedThereFirst] :
         {Flick{1051, ShopBlockType::Main, false}, Flick{1051, ShopBlockType::Main, true},
          Flick{1049, ShopBlockType::Box, true}}) {
        SCOPED_TRACE(movedThereFirst ? "moved there first" : "at a fresh spot");
        if (movedThereFirst) Move({1200, 600});
        Press({1200, 600});
        Move({1185, 600});
        // The strip has moved the full 15 units from 1200 to 1185: the part of the drag before it
        // was recognised is not lost.
        EXPECT_NEAR(Pages().RT().LocalPosition().x, main - 15, 0.5f);
        Move({to, 600});
        EXPECT_NEAR(Pages().RT().LocalPosition().x, main - (1200 - to), 0.5f);
        Release();
        Play(1);
        EXPECT_EQ(Pages().CurrentType(), page) << "to " << to;
    }
}

TEST_F(ShopWindowTest, TheShortageWindowOverTheShopLeadsBackToItsPacks) {
    EnterRoom();
    Tap("ShopButton");
    Play(1);
    NotEnoughCurrencyController::Instance()->NotEnoughValue({30, "ShopWindow"}, {}, CurrencyType::Hard);
    Wait("NotEnoughWindow/Body/ToShop");
    Play(1);
    Tap("NotEnoughWindow/Body/ToShop");
    Play(1);
    // The shop is the active window again, now on the page with the hard currency packs, and it
    // names the shortage window as its source.
    EXPECT_EQ(WindowsController::Instance()->ActiveWindow(), Ref<Window>(Hub().Window()));
    EXPECT_EQ(Pages().CurrentType(), ShopBlockType::Purchase);
    EXPECT_EQ(Hub().InvokeWindowSource(), "NotEnoughWindow");
    Tap("ShopWindow/Frame/Close");
    WaitGone("ShopWindow");
    // One close is enough: neither the shortage window nor a second shop is left underneath.
    EXPECT_FALSE(WindowsController::Instance()->HasActiveWindow());
}

TEST_F(ShopWindowTest, TheShopBlocksTheRoomWhileItShows) {
    EnterRoom();
    EXPECT_FALSE(Hub().BlocksClick());
    Tap("ShopButton");
    // Checked straight after the tap with no time played, so the block must begin with the opening
    // and not with its end.
    EXPECT_TRUE(Hub().BlocksClick());
    Play(1);
    Tap("ShopWindow/Frame/Close");
    WaitGone("ShopWindow");
    EXPECT_FALSE(Hub().BlocksClick());
}

/// A module with a renewal timer, and perhaps the daily free listing.
struct Timed : BaseController, IHasTimer, IFreeListingSource {
    float TimeLeft() const override { return left; }
    // A negative time means that the module has no timer. Zero still counts as one.
    bool HasTimer() const override { return left >= 0; }
    std::optional<bool> IsFreeListingSoldOut() const override { return soldOut; }

    float left = -1;
    // Empty for a module without the free listing, which is different from false, a listing still
    // to be had.
    std::optional<bool> soldOut;
};

TEST_F(ShopWindowTest, RemindersComeAtTheNextRenewalAndAtTheFreeListingsNoon) {
    const DateTime today = DateTime::From({2026, 5, 4, 0, 0});
    const DateTime noon = today + TimeSpan::FromHours(12), tomorrowNoon = noon.AddDays(1);
    // Timers of -1, 300, 120 and 500 give 120, the least that is not negative. The free reminder
    // is for today's noon if the listing is unsold at 11:59, and for tomorrow's if it is sold by
    // then or if noon has passed, as at 12:01.
    const struct {
        std::vector<float> timers;
        std::optional<bool> soldOut;
        double hour;
        float renewal;
        std::optional<DateTime> free;
    } cases[] = {
        {{}, std::nullopt, 9, -1, std::nullopt},        {{-1, 300, 120, 500}, std::nullopt, 9, 120, std::nullopt},
        {{-1}, false, 11 + 59 / 60.0, -1, noon},        {{-1}, true, 11 + 59 / 60.0, -1, tomorrowNoon},
        {{-1}, false, 12 + 1 / 60.0, -1, tomorrowNoon},
    };
    EnterRoom();
    for (const auto& [timers, soldOut, hour, renewal, free] : cases) {
        // The clock is set before the modules are linked and the hub is asked, as the free
        // reminder depends on the time of day.
        Clock::SetVirtual(today + TimeSpan::FromHours(hour));
        std::vector<Ref<BaseController>> modules;
        for (const float left : timers) {
            const auto module = World::SceneRoot().AddChild("Timed")->AddComponent<Timed>();
            module->left = left;
            module->soldOut = soldOut;
            modules.push_back(module);
        }
        // Linking replaces the earlier modules. Those of past cases stay in the scene, yet the
        // third case expects -1 and not the 120 of the second.
        Hub().LinkControllers(modules);
        EXPECT_EQ(Hub().GetTimeToUpdateShop(), renewal) << hour;
        EXPECT_EQ(Hub().GetDateTimeNotificationDaily(), free) << hour;
        // One push for a renewal ahead and one for the free listing, so the first case has none
        // and the others have one each.
        EXPECT_EQ(Hub().GetPushes().size(), (renewal > 0) + free.has_value()) << hour;
    }
}

/// Marks the listings of one key, as the event pass will.
struct Source : BaseController, ISourceIndicator {
    int GetIndicatorsOrder() const override { return 10; }
    // Null stands for no marker, which is how the badge comes to be hidden for another key.
    std::shared_ptr<Sprite> TryShowIndicator(const InappKey& key) override {
        return key == marked ? Resources().Load<Sprite>("Images/Currency/EVENT") : nullptr;
    }
    // Clearing the mark makes the next question about the same key answer null, so a purchase
    // takes the marker away.
    void PurchaseSuccess(const InappKey& key) override {
        bought.push_back(key);
        if (key == marked) marked = {};
    }

    InappKey marked{1, "Hard"};
    std::vector<InappKey> bought;
};

TEST_F(ShopWindowTest, MarkersShowWhileTheirSourceMarksTheKey) {
    EnterRoom();

    const auto source = World::SceneRoot().AddChild("Source")->AddComponent<Source>();
    const auto badge = Instantiate<Indicator>("Shop/Indicator", World::SceneRoot());
    const auto manager = ManagerIndicatorCreator().Create();
    ASSERT_NE(manager, nullptr);
    manager->Init(badge, "battlepass/eventmarker_description");
    const auto shows = [&] { return badge->GetNode().IsActiveSelf(); };

    manager->InitInappKey({2, "Hard"});
    EXPECT_FALSE(shows());
    manager->InitInappKey({1, "Hard"});
    EXPECT_TRUE(shows());
    // Takes no key: the purchase is reported for the key last given to the manager, {1, "Hard"},
    // and the badge is hidden without another InitInappKey.
    manager->AtPurchase();
    EXPECT_THAT(source->bought, testing::ElementsAre(InappKey(1, "Hard")));
    EXPECT_FALSE(shows());

    // The source marks the key again: one call asks every marker of the scene.
    source->marked = {1, "Hard"};
    ManagersIndicatorsController::Instance()->ReinitAllHandlers();
    EXPECT_TRUE(shows());
}

} // namespace
} // namespace qb
