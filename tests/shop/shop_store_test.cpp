/*
 * Follows purchases for money from the shop's hub through a scripted local store to the seller
 * that grants them, with quits and kills in between. Buy() starts a purchase and returns whether
 * it was accepted; the store's answer comes frames later and reaches the callback. A granted
 * purchase leaves the store's pending list, and its id is kept in the hub's grantedPurchases,
 * which stops a second grant after a restart. Some tests plant purchases.json while the game is
 * stopped, and a test that uses the seller after a restart calls Link() again once the room is
 * open.
 */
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
    // With sells off the key has no seller at all, so a confirmed purchase stays pending.
    bool Sells(const InappKey& key) const override { return sells && key == InappKey(1, "Fixture"); }
    std::vector<InappKey> Listings() const override { return {{1, "Fixture"}}; }
    bool GrantPurchase(const InappKey&, bool isRestored) override {
        // A purchase just bought counts as granted, one taken up from the pending list as
        // restored, so the tests can tell the two paths apart.
        ++(isRestored ? restored : granted);
        MiniGameMaster::ForceSave();
        return true;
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

    // False means that another purchase is still under way; such a call adds nothing to answers.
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
    // The answer does not come inside Buy(): the purchase is open until the frames below have run.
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
        // The page and the scroll position are captured by value, because the closure runs after
        // shopAt has returned.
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
        // Checked a while after the message, since a purchase could still open behind it.
        EXPECT_FALSE(FindNode("StoreConfirmation")) << button;
        EXPECT_FALSE(Hub().IsBuyingInapp()) << button;
        Back();
        Play(1);
    }
    EXPECT_EQ(SoftCurrencyController::Instance()->Value(), coins);
    EXPECT_EQ(HardCurrencyController::Instance()->Value(), crystals);
    EXPECT_EQ(Pending(), 0u);
}

/// The sheet with every amount of the tables of listings sold for money set to 0: each of those listings pays nothing.
std::string WithPaidListingsPayingNothing(const std::string& sheet) {
    // Titles are matched by their beginning, because settings may follow the name, as in
    // "Special{Period:1h}". Tables not named here keep their amounts.
    constexpr std::array kPaidTables{"Soft", "Hard", "Special", "SmartInapp", "Holiday", "EventSmartInapp"};
    std::string changed;
    bool isPaid = false, isTitle = false;
    // The columns to set to 0 in the current table. A header line empties the list, the line after
    // it is the title, and later lines are searched until one holds the heading Amount or Value;
    // only the lines after that are data. The headings "ID,Price,Sale
    // (%),Item,Amount,Item,Amount,Item,Amount" give 4, 6 and 8, so the row
    // "7,9.99,40,SOFT,100,,,HARD,5" becomes "7,9.99,40,SOFT,0,,,HARD,0".
    std::vector<std::size_t> amounts;
    for (const std::string_view line : SplitTrimmed(sheet, '\n')) {
        std::vector<std::string> cells;
        // The split ignores quotes, which leaves the layout cell intact all the same: its pieces
        // are joined again with the same commas. Empty cells are kept, so the columns hold their
        // places.
        for (const auto cell : std::views::split(line, ',')) cells.emplace_back(cell.begin(), cell.end());
        if (line.find("##Header") != line.npos) {
            isTitle = true;
            amounts.clear();
        } else if (std::exchange(isTitle, false)) {
            isPaid =
                std::ranges::any_of(kPaidTables, [&](std::string_view table) { return cells[0].starts_with(table); });
        } else if (amounts.empty()) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // The capital letter matters: a line of field names such as
                // "id,currency,price,value" does not match, so the search goes on to the headings
                // below it.
                if (cells[i] == "Amount" || cells[i] == "Value") amounts.push_back(i);
            }
        } else if (isPaid) {
            for (const std::size_t i : amounts) {
                // An empty amount stays empty, so that an unused item slot does not gain an amount
                // of 0. A row may also be shorter than its headings.
                if (i < cells.size() && !cells[i].empty()) cells[i] = "0";
            }
        }
        changed += fmt::format("{}\n", fmt::join(cells, ","));
    }
    return changed;
}

