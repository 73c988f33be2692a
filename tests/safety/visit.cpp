/*
 * Plays scripted games on a data folder and hands back the files they leave, so that other tests
 * can begin from a game already played. A short first visit has its own board and order, while a
 * long later game is played once in a process or read from a kept folder. The date on which the
 * later game ended is shared in a variable that each new LateVisit reads, so the played files have
 * to be fetched before a visit that goes on from them is made. A content host can publish changed
 * sheets and serve them, and the last checks compare what the player owns after a harmed start
 * with what an unharmed start shows.
 */
#include "safety/visit.hpp"

#include <cstdlib>

#include "board/field/gi_master.hpp"
#include "board/field/play_type_master.hpp"
#include "board/sheets/item_text.hpp"
#include "drive/board_hand.hpp"
#include "drive/players/bot.hpp"
#include "economy/currency/hard_currency_controller.hpp"
#include "economy/currency/soft_currency_controller.hpp"
#include "engine/core/parse.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/process.hpp"
#include "liveops/battle_pass/battle_pass_controller.hpp"
#include "liveops/battle_pass/battle_pass_data_manager.hpp"
#include "liveops/daily/daily_data_controller.hpp"
#include "liveops/dailybonus/daily_bonus_data.hpp"
#include "liveops/holidays/holiday_window.hpp"
#include "liveops/holidays/holidays_controller.hpp"
#include "mechanics/pocket/pocket_controller.hpp"
#include "mechanics/pocket/pocket_mirror_controller.hpp"
#include "meta/orders/tasks_controller.hpp"
#include "shop/boxes/shop_boxes_controller.hpp"

namespace qb {

// The cells that PlayFirstVisit drags and taps are places in this one row: 0 and 1 are the two
// Tools1, 3 is Tea3, 4 is Tea4 and 5 is Toolbox1. Changing the row means changing those steps too.
Visit::Visit(const Folder& data) {
    options.setup.dataFolder = data.Root();
    SetOrders("0,room0/task2,Table,,,,,,Coin2,XpStar1,,Tools2,2,,,,\n");
    BoardHand::SetBoard(*this, {"Tools1,Tools1,Tools2,Tea3,Tea4,Toolbox1"});
}

// Calls afterStep twice for each of the ten steps, before and after the game loses and regains
// focus, and once more after the quit: 21 calls in all. A check passed in must therefore hold on
// the board, in the room, between them and with the game closed.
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

// The condition also acts: each time it is asked it taps away a dialog or the look chooser, then
// tests for the room. The scene's name is needed beside the button, as the board has a
// SwitchSceneButton as well.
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

// The visit is a temporary, so it is gone by the end of its line, and the folder is read only
// after the game has quit and been destroyed.
test::Files Visit::PlayedFiles() {
    const TempFolder data;
    Visit(data).PlayFirstVisit();
    return test::ReadFiles(data);
}

} // namespace qb

