// What the game's own work costs in a frame, up to and with its draw list.

#include "board/field/gi_master.hpp"
#include "contact/support_mail_window.hpp"
#include "content/localization/localization.hpp"
#include "developer/testing_controller.hpp"
#include "drive/board_hand.hpp"
#include "economy/currency/currency_icons_provider.hpp"
#include "economy/currency/currency_resolver.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/tween/tween.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/views/battle_pass_info_window.hpp"
#include "liveops/battle_pass/views/battle_pass_view_manager.hpp"
#include "measurements/allocations.hpp"
#include "measurements/late_game.hpp"
#include "measurements/table.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/purchase_result/inapp_purchase_window.hpp"
#include "shop/purchase_result/purchase_lot_view_settings_configurator.hpp"
#include "tutorial/engine/tutorial.hpp"
#include "tutorial/parts/tutorial_arrow_click.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

constexpr double kBusyFrameBound = 2;

using Costs = std::vector<double>;

void Append(Costs& costs, const Costs& more) { costs.insert(costs.end(), more.begin(), more.end()); }

Rows BusyFrameRows(const std::string& doing, const Costs& costs) {
    return {{doing + ": frame, 99th percentile", Percentile(costs, 0.99) * kMilliseconds, "ms", kBusyFrameBound},
            {doing + ": worst frame", Percentile(costs, 1) * kMilliseconds, "ms"}};
}

/// What a frame with a change alters: a text, the tweens that run, the nodes and their sizes, the music, or the log,
/// as an autosave does. Animations that only run on are no change.
auto StateOf(LateGame& game) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const Ref<AudioSource>& source : World::FindAll<AudioSource>()) clips.push_back(source->clip);
    return std::tuple(game.Texts(), Tweens::ActiveCount(), Node::StructureVersion(), clips, Log::Count(LogLevel::Info));
}

double AllocationsInQuietFrames(LateGame& game) {
    std::uint64_t allocations = 0;
    for (int frame = 0; frame < Rounds(3600); ++frame) {
        const auto stateBefore = StateOf(game);
        const std::uint64_t before = AllocationCount();
        game.Frames();
        game.Paint();
        const std::uint64_t made = AllocationCount() - before;
        if (StateOf(game) == stateBefore) allocations += made;
    }
    return static_cast<double>(allocations);
}

const Measurement kFullBoard(10, "FullBoard", []() -> Rows {
    LateGame game;
    game.EnterBoard();
    BoardHand::TapCell(game, LateGame::kChestCell);
    game.Play(2);
    const Costs costs = game.MeasureFrames([&] { game.Frames(Rounds(3600)); });
    const double allocations = AllocationsInQuietFrames(game);
    game.CheckHealth();
    return {{"full board: frame, median", Median(costs) * kMilliseconds, "ms", 0.33},
            {"full board: allocations in a minute's frames without a change", allocations, "", 0},
            {"full board: draw calls", static_cast<double>(game.Paint().Batches().size()), "", 15}};
});

/// All that a lesson can show at once over the full board: a cover with a hole, the tapping hand with its glows, the
/// sliding hand with its trail, and a hint.
void ShowALesson() {
    const Ref<GameItem> tapped = GIMaster::GetItemAt(LateGame::kChestCell);
    TutorialShadow::Create(true)->SetPosition(tapped->Position())->SetHoleSize({150, 150});
    const Ref<TutorialArrowClick> hand = Tutorial::CreateArrowClick();
    hand->Attach(Ref(tapped->GetNode()), {10, 10}, 200, {}, true);
    hand->SetPoolGlow(std::make_shared<TutorialArrowGlowPool>(Tutorial::Overlay(), 2));
    Tutorial::CreateArrowDrag()->Attach(Ref(GIMaster::GetItemAt(LateGame::kPlainItemCell)->GetNode()),
                                        Ref(GIMaster::GetItemAt({4, 3})->GetNode()), {}, {}, 1);
    Tutorial::CreateHint()->ShowHint(Localize("tutorial/FirstMerge/1"), TutorialHint::Character::Hazel, false);
}

