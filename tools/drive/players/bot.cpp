#include "drive/players/bot.hpp"

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "content/resources/balance_master.hpp"
#include "drive/players/board_player.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "engine/core/clock.hpp"
#include "framework/startup/start_managers.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/dailybonus/daily_bonus_controller.hpp"
#include "liveops/dailybonus/daily_bonus_view.hpp"
#include "liveops/events/events_controller.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/holidays_controller.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "shop/boxes/shop_boxes_controller.hpp"
#include "shop/daily/shop_daily_controller.hpp"
#include "shop/hub/shop_controller.hpp"
#include "shop/smart/shop_smart_iapps_controller.hpp"
#include "shop/smart/smart_inapps_window.hpp"
#include "shop/window/shop_window.hpp"
#include "tutorial/parts/tutorial_arrow_clicker.hpp"
#include "tutorial/parts/tutorial_hint.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "ui/windows/window.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

constexpr std::array kVisitHours{8, 13, 18, 22};
/// How long it waits for a producer before it ends a visit.
constexpr double kPatience = 90;
/// The time to read a line of a dialog, beyond that of the tap.
constexpr double kReadingTime = 1;
/// How often in a row it looks for a ready daily order that it cannot reach.
constexpr int kDailyTries = 3;
/// How long it watches a screen that offers nothing yet, before it looks again.
constexpr double kGlance = 0.25;
/// Long enough for a day's gift to arrive.
constexpr double kGiftSeconds = 4;
/// One step in so many is a restart.
constexpr int kStepsPerRestart = 1000;
/// A second of waiting is a step too, and the wrecker waits hours for energy in its first sitting.
constexpr int kMaxStepsPerOrder = 50'000;
constexpr int kMaxStepsToBoard = 200;
/// A visit of a player who comes back every day ends after so many steps, whatever is left to do.
constexpr int kStepsPerVisit = 400;
/// The gestures of a visit to the festival's board.
constexpr int kFestivalGestures = 150;
/// What a second of waiting there costs of them.
constexpr int kFestivalWaitCost = 10;
/// The first visit while a festival runs goes to its board, and one in so many of the later ones; one in so many of
/// the rest goes to the shop.
constexpr int kFestivalVisits = 2, kShopVisits = 3;
/// A box is bought with coins only while this many times its price is there, so that the story's prices stay paid.
constexpr int kCoinsPerBoxPrice = 3;

/// The buttons that lead on, each pressed wherever it shows. The back key is not among them: it leaves the scene.
/// It likes the game and rates it, which ends the prompt, and it buys nothing for money. An open list, such as the
/// settings' languages, closes at a tap beside it.
constexpr std::array kWaysOn{"PlayButton",
                             "List/Blocker",
                             "StoreConfirmation/Card/Cancel",
                             "NotificationWindow/Body/No",
                             "RateUsWindow/Body/Ok",
                             "Body/LevelUp",
                             "Deliver",
                             "Accept",
                             "Collect",
                             "CompliteRoom/Continue",
                             "NextRoom",
                             "Pages/Next",
                             "Continue",
                             "Close",
                             "InappPurchaseWindow/Back"};

/// Of the play scene; empty on the start screen and while a scene starts.
Ref<TasksHolder> Orders() {
    // The bot asks many times a frame, and a search walks the whole scene: the scene's manager is looked for again
    // only once it is gone.
    static Ref<SceneStartManager> start;
    if (!start) start = World::Find<SceneStartManager>();
    if (!start || !start->IsStarted()) return nullptr;
    if (const auto board = TasksController::Instance()) return board;
    return TasksMirrorController::Instance();
}

bool HasWindow() { return WindowsController::Instance() && WindowsController::Instance()->HasActiveWindow(); }

/// The story's board or the holiday's: the festival's has no orders.
bool IsAtBoard(Driver& game) {
    return GIMaster::Field() && !PlayTypeMaster::IsEventsType() && Orders() && !HasWindow() &&
           game.CanTap("SwitchSceneButton");
}

