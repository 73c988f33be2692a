#include "drive/players/bot.hpp"
#include "framework/save/save_encoders.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "safety/visit.hpp"
#include "support/test_server.hpp"

namespace qb {
namespace {

constexpr const char* kGet = "/api/data/get";
constexpr const char* kSet = "/api/data/set";

test::ServerReply Reply(const std::string& save) {
    return {WriteJson(Value::Members{{"status", 0}, {"error", {}}, {"data", Value::Members{{"data", save}}}})};
}

/// The value with each date to the second, as the whole save keeps it.
Value ToTheSecond(const Value& value) {
    constexpr std::int64_t kTicksASecond = 10'000'000;
    if (value.IsList()) {
        Value::List items;
        for (const Value& item : value.AsList()) items.push_back(ToTheSecond(item));
        return items;
    }
    if (!value.IsObject()) return value;
    Value::Members members;
    for (const auto& [name, member] : value.AsObject()) {
        const bool isDate = name == "parsed" && member.IsInteger();
        members.emplace_back(name, isDate ? Value(member.AsInteger() / kTicksASecond) : ToTheSecond(member));
    }
    return members;
}

/// Every record file of a data folder, by its name: its class, and its fields, less those that only tell whether and
/// by which version it was saved. Read from the bytes, as no record is made outside a run.
std::map<std::string, std::string> RecordsIn(const test::Files& files) {
    constexpr std::size_t kHeader = 8;
    std::map<std::string, std::string> records;
    for (const auto& [path, bytes] : files) {
        if (!path.starts_with("Data/") || !path.ends_with(".data")) continue;
        const std::string_view body = std::string_view(bytes).substr(kHeader);
        const std::size_t end = body.find('\0');
        Value::Members fields = ParseCbor(body.substr(end + 1)).AsObject();
        std::erase_if(fields, [](const auto& field) {
            return field.first == "HasChanges" || field.first == "SavedVersion" || field.first == "hasChanges" ||
                   field.first == "savedVersion";
        });
        records[path] = fmt::format("{} {}", body.substr(0, end), WriteJson(ToTheSecond(std::move(fields))));
    }
    return records;
}

/// A visit with every switch of the save server on, so that each full save writes the whole save and uploads it.
void SwitchEverythingOn(GameTest& visit, const test::TestServer& server) {
    for (const char* flag : {"GeneralSave", "GeneralLoad", "ServerSave", "ServerLoad"}) visit.SetFlag(flag, "1");
    visit.options.setup.settings.saveHost = server.Url();
    visit.AllowError("Request is failed by url");
    visit.AllowError("не могу добавить user properties");
}

/// Through the room and the board, and back to the room, then a full save and its upload. The visit is killed then,
/// so that its record files hold what went up.
void VisitBothScenes(LateVisit& visit, const test::TestServer& server) {
    visit.EnterBoard();
    visit.Tap("SwitchSceneButton");
    visit.WaitUntil([&] { return visit.CanTap("SwitchSceneButton") || !visit.State()["window"].IsNull(); }, "the room");
    Bot(visit).ReturnToBoard();
    const std::size_t uploads = server.Requests(kSet).size();
    MiniGameMaster::ForceSave(true, true);
    visit.WaitUntil([&] { return server.Requests(kSet).size() > uploads; }, "the upload");
    visit.Kill();
}

std::string ClassOf(const std::string& record) { return record.substr(0, record.find(' ')); }

// The later game goes up to the save server and comes back on a new device whose player chooses it. Every record that
// the later game keeps is then there, of its own class, none made anew; each that a visit leaves as it was (as a twin
// of the later game that stayed on its device shows) holds what it held; and at the start after, nothing is set aside.
TEST(LaterGameRestoreTest, EveryRecordComesBackAsItWas) {
    test::TestServer server;
    server.On(kGet, Reply(""));
    server.On(kSet, Reply(""));
    const TempFolder played;
    test::RestoreFiles(played, LateVisit::PlayedFiles());
    {
        LateVisit visit(played);
        SwitchEverythingOn(visit, server);
        visit.Start();
        VisitBothScenes(visit, server);
    }
    // Of their own classes, as the later game wrote them without a whole save.
    const auto original = RecordsIn(LateVisit::PlayedFiles());
    const test::Files uploadedFiles = test::ReadFiles(played);
    const auto uploaded = RecordsIn(uploadedFiles);
    ASSERT_FALSE(original.empty());
    for (const auto& [path, record] : original) {
        ASSERT_TRUE(uploaded.contains(path)) << path;
        EXPECT_EQ(ClassOf(uploaded.at(path)), ClassOf(record)) << path;
    }
    const std::string save = ParseJson(server.Requests(kSet).back().body)["data"].AsText();

    const TempFolder twin;
    test::RestoreFiles(twin, uploadedFiles);
    {
        LateVisit visit(twin);
        SwitchEverythingOn(visit, server);
        // Later, so that what a visit changes with the time differs too.
        visit.now = visit.now.AddSeconds(600);
        visit.Start();
        VisitBothScenes(visit, server);
    }
    const auto kept = RecordsIn(test::ReadFiles(twin));

    server.On(kGet, Reply(save));
    const TempFolder device;
    test::RestoreFiles(device, {});
    for (const bool isRestoring : {true, false}) {
        SCOPED_TRACE(isRestoring ? "the restore" : "the start after");
        LateVisit visit(device);
        SwitchEverythingOn(visit, server);
        visit.options.setup.settings.deviceId = "a new device";
        visit.Start();
        if (isRestoring) {
            visit.Wait("ServerSaveWindow");
            visit.Tap("LoadGame");
        }
        // Until the player answers, the start scene's records are new ones.
        const int made = visit.Logged("создаю новый");
        VisitBothScenes(visit, server);
        const auto restored = RecordsIn(test::ReadFiles(device));
        for (const auto& [path, record] : uploaded) {
            SCOPED_TRACE(path);
            ASSERT_TRUE(restored.contains(path));
            EXPECT_EQ(ClassOf(restored.at(path)), ClassOf(original.at(path)));
            if (isRestoring && kept.at(path) == record) {
                EXPECT_EQ(restored.at(path), record);
            }
        }
        EXPECT_EQ(visit.Logged("создаю новый"), made);
        EXPECT_EQ(visit.Logged("cannot be read"), 0);
        EXPECT_EQ(visit.Logged("cannot be used"), 0);
    }
}

} // namespace
} // namespace qb
