#include <zlib.h>

#include "contact/support_mail_controller.hpp"
#include "content/csv/csv_master.hpp"
#include "drive/temp_folder.hpp"
#include "engine/core/run_state.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/text.hpp"
#include "framework/save/little_endian.hpp"
#include "framework/settings.hpp"
#include "safety/visit.hpp"
#include "services/live_ops/live_ops_presenter.hpp"

namespace qb {
namespace {

namespace fs = std::filesystem;

/// Far beyond what the readers take, and deep enough that a reader without a bound would take gigabytes.
constexpr std::size_t kDeep = 100'000;

std::string NestedJson() { return std::string(kDeep, '[') + std::string(kDeep, ']'); }

/// A record file of the same class whose fields are lists in lists; its header is whole, so that only the depth can
/// refuse it.
std::string NestedRecord(std::string_view record) {
    // Past the mark and the checksum, up to the class name's end.
    const std::string_view body = record.substr(8);
    std::string nested(body.substr(0, body.find('\0') + 1));
    // A map of one member, "Deep", holding lists of one.
    nested +=
        "\xA1\x64"
        "Deep";
    nested.append(kDeep, '\x81') += '\x80';
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(nested.data()), nested.size());
    return "QBR1" + LittleEndian::Write(static_cast<std::uint32_t>(checksum)) + nested;
}

/// The file with a member nested beyond the bound, in the form the game reads it in; nothing for a file that the game
/// does not read as JSON or as a record.
std::optional<std::string> Nested(const std::string& bytes) {
    try {
        Value json = ParseJson(bytes);
        constexpr std::string_view kPlace = "in place of the nested member";
        if (json.IsObject()) {
            json.Set("nested", kPlace);
        } else if (json.IsList()) {
            auto list = json.AsList();
            list.emplace_back(kPlace);
            json = Value(std::move(list));
        } else {
            return std::nullopt;
        }
        std::string text = WriteJson(json);
        // With its quotes.
        return text.replace(text.find(kPlace) - 1, kPlace.size() + 2, NestedJson());
    } catch (const Error&) {
    }
    return bytes.starts_with("QBR1") ? std::optional(NestedRecord(bytes)) : std::nullopt;
}

/// What a later game leaves in its data folder once it has met a content host too: its manifest and bundles besides.
const test::Files& ServedFiles() {
    static const test::Files s_Files = [] {
        const TempFolder data;
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        ContentHost host;
        host.Publish();
        host.Serve();
        ComeBackAfterTheLateVisit(data, &host);
        return test::ReadFiles(data);
    }();
    return s_Files;
}

/// Every file of such a game that the game reads as JSON or as a record, each nested so.
std::vector<std::pair<std::string, std::string>> NestedFiles() {
    std::vector<std::pair<std::string, std::string>> nested;
    for (const auto& [name, bytes] : ServedFiles()) {
        if (auto text = Nested(bytes)) nested.emplace_back(name, std::move(*text));
    }
    return nested;
}

} // namespace

/// Each case takes every `kShares`-th file, so that none runs much longer than a minute.
class NestedFileTest : public testing::TestWithParam<std::size_t> {
protected:
    static constexpr std::size_t kShares = 4;
    NestedFileTest() { Log::SetPrintedLevel(LogLevel::Exception); }
};