namespace qb {

namespace {

constexpr std::string_view kConfirmPurchase = "StoreConfirmation/Card/Buy";
constexpr const char* kCoinsChest = "Boxes/Lots/Lot1/Buy";
constexpr const char* kCrystalsPack = "Hard/Lots/Lot1/Buy";
constexpr std::string_view kCloseShop = "ShopWindow/Frame/Close";
constexpr std::string_view kHolidayButton = "HolidayButton/Button";
// Empty until PlayedFiles or KeepPlayedFiles has obtained a later game; from then on, the date at
// which that game ended.
std::optional<DateTime> g_LateVisitEnd;

/// An item on the first free cell of the board, as if the player had merged it there.
void PutOnFreeCell(const GIKey& key) {
    // The free cells are asked for anew on each call, so items put down one after another take
    // different cells. On a full board the access throws, and the scenario stops there.
    const Point cell = GIMaster::Field()->GetAllEmptyPoint().at(0);
    GIMaster::Field()->CreateItem(ParsingExtentions::ParseGIData(key.ToString())->CopyAt(cell));
}

/// Waits, in long frames, for a button to come and stay, passing over the questions that a start may ask.
void TapWhenOffered(Driver& game, std::string_view name) {
    // The button must be there in two checks running, a second apart, as one absence sets the
    // count back to 0. Seen at second 3, gone at 4, seen at 5 and 6, it is tapped after 6. When
    // patience runs out the tap is tried all the same, which leaves a missing button to Tap.
    for (int second = 0, offered = 0; second < Driver::kPatienceSeconds && offered < 2; ++second) {
        game.Skip(1);
        for (const char* aside : {"NotificationWindow/Body/No", "RateUsWindow/Close"}) {
            if (game.CanTap(aside)) game.Tap(aside);
        }
        offered = game.CanTap(name) ? offered + 1 : 0;
    }
    game.Tap(name);
}

} // namespace

// Made before the later game has been obtained, a visit begins at the fixed date; made afterwards,
// it begins where that game ended. Code that restores PlayedFiles into a folder must do so before
// making the visit, or the clock would not match the records.
LateVisit::LateVisit(const Folder& data) {
    options.setup.dataFolder = data.Root();
    // In the Christmas season, so that the holiday runs beside the festival.
    now = g_LateVisitEnd.value_or(DateTime::From({2025, 12, 18, 12}));
}

// Leaves work half done on purpose for BuyAndComeBack, which delivers the daily order and the
// holiday's second order from the items put on the boards here. It ends with a quit, so the data
// folder can be read straight after.
void LateVisit::PlayThrough() {
    Bot(*this).Play(20);
    // A fixed balance, so that the purchases below do not depend on what the bot happened to earn.
    SoftCurrencyController::Instance()->SetValue(5000);
    Tap("ShopButton");
    BuyInShop("Box", kCoinsChest);
    BuyInShop("Purchase", kCrystalsPack);
    CloseShop();
    Bot(*this).ReturnToBoard();
    // The items of the easy daily order, which stays open until the next half day.
    for (const Objective& objective : TasksController::Instance()->DailyBoxes()->front()->Objectives) {
        // An objective that requires three of an item gets three separate items, each on a cell of
        // its own.
        for (int item = 0; item < objective.Required(); ++item) PutOnFreeCell(objective.ItemKey());
    }
    // The holiday, begun by its window: two of its pieces merged for the first order, and the item of the second.
    SwitchScene();
    Tap(kHolidayButton);
    WaitUntil([] { return HolidaysController::Instance()->Window()->FullVisible(); }, "the holiday window");
    Tap("Start/Open");
    WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
    // The holiday's room may open with its dialog or without, so either button ends this wait, and
    // the dialog is skipped only if it is there.
    WaitUntil([this] { return CanTap("SkipDialog") || CanTap("SwitchSceneButton"); }, "the holiday's room");
    if (CanTap("SkipDialog")) Tap("SkipDialog");
    WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the introduction to end");
    SwitchScene();
    // At least two of these pieces must be on the holiday's board, or the access to the second
    // throws.
    const GameItemList pieces = GIMaster::Field()->FindItems(GIKey{2, "Yule"});
    BoardHand::DragCell(*this, pieces.at(0)->Coordinates(), pieces.at(1)->Coordinates());
    Play(1);
    // Put down before the first delivery, while the holiday's board is still open, since a cell
    // can be filled only where there is a field.
    PutOnFreeCell(GIKey{4, "Yule"});
    DeliverFirstReady();
    TapWhenOffered(*this, kHolidayButton);
    WaitUntil([] { return PlayTypeMaster::IsStoryType(); }, "the story");
    Quit();
}

// Needs an order whose items are already on the board, and ends in the room. Each button has to
// stay for two seconds before it is tapped, so one that shows for a moment while windows change is
// not taken.
void LateVisit::DeliverFirstReady() {
    TapWhenOffered(*this, "OrdersButton");
    TapWhenOffered(*this, "Deliver");
    TapWhenOffered(*this, "Accept");
    TapWhenOffered(*this, "Collect");
    // The dialogs that a delivery starts, until the room is the player's again.
    WaitUntil(
        [this] {
            // A tap may bring up the next dialog, so the dialog is looked for again after it; the
            // wait ends only when none is left and the room's button answers.
            if (CanTap("SkipDialog")) Tap("SkipDialog");
            return !CanTap("SkipDialog") && CanTap("SwitchSceneButton");
        },
        "the room after the delivery");
}

void LateVisit::BuyInShop(std::string_view page, const char* listing) {
    // The shop opens on the page that it showed last.
    for (const char* arrow : {"ShopWindow/Frame/Previous", "ShopWindow/Frame/Next"}) {
        // The first pass goes left until the page is found, the arrow gives out or four taps are
        // spent; the second goes right from there. If the page is found in the first pass, the
        // second taps nothing.
        for (int turn = 0; turn < 4 && State()["shop"]["page"].AsText() != page && CanTap(arrow); ++turn) {
            Tap(arrow);
            Play(1);
        }
    }
    Reveal(listing);
    Tap(listing);
    Play(1);
    // Without a confirmation card the tap on the listing was the whole purchase. The shop stays
    // open in either case, and closing it is left to the caller.
    if (!CanTap(kConfirmPurchase)) return;
    // A purchase for money is thanked for in a window of its own, which may give way to the shop again.
    Tap(kConfirmPurchase);
    TapWhenOffered(*this, "InappPurchaseWindow/Back");
    WaitGone("InappPurchaseWindow");
    Play(1);
}

void LateVisit::CloseShop() {
    // The shop may already have closed by itself, so the tap depends on the button, but the wait
    // is made regardless.
    if (CanTap(kCloseShop)) Tap(kCloseShop);
    WaitGone("ShopWindow");
}

void LateVisit::EnterBoard() {
    Start();
    Bot(*this).ReturnToBoard();
}

// Starts from the files that PlayThrough left and calls afterStep nine times, the last after a
// return on the next day. Unlike PlayFirstVisit it makes no call after a quit, so a check here
// always finds a running game.
void LateVisit::BuyAndComeBack(const std::function<void()>& afterStep) {
    const auto buy = [this](std::string_view page, const char* listing) {
        Tap("ShopButton");
        BuyInShop(page, listing);
        CloseShop();
    };
    EnterBoard();
    afterStep();
    buy("Box", kCoinsChest);
    afterStep();
    buy("Purchase", kCrystalsPack);
    afterStep();
    buy("Box", "Boxes/Lots/Lot4/Buy");
    afterStep();
    // The daily orders come first among the orders.
    TapWhenOffered(*this, "OrdersButton");
    TapWhenOffered(*this, "Deliver");
    Play(1);
    afterStep();
    // A level of the prize track, from the room.
    SwitchScene();
    Tap("RightColumn/PassButton");
    WaitUntil([this] { return CanTap("WindowBattlePass/Body/Buy/Button"); }, "the prize track");
    Tap("WindowBattlePass/Body/Buy/Button");
    Play(4);
    Tap("WindowBattlePass/Close");
    WaitGone("WindowBattlePass");
    afterStep();
    // To the holiday's board, and its second order, which reaches its first milestone that pays in the holiday's room.
    Tap(kHolidayButton);
    WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && HolidaysController::Instance(); }, "the holiday");
    WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the holiday's room");
    SwitchScene();
    afterStep();
    DeliverFirstReady();
    // The delivery returns once the room answers, which may be before the milestone is marked as
    // taken, so the mark itself is waited for.
    WaitUntil([] { return HolidaysController::Instance()->Data().mileStoneTaking.at(0).wastaking; },
              "the first milestone to pay");
    Play(1);
    afterStep();
    Quit();
    // Moved between the quit and the new start, so that the game meets the new day as it loads.
    now = now.AddDays(1);
    EnterBoard();
    afterStep();
    Quit();
}

