#include "framework/startup/mini_game_master.hpp"
#include "services/outside_services.hpp"
#include "services/store/local_store.hpp"
#include "shop/hub/shop_controller.hpp"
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
        return Hub().BuyInapp(kKey, {nullptr, "20", "0.99 USD"},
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
    // As if the kill came after the grant's save and before the store heard of it.
    Kill();
    Data().Write("purchases.json", R"([{"id": ")" + granted + R"(", "key": {"id": 1, "type": "Hard"}}])");
    Start();
    EnterRoom();
    EXPECT_EQ(Pending(), 0u);
    Link();
    Hub().GrantPendingPurchases();
    EXPECT_EQ(m_Seller->restored, 0);
    EXPECT_TRUE(Hub().Data().grantedPurchases.empty());
}

TEST_F(ShopStoreTest, ADamagedListOfPendingPurchasesIsSetAsideAndTheGameGoesOn) {
    EnterRoom();
    Quit();
    Data().Write("purchases.json", "[{\"id\": 7");
    AllowError("The pending purchases are damaged");
    Start();
    Open();
    EXPECT_EQ(Pending(), 0u);
    EXPECT_TRUE(Data().Exists("purchases.json.damaged"));
    Store().script.answer = Answer::Confirm;
    Buy();
    Frames(2);
    EXPECT_EQ(m_Seller->granted, 1);
}

} // namespace
} // namespace qb