const Measurement kLessonOnTheBoard(11, "LessonOnTheBoard", []() -> Rows {
    LateGame game;
    game.EnterBoard();
    ShowALesson();
    game.Play(2);
    const Costs costs = game.MeasureFrames([&] { game.Frames(Rounds(3600)); });
    const double allocations = AllocationsInQuietFrames(game);
    game.CheckHealth();
    return {{"a lesson on the full board: frame, median", Median(costs) * kMilliseconds, "ms", 0.33},
            {"a lesson on the full board: allocations in a minute's frames without a change", allocations, "", 0},
            {"a lesson on the full board: draw calls", static_cast<double>(game.Paint().Batches().size()), "", 15}};
});

// The gift button's countdown runs in the room's heads-up display.
const Measurement kRoomAtRest(12, "RoomAtRest", []() -> Rows {
    LateGame game;
    game.EnterRoom();
    game.Play(2);
    const double allocations = AllocationsInQuietFrames(game);
    game.CheckHealth();
    return {{"room at rest: allocations in a minute's frames without a change", allocations, "", 0}};
});

const Measurement kMerging(20, "Merging", []() -> Rows {
    LateGame game;
    game.EnterBoard();
    Costs costs;
    for (int merge = 0; merge < Rounds(200); ++merge) {
        game.LayPair();
        game.Play(0.1);
        Append(costs, game.MeasureFrames([&] { game.MergePair(); }));
        Append(costs, game.MeasureFrames([&] { game.Play(0.4); }));
    }
    game.CheckHealth();
    return BusyFrameRows("dragging and merging", costs);
});

constexpr std::array kShopPages{ShopBlockType::Event, ShopBlockType::Main, ShopBlockType::Box, ShopBlockType::Purchase};

/// Opens each of a scene's windows once, and measures the frames until it stands.
class WindowTour {
public:
    WindowTour(LateGame& game, Costs& costs) : m_Game(game), m_Costs(costs) {}

    /// Each button opens a window over that of the one before.
    void OpenByTaps(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) Open([&] { m_Game.Tap(button); });
        CloseAll();
    }

    /// The shop, through its hub, at each of its pages; the festival's page leads while one runs.
    void OpenShop() {
        for (const ShopBlockType page : kShopPages) {
            Open([&] { ShopController::Instance()->ShowShopWindowAt(page, "Bench"); });
            CloseAll();
        }
    }

    /// What a purchase gave, with a card of each kind.
    void OpenPurchaseResult() {
        const std::vector<OfferItem> offer{{OfferItemType::Hard, nullptr, 480},
                                           {OfferItemType::Item, GIData::Parse("Chest1"), 2}};
        const auto cards =
            PurchaseLotViewSettingsConfigurator(std::make_shared<CurrencyIconsProvider>()).Configurate(&offer);
        const auto animator = World::FindAll<InappPurchaseAnimator>(Search::All).at(0);
        Open([&] { animator->AnimatePurchase(cards, {}); });
        CloseAll();
    }

    /// The developer panel at each of its tabs. It is no window: it closes by its own button, and takes its log away.
    /// It opens at the tab of the last time, which takes no tap; the first time that is the items.
    void OpenDeveloperPanel() {
        Open([&] { m_Game.Tap("CheatButton"); });
        for (const char* tab : {"Actions", "Flags", "Clock", "Rooms", "Motion", "Items", "Tools"}) {
            Open([&] { m_Game.Tap(fmt::format("Tabs/{}", tab)); });
        }
        m_Game.Tap("Tools/HideLog");
        m_Game.Tap("Frame/Close");
        m_Game.Play(0.4);
    }

    /// Those that only a turn of events brings up, with the content that their templates give them.
    void OpenTheRest() {
        for (const Ref<Window>& window : World::FindAll<Window>(Search::All)) {
            if (std::ranges::count(m_Seen, window) > 0) continue;
            Open([&] { window->Show(); });
            CloseAll();
        }
    }

    void CloseAll() { m_Game.CloseWindows(); }

    /// How many windows, pages and tabs were opened.
    int Openings() const { return std::ssize(m_Seen); }