// Each listing of each seller of the shop, the festival's bundles too, bought while the content has it pay nothing: the
// purchase is not granted, says so in the log and stays with the store, and once the content pays again it is granted,
// once, at the next start.
TEST_F(ShopStoreTest, APurchaseThatCannotBeGrantedStaysWithTheStore) {
    AllowError("could not be granted");
    AllowError("ManagerIndicator оказался null");
    SetConstant("StartEventsAfterTasksSum", "0");
    SetFlag("ShowAllSmartInapps", "1");
    const std::pair<const char*, const char*> sheets[]{{"balance", "QB Balance - Shop"},
                                                       {"event0", "QB Balance - BattlePassShop"},
                                                       {"event0", "QB Balance - EventSmartInapp"}};
    std::vector<std::string> paying;
    for (const auto& [bundle, sheet] : sheets) {
        // The original is read before it is replaced, and in the order of sheets, because the loop
        // that restores them pairs the two by index.
        paying.push_back(content.Read(bundle, sheet));
        content.Replace(bundle, sheet, WithPaidListingsPayingNothing(paying.back()));
    }
    EnterRoom();
    WaitUntil([this] { return State()["event"]["status"] == Value("inProgress"); }, "the festival");
    Value::List purchases;
    for (const Ref<IInappSeller>& seller : Hub().Sellers()) {
        const auto listings = seller->Listings();
        EXPECT_FALSE(listings.empty()) << ClassName(*seller.GetObject());
        for (const InappKey& key : listings) {
            // The list's size is read before the purchase is added, so the ids run p0, p1, p2 and
            // none repeats.
            purchases.push_back(ToValue(StorePurchase{fmt::format("p{}", purchases.size()), key}));
        }
    }
    const auto owned = [this] {
        const Value state = State();
        return fmt::format("{} {} {} {}", WriteJson(state["soft"]), WriteJson(state["hard"]),
                           WriteJson(state["energy"]), WriteJson(state["pocket"]));
    };
    const std::string before = owned();
    Quit();
    Data().Write("purchases.json", WriteJson(purchases));
    Start();
    EnterRoom();
    WaitUntil([this] { return State()["event"]["status"] == Value("inProgress"); }, "the festival");
    Frames(2);
    EXPECT_EQ(Pending(), purchases.size());
    EXPECT_EQ(owned(), before);
    EXPECT_TRUE(Hub().Data().grantedPurchases.empty());
    // At least one line for each purchase: the same one may be tried and logged again.
    EXPECT_GE(Logged("could not be granted"), std::ssize(purchases));

    Quit();
    for (std::size_t i = 0; i < std::size(sheets); ++i) content.Replace(sheets[i].first, sheets[i].second, paying[i]);
    Start();
    EnterRoom();
    WaitUntil([] { return Pending() == 0; }, "the grants");
    EXPECT_NE(owned(), before);
    EXPECT_EQ(Hub().Data().grantedPurchases.size(), purchases.size());
}

TEST_F(ShopStoreTest, APurchaseThatNeverAnswersHoldsBackTheNext) {
    Open();
    Store().script.answer = Answer::Never;
    EXPECT_TRUE(Buy());
    // The wait brings no answer and does not free the hub: the second Buy() is still refused.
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
    // No answer is scripted here, so the store asks through its StoreConfirmation window.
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
    // Still pending, since no seller of the key is linked until the next line.
    EXPECT_EQ(Pending(), 1u);
    Link();
    Hub().GrantPendingPurchases();
    // The second pass must find nothing left, or restored would be 2.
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
        // Only the id ties this entry to the earlier grant: its type is Hard, while the purchase
        // above was made with the type Fixture.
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
    // The first text breaks off inside an object; the second is whole JSON, but an object instead
    // of a list.
    for (const auto damaged : {"[{\"id\": 7", "{}"}) {
        Quit();
        Data().Write("purchases.json", damaged);
        Start();
        EnterRoom();
        EXPECT_EQ(Pending(), 0u);
    }
    Quit();
    // The third kind of damage: a directory stands in the file's place, and it is set aside as the
    // files are, under the next free name.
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
    // Starts at 0 again, so p0 is in the list twice: 100001 entries are pending, and 100000 are
    // granted.
    for (int purchase = 0; purchase < kCount; ++purchase) {
        list += fmt::format(R"(,{{"id": "p{}", "key": {{"id": 1, "type": "Fixture"}}}})", purchase);
    }
    Data().Write("purchases.json", list + "]");
    Start();
    EnterRoom();
    ASSERT_EQ(Pending(), kCount + 1u);
    Link();
    // The block runs in a child process, so the purchases are still pending for the pass below.
    // The signal is caught before it is raised, or it would kill the child; the pass then ends
    // before its first grant, and the exit code, which is the count of grants, is 0.
    EXPECT_EXIT(
        {
            Process::CatchQuitSignals();
            std::raise(SIGTERM);
            Hub().GrantPendingPurchases();
            std::_Exit(m_Seller->restored);
        },
        testing::ExitedWithCode(0), "");

    std::map<std::string, int> writes;
    // Used here to count writes: the hook is told of each file to be written, and false lets the
    // write go ahead.
    FileSystem::SimulateFullDisk([&](const std::filesystem::path& file) {
        ++writes[file.filename()];
        return false;
    });
    Hub().GrantPendingPurchases();
    // The hook holds a reference to writes, so it is removed before the map goes out of scope.
    FileSystem::SimulateFullDisk(nullptr);
    EXPECT_EQ(m_Seller->restored, kCount);
    EXPECT_EQ(Pending(), 0u);
    // Each of the 100000 grants called ForceSave(), yet the whole pass writes this file once.
    EXPECT_EQ(writes["purchases.json"], 1);
    EXPECT_EQ(writes["ShopController.data"], 1);
}

} // namespace
} // namespace qb
