#include "drive/players/bot.hpp"

#include "board/field/gi_master.hpp"
#include "drive/players/board_player.hpp"
#include "economy/energy/energy_currency_controller.hpp"
#include "economy/inventory/inventory_controller.hpp"
#include "economy/levels/xp_currency_controller.hpp"
#include "engine/core/clock.hpp"
#include "framework/startup/start_managers.hpp"
#include "liveops/dailybonus/daily_bonus_controller.hpp"
#include "liveops/dailybonus/daily_bonus_view.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "services/sound/sound_controller.hpp"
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

/// The buttons that lead on, each pressed wherever it shows. The back key is not among them: it leaves the scene.
/// It likes the game and rates it, which ends the prompt, and it buys nothing for money.
constexpr std::array kWaysOn{"PlayButton",
                             "StoreConfirmation/Card/Cancel",
                             "NotificationWindow/Body/No",
                             "RateUsWindow/Body/Ok",
                             "Body/LevelUp",
                             "Deliver",
                             "Accept",
                             "Collect",
                             "CompliteRoom/Continue",
                             "NextRoom",
                             "Close",
                             "InappPurchaseWindow/Back"};

/// Of the play scene; empty on the start screen and while a scene starts.
Ref<TasksHolder> Orders() {
    const auto start = World::Find<SceneStartManager>();
    if (!start || !start->IsStarted()) return nullptr;
    if (const auto board = TasksController::Instance()) return board;
    return TasksMirrorController::Instance();
}

bool HasWindow() { return WindowsController::Instance() && WindowsController::Instance()->HasActiveWindow(); }

bool IsAtBoard(Driver& game) {
    return GIMaster::Field() && Orders() && !HasWindow() && game.CanTap("SwitchSceneButton");
}

std::string Describe(Driver& game) {
    const Value state = game.State();
    return fmt::format("in {}, showing {}", World::SceneName(), WriteJson(state["texts"]));
}

/// Sounds that a player who pays nothing and watches no advertisement is not meant to hear in the story.
const std::map<std::string, std::string, std::less<>> kNotInTheStory{
    {"merge_1", "a merge plays the clip of its result's level, and no merge of the story makes a first level"},
    {"purchase", "it is played for what is bought in the shop, and the bot pays nothing"},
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
    while (m_Delivered < orders && !m_IsStoryOver) {
        if (++m_StepsSinceOrder > kMaxStepsPerOrder) {
            throw Error("stuck after {} orders {}", m_Delivered, Describe(m_Game));
        }
        const DateTime before = Clock::LocalNow();
        const int gestures = m_Hand.Gestures();
        if (m_Chance.Range(0, kStepsPerRestart) == 0) m_Game.Restart();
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
        if (m_Rooms.size() > 1 && m_IdleSeconds >= kPatience) ComeBackLater();
    }
    ReturnToBoard();
    return m_Rooms;
}

bool Bot::Step() {
    if (FollowLesson()) return true;
    if (ClearScreen()) return true;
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
    for (int step = 0; !IsAtBoard(m_Game); ++step) {
        if (step == kMaxStepsToBoard) throw Error("found no way to the board {}", Describe(m_Game));
        if (FollowLesson() || ClearScreen()) continue;
        if (GIMaster::Field() || !m_Hand.TryTap("SwitchSceneButton")) m_Game.Play(kGlance);
    }
}

bool Bot::ClearScreen() {
    if (CollectGift()) return true;
    if (m_Hand.TryTap("TapArea")) {
        m_Game.Skip(kReadingTime);
        return true;
    }
    return std::ranges::any_of(kWaysOn, [this](const char* button) { return m_Hand.TryTap(button); });
}

// The day's gift flies to its counter before the window is closed.
bool Bot::CollectGift() {
    const auto bonus = DailyBonusController::Instance();
    if (!bonus || !bonus->View() || !bonus->View()->IsWindowOpened()) return false;
    m_Game.Play(kGiftSeconds);
    ++m_Rooms.back().gifts;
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

void Bot::ComeBackLater() {
    const DateTime now = Clock::LocalNow();
    const auto hour = std::ranges::upper_bound(kVisitHours, now.Split().hour);
    const int hours = hour == kVisitHours.end() ? 24 + kVisitHours.front() : *hour;
    m_Game.Restart((now.Date() + TimeSpan::FromHours(hours) - now).TotalSeconds());
    ++m_Rooms.back().visits;
    m_IdleSeconds = 0;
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
    if (needs < std::exchange(m_DailyNeeds, needs)) ++m_Rooms.back().dailies;
}

void Bot::NoteDeliveries() {
    if (!Orders()) return;
    const std::vector<RoomTasksData>& rooms = Orders()->Data().RoomDatas;
    int delivered = 0;
    for (const RoomTasksData& room : rooms) delivered += CountCompleted(room);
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
}

} // namespace qb