bool IsFestivalRunning() {
    const Ref<EventsController> events = EventsController::Instance();
    return events && events->HasData() && events->CurrentEventStatus() == EventStatus::inProgress;
}

/// A festival that runs and whose board the player has not entered yet.
bool IsFestivalUnvisited() {
    return IsFestivalRunning() && EventsController::Instance()->Data().entrancesInCurrentEvent == 0;
}

bool IsShopOpen() {
    const Ref<ShopController> shop = ShopController::Instance();
    return shop && shop->Window() && shop->Window()->GetNode().IsActiveSelf();
}

/// The pass's levels whose prizes were paid in the running festival.
int PassLevelsTaken() {
    const Ref<BattlePassController> pass = BattlePassController::Instance();
    const auto track = pass && pass->HasBattlePass() ? pass->GetDataManager() : nullptr;
    const auto sheet = track ? track->GetBattlePassConfig() : nullptr;
    if (!sheet) return 0;
    return track->GetWasMaxLevel() ? static_cast<int>(sheet->GetLevelConfigs().size())
                                   : track->GetLastCompletedLevel() + 1;
}

std::string Describe(Driver& game) {
    const Value state = game.State();
    return fmt::format("in {}, showing {}", World::SceneName(), WriteJson(state["texts"]));
}

/// Sounds that a player who pays nothing and watches no advertisement is not meant to hear in the story.
const std::map<std::string, std::string, std::less<>> kNotInTheStory{
    {"merge_1", "a merge plays the clip of its result's level, and no merge of the story makes a first level"},
};

} // namespace

Bot::Bot(Driver& game) : m_Game(game), m_Hand(game), m_Chance(game.seed) {
    Log::OnMessage().Subscribe(&m_Ears, [this](LogLevel level, const std::string& message) {
        if (level != LogLevel::Debug || !message.starts_with(SoundController::kLogPrefix)) return;
        const std::string_view name = std::string_view(message).substr(SoundController::kLogPrefix.size());
        m_Heard.emplace(name.substr(0, name.find(' ')));
    });
}

std::vector<Bot::Unheard> Bot::UnheardSounds() const {
    constexpr std::string_view kSounds = "Sounds/", kMusic = "Sounds/Music/";
    std::vector<Unheard> unheard;
    for (const std::string& path : Resources().NamesWithExtension("")) {
        if (!path.starts_with(kSounds) || path.starts_with(kMusic)) continue;
        const std::string name = path.substr(kSounds.size());
        if (m_Heard.contains(name)) continue;
        const auto reason = kNotInTheStory.find(name);
        unheard.push_back(
            {name, reason == kNotInTheStory.end() ? "no reason known: a call may be missing" : reason->second});
    }
    std::ranges::sort(unheard, {}, &Unheard::name);
    return unheard;
}

std::vector<Bot::Room> Bot::Play(int orders) {
    m_Game.Start();
    m_Start = Clock::LocalNow();
    const bool isWhole = orders == std::numeric_limits<int>::max();
    // The whole play also takes a holiday that runs to its last order, after the story if need be.
    while ((m_Delivered < orders && !m_IsStoryOver) || (isWhole && IsHolidayOpen())) {
        if (++m_StepsSinceOrder > kMaxStepsPerOrder) {
            throw Error("stuck after {} orders {}", m_Delivered, Describe(m_Game));
        }
        if (m_Chance.Range(0, kStepsPerRestart) == 0) Restart(0);
        Act();
        if (m_IsVisiting && m_IdleSeconds >= kPatience) ComeBackLater();
    }
    ReturnToBoard();
    return m_Rooms;
}