private:
    void Open(const std::function<void()>& open) {
        const auto openAndWait = [&] {
            open();
            m_Game.Play(0.4);
        };
        Append(m_Costs, m_Game.MeasureFrames(openAndWait));
        m_Seen.push_back(WindowsController::Instance()->ActiveWindow());
    }

    LateGame& m_Game;
    Costs& m_Costs;
    std::vector<Ref<Window>> m_Seen;
};

/// The results window is filled only on the results day: here it gets the running pass's strip.
void FillTheResultsWindow() {
    const Ref<BattlePassController> pass = BattlePassController::Instance();
    const Ref<BattlePassViewWindiowManager> views = World::Find<BattlePassViewWindiowManager>(Search::All);
    if (pass && pass->HasBattlePass() && views) views->GenerateWindow(World::Find<EndBattlePassWindow>(Search::All));
}

/// Support's letters come from the save server: here the letter window gets one with every kind of reward.
void FillTheLetterWindow() {
    const Ref<SupportMailWindow> window = World::Find<SupportMailWindow>(Search::All);
    if (!window) return;
    PlayerRemoteDataMessage letter{.m_id = "bench", .m_Title = "A gift", .m_Body = "For the bench."};
    letter.m_RewardsCollection = PlayerRemoteDataMessage::RewardCollection{{{"Gold", {100}}, {"Cristal", {5}}}};
    letter.m_Items = {{"Tools", 1, 2}};
    window->SetValues(std::make_shared<MailLetters>(MailLetters{letter}));
}

/// Inside Christmas, when the holiday runs beside the festival and the gift of the day is due.
const DateTime kChristmas = DateTime::From({2025, 12, 20, 10});

/// A tester's build, whose developer panel is unlocked.
void UnlockTheDeveloperPanel(LateGame& game) {
    game.options.setup.settings.accessCode = "Bench";
    game.Start();
    TestingController::SetSecretInsertedInPP(true);
}

/// Taps each of these buttons that the room or the board shows, each opening its own window.
void OpenByTapsWhereShown(LateGame& game, WindowTour& tour, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        if (game.CanTap(button)) tour.OpenByTaps({button});
    }
}

const Measurement kWindows(30, "Windows", []() -> Rows {
    Costs costs;
    int openings = 0;
    for (const bool inSeason : {false, true}) {
        for (int round = 0; round < Rounds(2); ++round) {
            LateGame game;
            if (inSeason) game.now = kChristmas;
            UnlockTheDeveloperPanel(game);
            WindowTour tour(game, costs);
            game.EnterRoom();
            tour.CloseAll();
            for (const char* button : {"OrdersButton", "RoomsButton", "Settings/Button"}) tour.OpenByTaps({button});
            OpenByTapsWhereShown(game, tour,
                                 {"PassButton", "SmartInapp/Button", "DailyBonus/Button", "HolidayButton/Button"});
            tour.OpenShop();
            tour.OpenPurchaseResult();
            tour.OpenDeveloperPanel();
            FillTheResultsWindow();
            FillTheLetterWindow();
            tour.OpenTheRest();
            game.SwitchScene();
            tour.CloseAll();
            for (const char* button : {"OrdersButton", "StorageButton", "Counters/Xp"}) tour.OpenByTaps({button});
            OpenByTapsWhereShown(game, tour, {"PassButton", "SmartInapp/Button"});
            BoardHand::TapCell(game, LateGame::kPlainItemCell);
            tour.OpenByTaps({"InfoButton", "Body/FindMe"});
            tour.OpenShop();
            tour.OpenPurchaseResult();
            tour.OpenDeveloperPanel();
            tour.OpenTheRest();
            game.CheckHealth();
            openings += tour.Openings();
        }
    }
    Rows rows = BusyFrameRows("opening every window", costs);
    rows.push_back({"opening every window: windows, pages and tabs opened", static_cast<double>(openings), ""});
    return rows;
});