// Has to begin on the board, whose name is kept to tell when it has been left, as its button alone
// would end the wait at once. Calls look in the room first and on the board second, and ends on
// the board.
void LateVisit::LookFromTheRoomAndTheBoard(const std::function<void()>& look) {
    const std::string board = World::SceneName();
    Tap("SwitchSceneButton");
    WaitUntil(
        [&] { return World::SceneName() != board && (CanTap("SwitchSceneButton") || !State()["window"].IsNull()); },
        "the room");
    Play(1);
    look();
    Bot(*this).ReturnToBoard();
    Play(1);
    look();
}

// Has to be called on the board: the first figures come from the board's state, and then it goes
// to the room for the rest and stays there. The members are added in a fixed order, so two results
// can be compared as JSON text.
Value LateVisit::Belongings() {
    Value::Members belongings;
    const Value board = State();
    for (const char* figure : {"soft", "hard", "energy", "xp", "level", "pocket"}) {
        belongings.emplace_back(figure, board[figure]);
    }
    const auto& tiles = board["board"].AsList();
    belongings.emplace_back("items on the board",
                            std::ranges::count_if(tiles, [](const Value& tile) { return !tile["key"].IsNull(); }));
    // Each daily order's count of items taken, of the sets kept.
    Value::List dailies;
    // With no record the list is left empty but still added, so that a loss shows as a difference
    // in the comparison.
    if (const auto record = World::Find<DailyDataController>(); record && record->HasData()) {
        for (const DailyContainer& set : record->Data().LastDailies) {
            for (const auto& task : set.All()) dailies.push_back(fmt::format("{} {}", task->Name(), task->Collect()));
        }
    }
    belongings.emplace_back("dailies", std::move(dailies));
    Value::List boxes;
    for (const auto& box : ShopBoxesController::Instance()->Boxes()) boxes.push_back(box->Data().PurchasesCount);
    belongings.emplace_back("boxes bought", std::move(boxes));

    SwitchScene();
    const Value room = State();
    belongings.emplace_back("gift of the day", room["bonus"]["day"]);
    belongings.emplace_back("pass levels taken", room["pass"]["taken"]);
    belongings.emplace_back("holiday orders", room["holiday"]["delivered"]);
    belongings.emplace_back("holiday milestones", room["holiday"]["milestones"]);
    return Value(std::move(belongings));
}