void Bot::Visit(int orders) {
    m_Game.Start();
    if (std::exchange(m_IsVisiting, true)) ++m_Rooms.back().visits;
    // A visit for no orders only looks in, on its way to the board.
    m_IsErrandDue = orders > 0;
    m_IdleSeconds = 0;
    const auto delivered = [this] { return m_Delivered + (m_Holiday ? m_Holiday->delivered : 0); };
    // Until the orders are first seen, what was delivered before is not known.
    for (int step = 0; !m_HasSeenOrders && step < kMaxStepsToBoard; ++step) Act();
    const int target = delivered() + orders;
    for (int step = 0; (delivered() < target || m_IsErrandDue || m_Errand != Errand::None) &&
                       m_IdleSeconds < kPatience && step < kStepsPerVisit;
         ++step) {
        // Once the story is over, only a holiday has orders.
        if (m_IsStoryOver && !IsHolidayOpen() && !m_IsErrandDue && m_Errand == Errand::None) break;
        Act();
    }
    ReturnToBoard();
}

void Bot::Act() {
    const DateTime before = Clock::LocalNow();
    const int gestures = m_Hand.Gestures();
    if (Step()) {
        m_IdleSeconds = 0;
    } else {
        Wait();
    }
    m_Rooms.back().playSeconds += (Clock::LocalNow() - before).TotalSeconds();
    m_Rooms.back().gestures += m_Hand.Gestures() - gestures;
    NoteMechanics();
    NoteDeliveries();
    NoteDailies();
    NoteLiveFeatures();
}

bool Bot::Step() {
    if (FollowLesson()) return true;
    if (m_IsErrandDue && Orders()) {
        m_IsErrandDue = false;
        ChooseErrand();
    }
    if (RunErrand()) return true;
    if (ClearScreen()) return true;
    if (LeaveSideScene()) return true;
    const Ref<TasksHolder> orders = Orders();
    const bool hasErrand = orders && (orders->HasAnyTaskReadyCompleted() || orders->ActiveTasks().empty());
    if (!hasErrand && IsAtBoard(m_Game) && HasReadyDaily() && ++m_DailyTries <= kDailyTries) return ShowDailies();
    if (!hasErrand && IsAtBoard(m_Game)) return PlayBoard();
    const bool staysHere = !hasErrand && GIMaster::Field();
    if (staysHere || !m_Hand.TryTap(hasErrand ? "OrdersButton" : "SwitchSceneButton")) m_Game.Play(kGlance);
    return true;
}

bool Bot::HasReadyDaily() {
    const auto orders = TasksController::Instance();
    const bool isReady =
        orders && orders->DailyBoxes() && std::ranges::any_of(*orders->DailyBoxes(), &DailyTaskBox::ReadyToComplete);
    if (!isReady) m_DailyTries = 0;
    return isReady;
}

// The daily cards stand before the story's, so the strip is pulled back to its start; the next step delivers.
bool Bot::ShowDailies() {
    if (!m_Hand.TryTap("OrdersButton")) return false;
    const Ref<Node> strip = m_Game.FindNode("TasksWindow/Board/Strip");
    if (!strip) return true;
    const Vec2 middle = strip->WorldRect().Center();
    const Vec2 reach{strip->WorldRect().Width() / 3, 0};
    m_Game.Drag(Driver::PixelOf(middle - reach), Driver::PixelOf(middle + reach));
    m_Game.Play(1);
    return true;
}

// What a lesson shows is done first: its drag, its arrow's target, then its hint, which a tap may close. The board's
// cells are out of reach while a window covers them, and the window is closed first.
bool Bot::FollowLesson() {
    if (!ShowLesson()) return false;
    Meet("Tutorial");
    return true;
}

bool Bot::ShowLesson() {
    const Ref<TutorialController> lessons = TutorialController::Instance();
    if (!lessons) return false;
    const bool reachesBoard = !HasWindow();
    for (const auto& dragger : lessons->GetNode().GetComponentsInChildren<TutorialArrowDraggerGIPair>()) {
        const auto [from, to] = dragger->Pair();
        if (reachesBoard && dragger->Arrow() && dragger->Arrow()->GetNode().IsActive() && from && to &&
            !from->IsLocked()) {
            return m_Hand.Drag(from, to->Coordinates());
        }
    }
    if (const auto& arrow = lessons->CurrentArrow(); arrow && arrow->Target() && arrow->Target()->IsActive()) {
        const auto item = arrow->Target()->GetComponent<GameItem>();
        if (item && reachesBoard) return m_Hand.Use(item);
        if (m_Hand.TryTap(arrow->Target()->Path())) return true;
    }
    const auto& hint = TutorialHintController::Instance().Hint();
    return hint && hint->IsShown() && hint->AllowsHide() && m_Hand.TryTap(hint->HideArea()->GetNode().Path());
}

