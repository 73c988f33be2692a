#include <csignal>

#include "content/localization/localization.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/process.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "services/outside_services.hpp"
#include "services/store/local_store.hpp"
#include "shop/currency_packs/shop_solid_currency_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/shortage/not_enough_currency_controller.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

using Answer = LocalStore::Script::Answer;

/// Sells one pack and counts what it grants, as a module would: with a full save.
struct Seller : BaseController, IInappSeller {
    bool Sells(const InappKey& key) const override { return sells && key == InappKey(1, "Fixture"); }
    void GrantPurchase(const InappKey&, bool isRestored) override {
        ++(isRestored ? restored : granted);
        MiniGameMaster::ForceSave();
    }

    bool sells = true;
    int granted = 0;
    int restored = 0;
};

class ShopStoreTest : public GameTest {
protected:
    void Open() {
        EnterRoom();
        Link();
    }
    void Link() {
        m_Seller = World::SceneRoot().AddChild("Seller")->AddComponent<Seller>();
        Hub().LinkControllers({m_Seller});
    }
    static ShopController& Hub() { return *ShopController::Instance(); }
    static LocalStore& Store() { return dynamic_cast<LocalStore&>(*Outside().store); }
    static std::size_t Pending() { return Store().PendingPurchases().size(); }

    bool Buy() {
        return Hub().BuyInapp(kKey, {nullptr, "20", "0.99 USD"}, {},
                              {kNoOwner, [this](bool ok) { answers.push_back(ok); }});
    }

    /// A key that no module of the game sells.
    static inline const InappKey kKey{1, "Fixture"};
    Ref<Seller> m_Seller;
    std::vector<bool> answers;
};

TEST_F(ShopStoreTest, AFailedPurchaseGrantsAndKeepsNothing) {
    Open();
    Store().script.answer = Answer::Fail;
    EXPECT_TRUE(Buy());
    EXPECT_TRUE(Hub().IsBuyingInapp());
    Frames(2);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(m_Seller->granted, 0);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_TRUE(Hub().Data().grantedPurchases.empty());
    EXPECT_FALSE(Hub().IsBuyingInapp());
}