// Every file of a later game's data folder that is JSON (the preferences, the pending purchases, the manifest and
// whatever else) or a record, in turn, with a member nested far beyond the bound: the next visit reaches the board, and
// the file is set aside as it was, refused for its depth.
TEST_P(NestedFileTest, EachIsSetAsideAndTheGameGoesOn) {
    const auto all = NestedFiles();
    for (const char* file : {"prefs.json", "purchases.json", "ovassetbundlemanifest.json", "Data/GameItems.data"}) {
        ASSERT_TRUE(std::ranges::count(all, file, &decltype(all)::value_type::first)) << file;
    }
    for (std::size_t row = GetParam(); row < all.size(); row += kShares) {
        const auto& [name, bytes] = all[row];
        SCOPED_TRACE(name);
        // What a host left is read only while a host is named; this one is down.
        const bool isLeftByAHost = !LateVisit::PlayedFiles().contains(name);
        std::optional<ContentHost> host;
        if (isLeftByAHost) host.emplace().server.Stop();
        const TempFolder data;
        test::RestoreFiles(data, isLeftByAHost ? ServedFiles() : LateVisit::PlayedFiles());
        data.Write(name, bytes);
        try {
            ComeBackAfterTheLateVisit(data, host ? &*host : nullptr, "nested too deeply");
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        EXPECT_TRUE(data.Read(name + ".damaged") == bytes) << "not set aside";
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, NestedFileTest, testing::Range<std::size_t>(0, 4));

class HostReplyBoundTest : public GameTest {};

// Every host that the settings name answers every request with a reply nested far beyond the bound: each host is asked
// (but the log host, which hears only from a start that is stuck), each reply is refused, and the game reaches the
// board.
TEST_F(HostReplyBoundTest, EveryReplyNestedTooDeeplyIsRefused) {
    for (const char* flag : {"GeneralSave", "GeneralLoad", "ServerSave", "ServerLoad"}) SetFlag(flag, "1");
    test::TestServer server;
    const std::string nested = R"({"status":0,"error":"","data":)" + NestedJson() + "}";
    server.On("/", {nested});
    Settings& settings = options.setup.settings;
    settings.contentHost = server.Url("/content/");
    settings.saveHost = server.Url("/save");
    settings.logHost = server.Url("/log");
    settings.liveOpsUrl = server.Url("/params");
    settings.deviceId = "device";
    for (const char* part :
         {"nested too deeply", "SERVER MANAGER ERROR", "has not given", "error in returning data", "Request is failed",
          "without manifest", "No Manifest", "не могу добавить", "Ошибка отправки"}) {
        AllowError(part);
    }
    EnterBoard();
    SwitchScene();
    // The remote parameters are asked for on demand.
    LiveOpsPresenter::Instance()->UpdateRemoteInfo();
    Play(5);
    for (const char* host : {"/content/", "/save", "/params"}) {
        EXPECT_FALSE(server.Requests(host).empty()) << "nothing was asked of " << host;
    }
    EXPECT_GT(Logged("nested too deeply"), 0);
}

class PrefsBoundTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { ResetRunState(); }
    void Restart() {
        ResetRunState();
        OpenDataFolder(m_Outer.PathOf("player"));
    }

    TempFolder m_Outer;
};

// Nested arrays or objects far beyond the bound, once cost gigabytes and a crash in the writer at every save.
TEST_F(PrefsBoundTest, PreferencesNestedTooDeeplyAreSetAsideAndStartAnew) {
    const std::string nestedObjects = [] {
        std::string text;
        for (std::size_t depth = 0; depth < kDeep; ++depth) text += R"({"a":)";
        return text + "1" + std::string(kDeep, '}');
    }();
    for (const std::string& member : {NestedJson(), nestedObjects}) {
        const std::string text = R"({"count": 4, "deep": )" + member + "}";
        DataFolder().Write("prefs.json", text);
        Restart();
        EXPECT_EQ(Prefs::GetInt("count", 1), 1);
        EXPECT_TRUE(DataFolder().Read("prefs.json.damaged") == text) << "not set aside";
        Prefs::SetInt("count", 2);
        EXPECT_TRUE(Prefs::Save());
        Restart();
        EXPECT_EQ(Prefs::GetInt("count"), 2);
        DataFolder().Remove("prefs.json.damaged");
    }
}

// What takes the file's place while the game runs is set aside at the next save, and the preferences are written anew;
// a full disk keeps the file as it was.
TEST_F(PrefsBoundTest, APreferenceFileThatCannotBeWrittenIsSetAsideAndWrittenAnew) {
    Prefs::SetInt("count", 3);
    ASSERT_TRUE(Prefs::Save());
    {
        const test::FullDisk disk;
        Prefs::SetInt("count", 4);
        EXPECT_FALSE(Prefs::Save());
    }
    EXPECT_FALSE(DataFolder().Exists("prefs.json.damaged"));
    DataFolder().Remove("prefs.json");
    fs::create_directories(DataFolder().PathOf("prefs.json/inside"));
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::is_directory(DataFolder().PathOf("prefs.json.damaged/inside")));
    Restart();
    EXPECT_EQ(Prefs::GetInt("count"), 4);
}