void Bot::ReturnToBoard() {
    m_Errand = Errand::None;
    for (int step = 0; !IsAtBoard(m_Game); ++step) {
        if (step == kMaxStepsToBoard) throw Error("found no way to the board {}", Describe(m_Game));
        if (FollowLesson() || ClearScreen()) continue;
        // From the festival's board back to the room; a holiday's board is a board with orders too.
        if (PlayTypeMaster::IsEventsType() && LeaveSideScene()) continue;
        if (GIMaster::Field() || !m_Hand.TryTap("SwitchSceneButton")) m_Game.Play(kGlance);
    }
}

bool Bot::ClearScreen() {
    if (CollectGift()) return true;
    // An offer that shows itself is answered by its close: the bot pays nothing.
    if (const auto offers = ShopSmartIappsController::Instance();
        offers && offers->Window() && offers->Window()->IsOpen() && m_Hand.TryTap("SmartInappsWindow/Close")) {
        Meet("SmartOffer");
        return true;
    }
    if (SkipsDialogReadBefore()) return true;
    if (m_Hand.TryTap("TapArea")) {
        m_Game.Skip(kReadingTime);
        return true;
    }
    return std::ranges::any_of(kWaysOn, [this](const char* button) { return m_Hand.TryTap(button); }) ||
           TapBesideTheWindow();
}

// A window with no button that leads on, such as the poster of the running holiday, closes at a tap beside it where
// it allows one.
bool Bot::TapBesideTheWindow() {
    const Ref<WindowsController> stack = WindowsController::Instance();
    const Ref<Window> window = stack ? stack->ActiveWindow() : nullptr;
    if (!window || !stack->CloseByBackgroundEnabled() || !window->Config().allowBackClose) return false;
    return m_Hand.TryTap("Windows/PublicBackground");
}

// A room counts as entered only once its introduction has ended, so a quit in the middle of a dialog tells it again
// from its first line. A person who has read it presses the dialog's skip, and so does the bot.
bool Bot::SkipsDialogReadBefore() {
    const DialogConfig* dialog = DialogController::Instance() ? DialogController::Instance()->CurrentDialog() : nullptr;
    if (!dialog || dialog->phrases.empty()) {
        m_Dialog.clear();
        return false;
    }
    const std::string& firstLine = dialog->phrases.front().key;
    if (firstLine == m_Dialog) return false;
    if (m_DialogsRead.insert(firstLine).second) {
        m_Dialog = firstLine;
        return false;
    }
    // The button comes within reach a moment after the dialog opens, and goes out of it while the dialog closes.
    if (m_Hand.TryTap("SkipDialog")) {
        Log::Info("Bot: skipped the dialog {}, which it had read", dialog->dialogName);
    } else {
        m_Game.Play(kGlance);
    }
    return true;
}

// The day's gift flies to its counter before the window is closed.
bool Bot::CollectGift() {
    const auto bonus = DailyBonusController::Instance();
    if (!bonus || !bonus->View() || !bonus->View()->IsWindowOpened()) return false;
    m_Game.Play(kGiftSeconds);
    ++m_Rooms.back().gifts;
    Meet("LoginBonus");
    return m_Hand.TryTap("DailyBonusWindow/Frame/Close");
}

bool Bot::PlayBoard() {
    if (std::exchange(m_IsWreckDue, false)) {
        Wreck();
        return true;
    }
    if (XpCurrencyController::Instance()->CanLevelUp() && m_Hand.TryTap("Counters/Xp")) return true;
    if (BoardPlayer(m_Hand).Move()) return true;
    if (InventoryController::Instance()->Data().StoredItems.empty() || GIMaster::Field()->IsFull()) return false;
    EmptyStorage();
    return true;
}