// Reads the controllers directly and changes no scene, so it can be called after any step. A
// figure whose controller is absent is left out and not given as 0, so a caller must tell a
// missing key from a lost balance.
std::map<std::string, int> LateVisit::Figures() {
    std::map<std::string, int> figures;
    if (const auto soft = SoftCurrencyController::Instance()) figures["soft"] = soft->Value();
    if (const auto hard = HardCurrencyController::Instance()) figures["hard"] = hard->Value();
    const auto pocket = [&](const PocketHolder& holder) {
        if (!holder.HasData()) return;
        for (const PlayType type : {PlayType::story, PlayType::holiday}) {
            figures[fmt::format("pocket {}", EnumName(type))] = static_cast<int>(holder.GetQueue(type).size());
        }
    };
    if (const auto board = PocketController::Instance()) pocket(*board);
    if (const auto room = PocketMirrorController::Instance()) pocket(*room);
    if (const auto boxes = ShopBoxesController::Instance()) {
        for (const auto& box : boxes->Boxes())
            figures[fmt::format("box {}", box->Config().id)] = box->Data().PurchasesCount;
    }
    if (const auto dailies = World::Find<DailyDataController>(); dailies && dailies->HasData()) {
        int taken = 0;
        for (const DailyContainer& set : dailies->Data().LastDailies) {
            for (const auto& task : set.All()) taken += task->Collect();
        }
        figures["daily items"] = taken;
    }
    if (const auto pass = BattlePassController::Instance(); pass && pass->GetDataManager()) {
        figures["pass"] = pass->GetDataManager()->GetLastCompletedLevel();
    }
    if (const auto holiday = HolidaysController::Instance(); holiday && holiday->HasData()) {
        figures["milestones"] = static_cast<int>(
            std::ranges::count_if(holiday->Data().mileStoneTaking, &Holiday::MileStoneItem::wastaking));
    }
    if (const auto bonus = DailyBonusDataController::Instance(); bonus && bonus->HasData()) {
        figures["gift"] = bonus->Data().m_CurrentContainerIndex;
    }
    return figures;
}

// An empty sheet name publishes the content unchanged and never calls change, which suits a case
// whose only fault is in how the bundle is served.
std::string ContentHost::Publish(const std::string& sheet, const std::function<std::string(std::string)>& change) {
    return Publish([&](ContentOverlay& published) {
        if (!sheet.empty()) published.Replace("balance", sheet, change(published.Read("balance", sheet)));
    });
}