// During a festival, so that its page and its bundle are there too, and with every offer on show.
TEST_F(ShopStoreTest, WithoutANetworkEveryButtonThatBuysForMoneySaysSoAndBuysNothing) {
    SetConstant("StartEventsAfterTasksSum", "0");
    SetFlag("ShowAllSmartInapps", "1");
    device->reachability = NetworkReachability::NotReachable;
    EnterRoom();
    WaitUntil([this] { return State()["event"]["status"] == Value("inProgress"); }, "the festival");
    const auto shopAt = [this](ShopBlockType page, float scroll) {
        return [this, page, scroll] {
            Hub().ShowShopWindowAt(page, "Test");
            Play(1);
            for (const auto& pageScroll : World::FindAll<ScrollRect>())
                pageScroll->SetVerticalNormalizedPosition(scroll);
            Frames(2);
        };
    };
    const struct {
        std::function<void()> open;
        std::string button;
    } buttons[] = {
        {shopAt(ShopBlockType::Main, 1), "Special/Offer/Buy"},
        {shopAt(ShopBlockType::Event, 1), "Special/Card/Buy"},
        {shopAt(ShopBlockType::Purchase, 1), "Hard/Lots/Lot1/Buy"},
        {shopAt(ShopBlockType::Purchase, 0), "Soft/Lots/Lot1/Buy"},
        {[] { ShopSmartIappsController::Instance()->ShowWindow(); }, "SmartInappsWindow/Body/Main/Buy"},
        {[] {
             NotEnoughCurrencyController::Instance()->NotEnoughValue(
                 {30, "Test"}, ShopHardController::Instance()->GetActualNodes({30, "Test"}), CurrencyType::Hard);
         },
         "FirstPaymentBonusWindow/Body/Offers/CurrencyPack/Buy"},
    };
    const int coins = SoftCurrencyController::Instance()->Value();
    const int crystals = HardCurrencyController::Instance()->Value();
    for (const auto& [open, button] : buttons) {
        open();
        Wait(button);
        Play(1);
        Tap(button);
        Play(0.3);
        EXPECT_TRUE(Shows(Localize("No internet"))) << button;
        Play(1);
        EXPECT_FALSE(FindNode("StoreConfirmation")) << button;
        EXPECT_FALSE(Hub().IsBuyingInapp()) << button;
        Back();
        Play(1);
    }
    EXPECT_EQ(SoftCurrencyController::Instance()->Value(), coins);
    EXPECT_EQ(HardCurrencyController::Instance()->Value(), crystals);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(ShopStoreTest, APurchaseThatNeverAnswersHoldsBackTheNext) {
    Open();
    Store().script.answer = Answer::Never;
    EXPECT_TRUE(Buy());
    Play(30);
    EXPECT_FALSE(Buy());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(m_Seller->granted, 0);
}

TEST_F(ShopStoreTest, TwoTapsBuyOnceAndTheStoreForgetsWhatWasGranted) {
    Open();
    Store().script.answer = Answer::Confirm;
    EXPECT_TRUE(Buy());
    EXPECT_FALSE(Buy());
    Frames(2);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(m_Seller->granted, 1);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(ShopStoreTest, TheConfirmationBuysOnlyWhenTheBuyButtonIsTapped) {
    Open();
    EXPECT_TRUE(Buy());
    Wait("StoreConfirmation/Card/Cancel");
    Tap("StoreConfirmation/Card/Cancel");
    Frames(2);
    EXPECT_TRUE(Buy());
    Wait("StoreConfirmation/Card/Buy");
    Tap("StoreConfirmation/Card/Buy");
    Frames(2);
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_EQ(m_Seller->granted, 1);
}

TEST_F(ShopStoreTest, TheBackKeyCancelsTheConfirmationAndLeavesTheRoomOpen) {
    Open();
    EXPECT_TRUE(Buy());
    Wait("StoreConfirmation/Card/Buy");
    Back();
    Frames(3);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(FindNode("StoreConfirmation"));
    EXPECT_EQ(World::SceneName(), "Meta");
    EXPECT_FALSE(World::IsQuitRequested());
}

TEST_F(ShopStoreTest, APurchaseThatAKillInterruptedIsGrantedOnceAtTheNextStart) {
    Open();
    // Confirmed where nothing sells it: it stays with the store, as after a kill before the grant.
    m_Seller->sells = false;
    Store().script.answer = Answer::Confirm;
    Buy();
    Frames(2);
    EXPECT_EQ(Pending(), 1u);
    Kill();
    Start();
    EnterRoom();
    EXPECT_EQ(Pending(), 1u);
    Link();
    Hub().GrantPendingPurchases();
    Hub().GrantPendingPurchases();
    EXPECT_EQ(m_Seller->restored, 1);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(ShopStoreTest, APurchaseGrantedBeforeAKillIsNotGrantedAgain) {
    Open();
    Store().script.answer = Answer::Confirm;
    Buy();
    Frames(2);
    ASSERT_EQ(m_Seller->granted, 1);
    const std::string granted = Hub().Data().grantedPurchases.at(0);
    // As if the kill came after the grant's save and before the store heard of it; and then, after a list that left it
    // out, as if the store handed it over once more.
    for (const auto end : {&ShopStoreTest::Kill, &ShopStoreTest::Quit}) {
        (this->*end)();
        Data().Write("purchases.json", R"([{"id": ")" + granted + R"(", "key": {"id": 1, "type": "Hard"}}])");
        Start();
        EnterRoom();
        EXPECT_EQ(Pending(), 0u);
        Link();
        Hub().GrantPendingPurchases();
        EXPECT_EQ(m_Seller->restored, 0);
        EXPECT_EQ(Hub().Data().grantedPurchases, std::vector{granted});
    }
}

// Each copy is kept, since it may hold purchases that were paid for.
TEST_F(ShopStoreTest, DamagedListsOfPendingPurchasesAreSetAsideEachAndTheGameGoesOn) {
    EnterRoom();
    AllowError("The pending purchases cannot be read");
    for (const auto damaged : {"[{\"id\": 7", "{}"}) {
        Quit();
        Data().Write("purchases.json", damaged);
        Start();
        EnterRoom();
        EXPECT_EQ(Pending(), 0u);
    }
    Quit();
    std::filesystem::create_directory(Data().PathOf("purchases.json"));
    Start();
    Open();
    EXPECT_EQ(Data().Read("purchases.json.damaged"), "[{\"id\": 7");
    EXPECT_EQ(Data().Read("purchases.json.damaged2"), "{}");
    EXPECT_TRUE(std::filesystem::is_directory(Data().PathOf("purchases.json.damaged3")));
    Store().script.answer = Answer::Confirm;
    Buy();
    Frames(2);
    EXPECT_EQ(m_Seller->granted, 1);
    EXPECT_EQ(Pending(), 0u);
}

// Each grant saves everything, so that a pass which saved after each would take minutes for this many. A quit that a
// signal asks for ends the pass between two grants.
TEST_F(ShopStoreTest, ManyPendingPurchasesAreGrantedOnceEachInOnePassWithOneSave) {
    constexpr int kCount = 100000;
    EnterRoom();
    Quit();
    std::string list = R"([{"id": "p0", "key": {"id": 1, "type": "Fixture"}})";
    for (int purchase = 0; purchase < kCount; ++purchase) {
        list += fmt::format(R"(,{{"id": "p{}", "key": {{"id": 1, "type": "Fixture"}}}})", purchase);
    }
    Data().Write("purchases.json", list + "]");
    Start();
    EnterRoom();
    ASSERT_EQ(Pending(), kCount + 1u);
    Link();
    EXPECT_EXIT(
        {
            Process::CatchQuitSignals();
            std::raise(SIGTERM);
            Hub().GrantPendingPurchases();
            std::_Exit(m_Seller->restored);
        },
        testing::ExitedWithCode(0), "");

    std::map<std::string, int> writes;
    FileSystem::SimulateFullDisk([&](const std::filesystem::path& file) {
        ++writes[file.filename()];
        return false;
    });
    Hub().GrantPendingPurchases();
    FileSystem::SimulateFullDisk(nullptr);
    EXPECT_EQ(m_Seller->restored, kCount);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(writes["purchases.json"], 1);
    EXPECT_EQ(writes["ShopController.data"], 1);
}

} // namespace
} // namespace qb