// The caps on texts that come from outside, each far above any real one: a long text is cut, or refused where a part of
// it would be wrong.
TEST(TextCapTest, ALoggedLineIsCutAtItsCap) {
    std::vector<std::string> lines;
    const Object ears;
    Log::OnMessage().Subscribe(&ears, [&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    Log::SetPrintedLevel(LogLevel::Exception);
    std::string address = "http://";
    for (int count = 0; count < 5 << 20; ++count) address += "ж";
    Log::Info("Request is failed by url [{}]!", address);
    Log::Info("{}", std::string(16 << 10, 'a'));
    ASSERT_EQ(lines.size(), 2u);
    const std::string_view line = lines[0];
    EXPECT_LT(line.size(), 17u << 10);
    EXPECT_EQ(line.substr(0, 33), "Request is failed by url [http://");
    // Cut before the character that the cap falls in.
    EXPECT_EQ(line.substr(16381), "ж... (10469412 bytes more)");
    EXPECT_EQ(lines[1].size(), 16u << 10) << "a line at the cap is cut";
}

TEST(TextCapTest, AnAddressBeyondItsCapIsRefused) {
    const std::string longest = "https://" + std::string(2040, 'a');
    for (const char* setting : {"contentHost", "saveHost", "logHost", "liveOpsUrl", "storeUrl", "supportMail"}) {
        SCOPED_TRACE(setting);
        EXPECT_NO_THROW(Settings::FromJson(WriteJson(Value::Members{{setting, longest}})));
        try {
            Settings::FromJson(WriteJson(Value::Members{{setting, longest + "a"}}));
            ADD_FAILURE() << "taken";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(setting));
        }
    }
    EXPECT_THROW(Settings::FromJson(WriteJson(Value::Members{{"sheetUrls", Value::Members{{"Items", longest + "a"}}}})),
                 Error);
}

TEST(TextCapTest, ASheetWithACellBeyondItsCapIsRefusedByItsLine) {
    const std::string longest(16 << 10, 'x');
    for (const std::string& cell : {longest + "x", '"' + longest + "x\"", '"' + longest + "\"\"\""}) {
        const std::string sheet = "Key,English\nshort,Hello\nlong," + cell + "\nafter,Bye\n";
        try {
            CSVMaster::ParseMultiCSV(sheet);
            ADD_FAILURE() << "taken";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "CSV line 3: a cell is longer than 16384 bytes");
        }
    }
    EXPECT_NO_THROW(CSVMaster::ParseMultiCSV("Key,English\nlong," + longest + "\nquoted,\"" + longest + "\"\n"));
}

// A label of megabytes, under the sheet's cap, once cost a gigabyte at every start that read it, offline too.
TEST(ServedCellCapTest, ABundleWithACellBeyondItsCapIsRefusedWhole) {
    Log::SetPrintedLevel(LogLevel::Exception);
    ExpectTheVisitToWithstand(
        {.name = "a served cell of a megabyte",
         .served = LaterGameAttack::Served{
             "QB Balance - Items",
             [](std::string text) { return text.insert(text.find(',', text.size() / 2), std::string(1 << 20, 'x')); },
             test::ServerReply::Fault::None, "a cell is longer than"}});
}

class LetterCapTest : public GameTest {};

// A letter of megabytes once took gigabytes to show: its title and text are shown up to their caps, whole characters.
TEST_F(LetterCapTest, ALettersTitleAndTextAreShownUpToTheirCaps) {
    test::TestServer server;
    options.setup.settings.saveHost = server.Url();
    options.setup.settings.deviceId = "device";
    server.On("/api/data/get", {R"({"status":0,"error":"","data":{"user_id":"u-7","player_id":"p-7"}})"});
    const std::string title = "Ё" + std::string(300, 't');
    std::string body(999, 'b');
    for (int count = 0; count < 6 << 20; ++count) body += "ж";
    const Value letter = Value::Members{{"m_id", "long"}, {"m_Title", title}, {"m_Body", body}};
    server.On(
        "/api/mail",
        {WriteJson(Value::Members{{"status", "0"}, {"data", Value::Members{{"m_Letters", Value::List{letter}}}}})});
    server.On("/api/mail/seen", {R"({"status":0})"});
    AllowError("Request is failed by url");
    EnterRoom();
    WaitUntil([] { return SupportMailController::Instance()->Data().idCreated; }, "the identity");
    Restart();
    EnterRoom();
    WaitUntil([this] { return CanTap("SupportMail/Button"); }, "the mail button");
    Tap("SupportMail/Button");
    Play(1);
    const auto text = [this](std::string_view name) {
        return FindNode(fmt::format("SupportMailWindow/Body/Letter/{}", name))->GetComponent<Text>()->text;
    };
    EXPECT_EQ(text("Title"), "Ё" + std::string(199, 't'));
    EXPECT_TRUE(text("Text") == std::string(999, 'b') + body.substr(999, 1001 * 2)) << text("Text").size() << " bytes";
    EXPECT_TRUE(Shows(std::string(999, 'b')));
}

} // namespace qb