// The overlay lasts only for this call; what is served later is what the script wrote to the site
// folder. A failed script marks the test as failed but does not stop it.
std::string ContentHost::Publish(const std::function<void(ContentOverlay&)>& edit) {
    ContentOverlay published;
    edit(published);
    const std::string command = fmt::format("'{}/tools/publish_bundles.py' '{}' '{}' --app-version {}", SOURCE_DIR,
                                            published.BundlesFolder().string(), m_Site.Root().string(), kVersion);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return published.BundleBytes("balance");
}

// With a fault, every request gets the same 1000 spaces and that fault, whatever the site holds.
// Otherwise the file is read at each request, so a later Publish is served without another call.
// The handler keeps a pointer to this host, which must neither move nor go while the server runs.
void ContentHost::Serve(test::ServerReply::Fault fault) {
    server.Handle("/", [this, fault](const test::ServerRequest& request) {
        if (fault != test::ServerReply::Fault::None) return test::ServerReply{std::string(1000, ' '), 200, fault};
        const auto file = m_Site.Read(request.path);
        return file ? test::ServerReply{*file} : test::ServerReply{"", 404};
    });
}

// The same version goes to the settings, to the version resource and, in Publish, to the script,
// so the three have to change together.
void ContentHost::Offer(GameTest& visit) const {
    visit.options.setup.settings.contentHost = server.Url("/");
    visit.options.setup.settings.appVersion = kVersion;
    visit.SetResource("Misc/VersionConfig", fmt::format("<VersionConfig version='{}'/>", kVersion));
}

std::string WithCellAdded(std::string text, std::size_t line) {
    // The cells of a line, a comma in quotes being part of its cell.
    const auto cells = [](std::string_view row) {
        std::size_t count = 1;
        bool quoted = false;
        for (const char c : row) {
            // A doubled quote inside a cell flips this twice and so leaves it as it was.
            if (c == '"') quoted = !quoted;
            count += c == ',' && !quoted;
        }
        return count;
    };
    std::vector<std::string_view> rows;
    // The bound includes the size, so a text that ends in a line break gives a last, empty row,
    // and line numbers match the breaks.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        rows.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    std::size_t widest = 0;
    for (const std::string_view row : rows) widest = std::max(widest, cells(row));
    // Rows may end before the columns that the sheet has gained last: the row grows one cell past the widest line.
    const std::string_view row = rows.at(line - 1);
    std::string more;
    // With a widest line of 5 cells and a row of 3, this adds three cells and the row ends with 6.
    // The widest row itself gains one.
    for (std::size_t cell = cells(row); cell <= widest; ++cell) more += ",1";
    // The row is a view into the text, so its place is worked out before the insertion. The cells
    // go in ahead of a carriage return, which keeps the line ending whole.
    const auto at = static_cast<std::size_t>(row.data() - text.data()) + row.size() - (row.ends_with('\r') ? 1 : 0);
    return text.insert(at, more);
}

// Both the host and the logged text are optional: only with a host are the errors of a bad
// download allowed, and only with a text is the log searched. The data folder is used in place, so
// a second call on it meets what the first one saved.
Value ComeBackAfterTheLateVisit(const Folder& data, const ContentHost* host, const std::string& logged) {
    LateVisit visit(data);
    visit.now = visit.now.AddSeconds(3600);
    if (host) {
        host->Offer(visit);
        for (const char* part : {"is refused whole", "is damaged, and is set aside", "has not given",
                                 "SERVER MANAGER ERROR", "while downloading", "without manifest", "No Manifest"}) {
            visit.AllowError(part);
        }
    }
    const double start = Process::RealSeconds();
    visit.Start();
    visit.WaitUntil([&visit] { return visit.CanTap("PlayButton"); }, "the play button", 30);
    // Measured by the real clock, so that a start held up by the host is noticed.
    EXPECT_LT(Process::RealSeconds() - start, 30) << "Play shows late";
    Bot(visit).ReturnToBoard();
    Value belongings = visit.Belongings();
    visit.Quit();
    EXPECT_THAT(visit.Unexpected(LogLevel::Exception), testing::IsEmpty());
    if (!logged.empty()) {
        EXPECT_GT(visit.Logged(logged), 0) << "the log does not say " << logged;
    }
    return belongings;
}

