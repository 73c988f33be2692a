#include "safety/visit.hpp"

#include "drive/players/bot.hpp"
#include "economy/currency/soft_currency_controller.hpp"

namespace qb {

Visit::Visit(const Folder& data) {
    options.setup.dataFolder = data.Root();
    SetOrders("0,room0/task2,Table,,,,,,Coin2,XpStar1,,Tools2,2,,,,\n");
    BoardHand::SetBoard(*this, {"Tools1,Tools1,Tools2,Tea3,Tea4,Toolbox1"});
}

void Visit::PlayFirstVisit(const std::function<void()>& afterStep) {
    const std::function<void()> steps[] = {
        [&] { EnterBoard(); },
        [&] {
            DragCell({0, 0}, {1, 0});
        },
        [&] {
            TapCell({5, 0}), TapCell({5, 0});
        },
        [&] {
            TapCell({3, 0}), Tap("Actions/Sell/Button");
        },
        [&] {
            Store({4, 0});
        },
        [&] { ChooseOrder(); },
        [&] { AcceptLook(); },
        [&] { CollectRewards(), SkipDialog(), CloseRoom(); },
        [&] { OpenNextRoom(); },
        [&] { SwitchScene(); },
    };
    for (const auto& step : steps) {
        step();
        afterStep();
        // Looking away saves the game.
        Focus(false);
        Focus(true);
        afterStep();
    }
    Quit();
    afterStep();
}

void Visit::ReturnToRoom() {
    TapWhenOffered("PlayButton");
    WaitUntil(
        [this] {
            for (const char* way : {"SkipDialog", "LookChooser/Frame/Cancel"}) {
                if (CanTap(way)) Tap(way);
            }
            return World::SceneName() == "Meta" && CanTap("SwitchSceneButton");
        },
        "the room to open");
}

test::Files Visit::PlayedFiles() {
    const TempFolder data;
    Visit(data).PlayFirstVisit();
    return test::ReadFiles(data);
}

} // namespace qb

namespace qb {

namespace {

constexpr std::string_view kConfirmPurchase = "StoreConfirmation/Card/Buy";
std::optional<DateTime> g_LateVisitEnd;

} // namespace

LateVisit::LateVisit(const Folder& data) {
    options.setup.dataFolder = data.Root();
    // In the Christmas season, so that the holiday runs beside the festival.
    now = g_LateVisitEnd.value_or(DateTime::From({2025, 12, 18, 12}));
}

void LateVisit::PlayThrough() {
    Bot(*this).Play(20);
    SoftCurrencyController::Instance()->SetValue(5000);
    Tap("ShopButton");
    for (const char* listing : {"Boxes/Lots/Lot1/Buy", "Hard/Lots/Lot1/Buy"}) {
        BuyInShop(listing);
    }
    Quit();
}

void LateVisit::BuyInShop(const char* listing) {
    for (int page = 0; page < 4 && !CanTap(listing); ++page) {
        Tap("Next");
        Play(1);
    }
    Tap(listing);
    Play(1);
    if (CanTap(kConfirmPurchase)) Tap(kConfirmPurchase), Play(1);
}

void LateVisit::EnterBoard() {
    Start();
    Bot(*this).ReturnToBoard();
}

void LateVisit::BuyAndComeBack(const std::function<void()>& afterStep) {
    const auto buy = [this](const char* listing) {
        Tap("ShopButton");
        BuyInShop(listing);
        Back();
        Play(1);
    };
    EnterBoard();
    afterStep();
    buy("Boxes/Lots/Lot1/Buy");
    afterStep();
    buy("Hard/Lots/Lot1/Buy");
    afterStep();
    Quit();
    now = now.AddDays(1);
    EnterBoard();
    afterStep();
    Quit();
}

Value LateVisit::Belongings() {
    const Value state = State();
    Value::Members belongings;
    for (const char* figure : {"soft", "hard", "energy", "xp", "level", "pocket"}) {
        belongings.emplace_back(figure, state[figure]);
    }
    const auto& tiles = state["board"].AsList();
    belongings.emplace_back("items on the board",
                            std::ranges::count_if(tiles, [](const Value& tile) { return !tile["key"].IsNull(); }));
    return Value(std::move(belongings));
}

const test::Files& LateVisit::PlayedFiles() {
    static const test::Files s_Files = [] {
        const TempFolder data;
        LateVisit visit(data);
        visit.PlayThrough();
        g_LateVisitEnd = visit.now;
        return test::ReadFiles(data);
    }();
    return s_Files;
}

} // namespace qb