void Bot::Wreck() {
    for (const auto move : {&BoardPlayer::FillBoard, &BoardPlayer::SellAnything, &BoardPlayer::StoreProducer,
                            &BoardPlayer::SellAnything, &BoardPlayer::FillBoard}) {
        while (IsAtBoard(m_Game) && (BoardPlayer(m_Hand).*move)()) {
        }
    }
}

void Bot::EmptyStorage() {
    m_Hand.TryTap("StorageButton");
    for (auto left = InventoryController::Instance()->Data().StoredItems.size(); left > 0; --left) {
        m_Hand.TryTap("Slot0");
    }
}

// Nobody sits out the energy's recharge, except to finish the first room.
void Bot::Wait() {
    m_Game.Skip(1);
    m_Rooms.back().idleSeconds += 1;
    m_IdleSeconds += EnergyCurrencyController::Instance()->Value() == 0 ? kPatience : 1;
}

void Bot::Restart(double secondsAway) {
    m_Game.Restart(secondsAway);
    m_Dialog.clear();
}

void Bot::ComeBackLater() {
    const DateTime now = Clock::LocalNow();
    const auto hour = std::ranges::upper_bound(kVisitHours, now.Split().hour);
    const int hours = hour == kVisitHours.end() ? 24 + kVisitHours.front() : *hour;
    Restart((now.Date() + TimeSpan::FromHours(hours) - now).TotalSeconds());
    ++m_Rooms.back().visits;
    m_IdleSeconds = 0;
    m_IsErrandDue = true;
}

void Bot::NoteMechanics() {
    if (!GIMaster::Field()) return;
    const auto meet = [this](GIModuleType kind) {
        if (m_Met.insert(kind).second) m_Rooms.back().met.insert(kind);
    };
    for (const Ref<GameItem>& item : GIMaster::Field()->AllItems()) {
        if (item->IsLocked() || item->IsBubbled()) {
            meet(item->IsLocked() ? GIModuleType::Locked : GIModuleType::Bubble);
        } else {
            for (const auto& module : item->Config()->modules) meet(module->ModuleType());
        }
    }
}

// Only a delivery makes them fewer: a new period brings more, and the bot swaps none.
void Bot::NoteDailies() {
    const auto orders = TasksController::Instance();
    if (!orders || !orders->DailyBoxes()) return;
    std::size_t needs = 0;
    for (const auto& box : *orders->DailyBoxes()) needs += box->Objectives.size();
    if (needs >= std::exchange(m_DailyNeeds, needs)) return;
    ++m_Rooms.back().dailies;
    Meet("DailyOrder");
}

void Bot::NoteDeliveries() {
    if (!Orders()) return;
    const std::vector<RoomTasksData>& rooms = Orders()->Data().RoomDatas;
    int delivered = 0;
    for (const RoomTasksData& room : rooms) delivered += CountCompleted(room);
    // A game taken up after some orders is a returning player's, played in visits from this one on.
    if (!std::exchange(m_HasSeenOrders, true)) {
        m_Delivered = delivered;
        m_IsErrandDue = m_IsVisiting = delivered > 0;
        return;
    }
    if (std::exchange(m_Delivered, delivered) == delivered) return;

    m_StepsSinceOrder = 0;
    m_IsWreckDue = isWrecker;
    Room& room = m_Rooms.back();
    if (room.orders++ == 0) room.firstOrderSeconds = room.playSeconds;
    room.days = (Clock::LocalNow() - m_Start).TotalDays();
    room.level = XpCurrencyController::Instance()->Level();
    Log::Info("Bot: order {} after {:.1f} minutes in the room, with {} energy", delivered, room.playSeconds / 60,
              EnergyCurrencyController::Instance()->Value());

    if (std::cmp_less(CountCompleted(rooms.back()), rooms.back().Tasks.size())) return;
    m_IsStoryOver = rooms.back().RoomID + 1 >= SelectRoomController::LastInConfigRoom();
    if (!m_IsStoryOver) m_Rooms.emplace_back();
    m_IsVisiting = true;
    m_IsErrandDue = m_IsStoryOver;
}