void ExpectTheVisitToWithstand(const LaterGameAttack& attack) {
    SCOPED_TRACE(attack.name);
    // Played once, at the first call, and kept for every later row. It lies outside the try block,
    // so a failure here ends the test instead of being noted as one row's failure.
    static const Value s_Unharmed = [] {
        const TempFolder data;
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        return ComeBackAfterTheLateVisit(data);
    }();
    ASSERT_FALSE(s_Unharmed["soft"].IsNull()) << "the room has no balances";
    const auto expectUnharmed = [](const Value& belongings) {
        EXPECT_EQ(WriteJson(belongings, JsonStyle::Indented), WriteJson(s_Unharmed, JsonStyle::Indented));
    };
    try {
        const TempFolder data;
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        attack.make(data);
        std::optional<ContentHost> host;
        if (attack.served) {
            host.emplace();
            host->Publish(attack.served->sheet, attack.served->change);
            host->Serve(attack.served->fault);
        }
        // The served part is read only when a host was made from it, so a row that harms just the
        // files passes no host and no text.
        expectUnharmed(ComeBackAfterTheLateVisit(data, host ? &*host : nullptr, host ? attack.served->logged : ""));
        attack.check(data);
        if (host) {
            EXPECT_FALSE(data.Exists("Bundles/balance")) << "the bad bundle is cached";
            // The same folder is started again with nothing to download from, which shows that the
            // first start left nothing harmful behind. Both starts are an hour after the later
            // game, so one set of belongings serves for both.
            host->server.Stop();
            SCOPED_TRACE("the next start, with the host down");
            expectUnharmed(ComeBackAfterTheLateVisit(data, &*host));
        }
    } catch (const std::exception& failure) {
        // The next row is a visit of its own.
        ADD_FAILURE() << failure.what();
    }
}

namespace {

/// Where a run of the suite keeps the later game: its data folder, and the date of its quit, in ticks.
struct KeptLaterGame {
    std::filesystem::path data, end;
};

std::optional<KeptLaterGame> KeptLaterGameFolder() {
    const char* folder = std::getenv("QUILLBROOK_LATER_GAME");
    // A variable set to nothing counts as unset, so that no paths are formed from an empty name.
    if (!folder || !*folder) return std::nullopt;
    return KeptLaterGame{std::filesystem::path(folder) / "data", std::filesystem::path(folder) / "end"};
}

test::Files PlayLaterGame() {
    const TempFolder data;
    LateVisit visit(data);
    visit.PlayThrough();
    g_LateVisitEnd = visit.now;
    return test::ReadFiles(data);
}

} // namespace

// The files are obtained once in a process, and the date is set along with them. The kept game is
// used only if its date can be read; otherwise the game is played here, which takes far longer but
// gives the caller the same kind of result.
const test::Files& LateVisit::PlayedFiles() {
    static const test::Files s_Files = [] {
        const auto kept = KeptLaterGameFolder();
        if (const auto end = kept ? FileSystem::Read(kept->end) : std::nullopt) {
            g_LateVisitEnd = DateTime::FromTicks(ParseInteger(*end));
            return test::ReadFiles(Folder(kept->data));
        }
        return PlayLaterGame();
    }();
    return s_Files;
}

void LateVisit::KeepPlayedFiles() {
    const auto kept = KeptLaterGameFolder();
    if (!kept) throw Error("QUILLBROOK_LATER_GAME names no folder to keep the later game in");
    // Removes the whole folder that the variable names, with everything in it, so it must hold
    // nothing else. The old date goes too, and until the new one is written PlayedFiles plays the
    // game itself.
    std::filesystem::remove_all(kept->data.parent_path());
    test::RestoreFiles(Folder(kept->data), PlayLaterGame());
    // Last, so that a folder with a date holds the whole game.
    FileSystem::Replace({{kept->end, std::to_string(g_LateVisitEnd->Ticks())}});
}

} // namespace qb