/// An open shop at each of its pages, and in turn from the room and the board.
const Measurement kShopOpen(31, "ShopOpen", []() -> Rows {
    Rows rows;
    LateGame game;
    game.EnterRoom();
    for (int scene = 0; scene < 2; ++scene) {
        for (const ShopBlockType page : kShopPages) {
            ShopController::Instance()->ShowShopWindowAt(page, "Bench");
            game.Play(2);
            const double allocations = AllocationsInQuietFrames(game);
            rows.push_back({fmt::format("open shop in the {} at {}: allocations in a minute's frames without a change",
                                        World::SceneName() == "Meta" ? "room" : "board", EnumName(page)),
                            allocations, "", 0});
            WindowsController::Instance()->ActiveWindow()->Hide();
            game.Play(1);
        }
        game.SwitchScene();
    }
    game.CheckHealth();
    return rows;
});

// The late game has all three daily orders, whose cards share a countdown; the short one of a smoke run has none yet.
const Measurement kDailyOrders(35, "DailyOrders", []() -> Rows {
    LateGame game;
    game.EnterBoard();
    Costs costs;
    for (int round = 0; round < Rounds(30); ++round) {
        Append(costs, game.MeasureFrames([&] {
            game.Tap("OrdersButton");
            game.Play(0.4);
        }));
        game.Tap("TasksWindow/Board/Close");
        game.Play(0.5);
    }
    game.Tap("OrdersButton");
    game.Play(1);
    if (!g_IsSmokeRun && !game.Shows("Daily order")) throw Error("the orders show no daily card");
    const double allocations = AllocationsInQuietFrames(game);
    game.CheckHealth();
    Rows rows = BusyFrameRows("opening the orders with dailies", costs);
    rows.push_back({"daily countdowns: allocations in quiet frames of a minute", allocations, "", 0});
    return rows;
});

/// The panel of an important level over the pass window, with three rewards, and the pass window at rest.
const Measurement kSpecialReward(36, "SpecialReward", []() -> Rows {
    LateGame game;
    game.EnterRoom();
    if (game.CanTap("PassButton")) game.Tap("PassButton");
    game.Play(3);
    Costs costs;
    for (int round = 0; round < Rounds(5); ++round) {
        auto settings = std::make_shared<SpecialRewardAnimationSettings>();
        settings->m_SpecialRewardPanel = World::Find<SpecialRewardPanel>(Search::All);
        settings->m_CurrencyResolver = Ref<ICurrencyResolver>(World::Find<CurrencyResolver>(Search::All));
        settings->m_EventPattern = Resources().Load<Sprite>("Events/event0/Pattern");
        settings->m_EventIcon = Resources().Load<Sprite>("Events/event0/BPButton");
        const RewardGhostProvider ghosts;
        for (const CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Energy}) {
            settings->m_CurrencyPresets.emplace_back(*settings->m_CurrencyResolver, currency, 5);
            settings->m_Ghosts.push_back(ghosts.GetRewardGhost());
            settings->m_Ghosts.back()->Init(CurrencyIconsProvider().GetIcon(currency), 5, currency, false);
        }
        Append(costs, game.MeasureFrames([&] {
            World::Find<SpecialRewardAnimator>(Search::All)->ShowAnimation(settings);
            game.Play(9);
        }));
    }
    const double allocations = AllocationsInQuietFrames(game);
    game.CheckHealth();
    Rows rows = BusyFrameRows("a special-reward run", costs);
    rows.push_back({"pass window: allocations in a minute's frames without a change", allocations, "", 0});
    return rows;
});

} // namespace
} // namespace qb