void Bot::Meet(std::string_view feature) {
    if (m_MetFeatures.emplace(feature).second) m_Rooms.back().features.emplace_back(feature);
}

// The holiday's orders are the story's for as long as it runs; the rest holds a visit's errand.
void Bot::ChooseErrand() {
    m_Errand = Errand::None;
    if (IsHolidayOpen() && (m_IsStoryOver || m_Rooms.back().visits % 2 == 0)) {
        m_Errand = Errand::Holiday;
    } else if (IsFestivalUnvisited() || (IsFestivalRunning() && m_Chance.Range(0, kFestivalVisits) == 0)) {
        m_Errand = Errand::Festival;
        m_FestivalGestures = kFestivalGestures;
    } else if (m_Chance.Range(0, kShopVisits) == 0) {
        m_Errand = Errand::Shop;
    }
}

bool Bot::RunErrand() {
    switch (m_Errand) {
        case Errand::None: return false;
        case Errand::Shop: return VisitShop();
        case Errand::Festival: return PlayFestival();
        case Errand::Holiday: return PlayHoliday();
    }
    return false;
}

// It takes what costs nothing or crystals, and a box while its coins are plenty; the pages for money it leaves alone.
bool Bot::VisitShop() {
    if (!IsShopOpen()) {
        if (!IsAtBoard(m_Game) || !PlayTypeMaster::IsStoryType()) return false;
        if (m_Hand.TryTap("ShopButton")) {
            m_Game.Play(1);
            return true;
        }
        m_Errand = Errand::None;
        return false;
    }
    m_Errand = Errand::None;
    const auto buy = [this](std::string_view button) {
        if (m_Hand.TryTap(button)) m_Game.Play(1);
    };
    // A festival's page comes before the daily deals.
    const auto page = [] { return ShopController::Instance()->Window()->Blocks()->CurrentType(); };
    while (page() == ShopBlockType::Event && m_Hand.TryTap("ShopWindow/Frame/Next")) m_Game.Play(1);
    if (const auto daily = ShopDailyController::Instance(); daily && daily->HasData()) {
        const auto& boxes = daily->NodeBoxes();
        if (!boxes.empty() && boxes[0]->IsFreeListing() && !boxes[0]->Data().OutOfStock()) buy("Daily/Lots/Lot1/Buy");
        if (boxes.size() > 1 && !boxes[1]->Data().OutOfStock() &&
            HardCurrencyController::Instance()->CanBuy(daily->RestoreEnergyPrice())) {
            buy("Daily/Lots/Lot2/Buy");
        }
    }
    const auto boxes = ShopBoxesController::Instance();
    if (boxes && !boxes->Boxes().empty() && page() == ShopBlockType::Main && m_Hand.TryTap("ShopWindow/Frame/Next")) {
        m_Game.Play(1);
        const auto& box = *boxes->Boxes().front();
        if (box.Config().currency == PurchaseCurrency::Soft &&
            SoftCurrencyController::Instance()->CanBuy(box.Price() * kCoinsPerBoxPrice)) {
            buy("Boxes/Lots/Lot1/Buy");
        }
    }
    m_Hand.TryTap("ShopWindow/Frame/Close");
    return true;
}

// On the festival's board there are no orders: it makes what it can, merges, and fills the board while there is room.
bool Bot::PlayFestival() {
    // While a scene starts, neither the festival nor the kind of play is known yet.
    if (!Orders()) return false;
    if (!IsFestivalRunning() || m_FestivalGestures <= 0) {
        m_Errand = Errand::None;
        return false;
    }
    if (HasWindow()) {
        // The pass's prizes and pages open here: what leads on, or else the back key, closes them.
        if (!ClearScreen()) m_Game.Back();
        m_Game.Play(kGlance);
        return true;
    }
    if (!GIMaster::Field()) return m_Hand.TryTap("EventButton");
    if (!PlayTypeMaster::IsEventsType()) return m_Hand.TryTap("SwitchSceneButton");
    Meet("Event");
    const int gestures = m_Hand.Gestures();
    BoardPlayer player(m_Hand);
    if (player.Move() || (GIMaster::Field()->GetAllEmptyPoint().size() >= 3 && player.FillBoard())) {
        m_FestivalGestures -= m_Hand.Gestures() - gestures;
    } else {
        // A board that has just opened, or producers that recharge: it looks again for a while.
        m_FestivalGestures -= kFestivalWaitCost;
        m_Game.Play(1);
    }
    return true;
}

