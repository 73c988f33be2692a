/*
 * Makes the late save at most once in a run of the program and gives each LateGame a copy. The
 * first LateGame calls Save, which, unless a kept save is there, lets the bot play, fills the
 * board, starts the timers and writes the date last. The other methods drive the game by its
 * buttons and cells, and wait after a change of scene until the new one can be used.
 */
#include "measurements/late_game.hpp"

#include "board/field/gi_master.hpp"
#include "board/sheets/item_text.hpp"
#include "drive/board_hand.hpp"
#include "drive/players/bot.hpp"
#include "engine/core/parse.hpp"
#include "measurements/table.hpp"
#include "ui/windows/change_screen_roll.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSwitchButton = "SwitchSceneButton";
// These cells must agree with kBoard: its last row is y = 0, where x = 2 and x = 6 both hold
// Tools1, and its first is y = 5, where x = 3 holds Tesla1.
constexpr Point kPairFrom{2, 0}, kPairTo{6, 0}, kBoosterCell{3, 5};
constexpr std::array kPairs{"Tools1", "Tree3", "Tea4", "Cleaning2", "Paint5", "Coin2", "Books6"};

/// The top row first.
constexpr std::array kBoard{
    "Beehive3,Beehive2,Beehive1,Tesla1,Chest2,Toolbox3,Washtub3,Barrow3,Basket3,Paintbox3",
    "Light3,Light4,Light5,Light6,Caddy3,SewingBox3,Mailbox3,Seedbox3,Stall1,PigBank2",
    "Tea2{#Bubble|Time:90000},Tools4{#Bubble|Time:90000},Pots3{#Bubble|Time:90000},Tools7,Tools8,Cleaning5,Cleaning7,"
    "Tree6,Tree8,Hourglass1",
    "Baking5,Baking7,Paint6,Paint7,Tea6,Tea7,Cloth4,Cloth6,Books5,Books8",
    "Pots5,Pots5,Pots8,Coin4,Gems2,Energy3,XpStar4,Joker1,Rewind1,Duplicate1",
    "Tree4{#Locked|Price:6},Baking3{#Locked|Price:4},Tools1,Cloth2,Books2,Baking2,Tools1,Paint3,"
    "Tea3{#Locked|BlockVisible:1|Price:4},Cloth3{#Locked|BlockVisible:1|Price:4}",
};

// Empty unless KeepSaveIn was called. Save reads it once, for the first LateGame, so a later
// change has no effect.
fs::path g_KeptSave;

void Put(std::string_view text, Point cell) {
    if (const Ref<GameItem> old = GIMaster::GetItemAt(cell)) GIMaster::Field()->RemoveItem(old);
    GIMaster::Field()->CreateItem(ParsingExtentions::ParseGIData(text)->CopyAt(cell));
}

void FillBoard() {
    // With six rows the first gets y = 5 and the last y = 0. Chest2, the fifth item of the first
    // row, so lands on {4, 5}, which is kChestCell. Rows are split at commas, so an item's text
    // here must not contain one.
    int y = std::ssize(kBoard);
    for (const std::string_view row : kBoard) {
        Point cell{0, --y};
        for (const std::string_view text : SplitTrimmed(row, ',')) {
            Put(text, cell);
            ++cell.x;
        }
    }
    if (!GIMaster::Field()->IsFull()) throw Error("the board is not full");
}

/// The producers of the top row are used up, the booster is switched on and the chest is being opened.
void StartTimers(Driver& game) {
    constexpr Point kChestCell = LateGame::kChestCell;
    // Starts to the right of the chest, at {5, 5}, and ends at the first cell without an item.
    // Each producer is laid anew under its own key, with an amount of 0.
    for (Point cell{kChestCell.x + 1, kChestCell.y}; GIMaster::GetItemAt(cell); ++cell.x) {
        Put(GIMaster::GetItemAt(cell)->Key().ToString() + "{#ClickSpawn|DropQueue:[Tools1]|Amount:0}", cell);
    }
    for (const auto& [cell, button] : {std::pair{kChestCell, "Chest/Button"}, {kBoosterCell, "Tesla/Button"}}) {
        BoardHand::TapCell(game, cell);
        game.Play(0.5);
        game.Tap(button);
        game.Play(1);
    }
}

void PlayToTheEnd(const fs::path& folder) {
    Driver game;
    game.options.setup.dataFolder = folder;
    Bot(game).Play(g_IsSmokeRun ? 1 : std::numeric_limits<int>::max());
    FillBoard();
    StartTimers(game);
    game.Quit();
    // Comes last, for Save takes this file as the sign that the folder is filled. It is also the
    // time at which each LateGame begins, one second after this play has ended.
    game.Data().Write("Date", game.now.AddSeconds(1).ToString());
}

const fs::path& Save() {
    static const TempFolder temporary;
    static const fs::path folder = g_KeptSave.empty() ? temporary.Root() : g_KeptSave;
    if (!exists(folder / "Date")) PlayToTheEnd(folder);
    return folder;
}

} // namespace

LateGame::LateGame() {
    fs::copy(Save(), Data().Root(), fs::copy_options::recursive);
    now = DateTime::Parse(*Data().Read("Date"));
}

void LateGame::KeepSaveIn(fs::path folder) { g_KeptSave = std::move(folder); }

void LateGame::EnterRoom() {
    WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
    Tap("PlayButton");
    WaitForScene("Meta");
    CloseWindows();
}

void LateGame::SwitchScene() {
    // Read before the tap, which changes it. Meta is the room and Core the board.
    const std::string other = World::SceneName() == "Meta" ? "Core" : "Meta";
    Tap(kSwitchButton);
    WaitForScene(other);
}

void LateGame::EnterBoard() {
    EnterRoom();
    SwitchScene();
}

void LateGame::CloseWindows() {
    // The condition itself does the work: whenever it is asked it hides the active window, and it
    // holds only once there is none.
    WaitUntil(
        [] {
            const Ref<Window> window = WindowsController::Instance()->ActiveWindow();
            if (window) window->Hide();
            return !window;
        },
        "the windows to close");
    Play(0.4);
}

void LateGame::WaitForScene(std::string_view scene) {
    WaitScene(scene);
    // A window that opens by itself, as the gift of the day does, may cover the button.
    WaitUntil(
        [this] {
            // A window counts only when the curtain is no longer drawn, or one that opens behind
            // it would end the wait too early.
            return CanTap(kSwitchButton) ||
                   (!ChangeScreenRoll::IsDrawn() && WindowsController::Instance()->ActiveWindow());
        },
        "the curtain to rise");
}

void LateGame::LayPair() {
    // Goes round the seven keys, so the first and the eighth call both lay Tools1. Put removes
    // what the last merge left on the cells.
    const char* key = kPairs[m_Pairs++ % kPairs.size()];
    Put(key, kPairFrom);
    Put(key, kPairTo);
}

void LateGame::MergePair() {
    const GIKey before = GIMaster::GetItemAt(kPairTo)->Key();
    BoardHand::DragCell(*this, kPairFrom, kPairTo);
    const Ref<GameItem> result = GIMaster::GetItemAt(kPairTo);
    // An unchanged key means that the drag did not merge, even if an item lies there. Throwing
    // keeps such a drag from being counted as the cost of a merge.
    if (!result || result->Key() == before) throw Error("a pair of {} did not merge", before.ToString());
}

void LateGame::CheckHealth() const {
    for (const LogLevel level : {LogLevel::Exception, LogLevel::Error}) {
        if (const auto messages = Unexpected(level); !messages.empty()) throw Error("in the log: {}", messages[0]);
    }
}

} // namespace qb