// The holiday's room and board are played as the story's are, so this only leads there and starts it the first time.
bool Bot::PlayHoliday() {
    if (!IsHolidayOpen()) {
        m_Errand = Errand::None;
        return false;
    }
    const auto holidays = HolidaysController::Instance();
    if (holidays && holidays->Window() && holidays->Window()->IsActiveAndEnabled()) return m_Hand.TryTap("Start/Open");
    if (PlayTypeMaster::IsHolidaysType()) {
        Meet("Holiday");
        return false;
    }
    if (HasWindow() || !Orders()) return false;
    return m_Hand.TryTap(GIMaster::Field() ? "SwitchSceneButton" : "HolidayButton/Button");
}

bool Bot::LeaveSideScene() {
    if (PlayTypeMaster::IsStoryType() || HasWindow() || !Orders()) return false;
    if (m_Errand == Errand::Holiday && PlayTypeMaster::IsHolidaysType()) return false;
    if (GIMaster::Field()) return m_Hand.TryTap("SwitchSceneButton");
    return m_Hand.TryTap("HolidayButton/Button");
}

// While a scene starts, the holiday's status is not yet read: the last answer holds.
bool Bot::IsHolidayOpen() {
    if (!Orders()) return m_IsHolidayOpen;
    m_IsHolidayOpen = PlayTypeMaster::CurrentHolidayStatus() == HolidayStatus::InProgress &&
                      HolidaysController::CanBeShowHoliday() &&
                      (!m_Holiday || m_Holiday->delivered < m_Holiday->orders);
    return m_IsHolidayOpen;
}

void Bot::NoteLiveFeatures() {
    const int levels = PassLevelsTaken();
    if (levels > std::exchange(m_PassLevels, levels)) Meet("BattlePassLevel");

    const Ref<TasksHolder> orders = Orders();
    if (!orders || PlayTypeMaster::CurrentHolidayStatus() != HolidayStatus::InProgress) return;
    const Holidays holiday = PlayTypeMaster::CurrentHoliday();
    const auto holidays = HolidaysController::Instance();
    const DateTime start = holidays && holidays->HasData() ? holidays->Data().dateStartHoliday : DateTime();
    if (!m_Holiday || m_Holiday->start != start) {
        m_Holiday = HolidayPlay{.name = std::string(EnumName(holiday)),
                                .start = start,
                                .orders = BalanceMaster::GetFlagsConfig()->GetInt("AmountTasksHoliday")};
    }
    // Until the player starts a new run, the orders that the game keeps are those of the holiday's last run: the room
    // tells what this run has delivered, and the holiday's own board holds only the run's orders.
    int delivered = 0;
    if (holidays && holidays->HasData()) {
        delivered = holidays->DeliveredInRun();
    } else if (const RoomTasksHolidayData* room = orders->Data().GetRoomHolidayData(holiday);
               room && PlayTypeMaster::IsHolidaysType()) {
        delivered = CountCompleted(*room);
    }
    if (delivered <= m_Holiday->delivered) return;
    m_Holiday->delivered = delivered;
    m_StepsSinceOrder = 0;
    Meet("Holiday");
    Log::Info("Bot: holiday order {} of {}", delivered, m_Holiday->orders);
    if (delivered < m_Holiday->orders) return;
    m_Holiday->lastOrderDays = (Clock::LocalNow() - m_Start).TotalDays();
    Log::Info("Bot: the holiday's last order after {:.1f} days", *m_Holiday->lastOrderDays);
}

} // namespace qb
