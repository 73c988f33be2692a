/*
 * Runs the whole game against a local test server and follows a save from the server's reply
 * through the offer window into the records, the room, the files under Data and the next upload. A
 * reply carries the save packed as a whole, and each record inside is packed again by itself. The
 * fixture answers with an empty save, so a test that wants the window replaces that reply first.
 * Data outlives Quit, Kill and Restart within a test, which lets the next start find what the last
 * one left.
 */
#include "economy/profile/player_controller.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/data_full_controller.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/save/date_save_data_controller.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/save/save_encoders.hpp"
#include "framework/save/server_data_loader.hpp"
#include "framework/shell_tools.hpp"
#include "framework/startup/mini_game_master.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

using test::ServerReply;

constexpr const char* kGet = "/api/data/get";
constexpr const char* kSet = "/api/data/set";
constexpr const char* kSecret = "key-to-the-kingdom";
constexpr const char* kWindow = "ServerSaveWindow";

Value Entry(const char* name, std::string_view json) {
    return Value::Members{{"ObjectType", name}, {"Object", CompressedDataEncoder::Encode(json)}};
}

/// The whole save of a player with 4321 coins.
std::string VeteranSave() {
    return WriteJson(Value::List{Entry("PlayerController", R"({"level": 7, "gems": 85, "coins": 4321})"),
                                 Entry("DateSaveDataController", R"({"Time": "5.3.2024 07:04:09", "Os": "Old phone"})"),
                                 Entry("SoftCurrencyController", R"({"value": 4321})"),
                                 Entry("OfANewerVersion", "{}")});
}

// Takes the save as it goes on the wire, already encoded, so a test can also send one that does
// not decode. Empty ids stand for a server that assigns none.
ServerReply Reply(std::string save, const char* userId = "", const char* playerId = "") {
    const Value::Members data{{"user_id", userId}, {"player_id", playerId}, {"restore_key", kSecret}, {"data", save}};
    return {WriteJson(Value::Members{{"status", 0}, {"error", {}}, {"data", data}})};
}

Value RecordIn(std::string_view wholeSave, const std::string& name) {
    DataFull save;
    save.AddFromJson(wholeSave);
    return ParseJson(CompressedDataEncoder::Decode(save.GetData(name)));
}

class ServerSaveTest : public GameTest {
protected:
    void SetUp() override {
        // The folder holds only what the test writes.
        lessonsDone = false;
        for (const char* flag : {"GeneralSave", "GeneralLoad", "ServerSave", "ServerLoad"}) SetFlag(flag, "1");
        options.setup.settings.saveHost = server.Url();
        options.setup.settings.deviceId = "device";
        AllowError("Request is failed by url");
        // The player's answer is reported before there is a profile.
        AllowError("не могу добавить user properties");
        server.On(kGet, Reply(""));
        server.On(kSet, Reply(""));
    }
    void TearDown() override {
        EXPECT_EQ(Logged(kSecret), 0);
        GameTest::TearDown();
    }

    void OfferVeteranSave() { server.On(kGet, Reply(CompressedDataEncoder::Encode(VeteranSave()), "user-7", "P7")); }
    void WaitPlayButton() {
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
    }
    // Tells the server's save by its Os, a text that VeteranSave carries and a new game on the
    // test device does not.
    static bool IsVeteran() { return DateSaveDataController::Instance()->Data().Os == "Old phone"; }
    /// The body of the latest, once there have been that many.
    Value Upload(std::size_t count) {
        WaitUntil([&] { return server.Requests(kSet).size() >= count; }, "the upload");
        return ParseJson(server.Requests(kSet).back().body);
    }

    test::TestServer server;
};

TEST_F(ServerSaveTest, APlayerOnANewDeviceContinuesWithTheServersSave) {
    OfferVeteranSave();
    Wait(kWindow);
    Frames(3);
    EXPECT_EQ(server.Requests(kGet).at(0).body, R"({"user_id":"device","user_name":""})");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Level 7", "85", "4321", "Last visit: 5.3.2024 07:04:09"}));

    Tap("LoadGame");
    EXPECT_EQ(Prefs::GetInt("FirstLaunchSend"), 1);
    EXPECT_EQ(PlayerController::Instance()->Data().coins, 4321);
    // The choice is on disk as soon as it is made, before the room is entered.
    EXPECT_EQ(RecordIn(Data().Read("Data/save.json").value(), "PlayerController")["coins"], Value(4321));
    EnterRoom();
    EXPECT_TRUE(IsVeteran());
    EXPECT_EQ(State()["soft"], Value(4321));
    EXPECT_EQ(PlayerIdController().GetPlayerId(), "P7");

    // The first argument asks for an upload, the second sends it without waiting for the countdown
    // between uploads.
    MiniGameMaster::ForceSave(true, true);
    const Value upload = Upload(1);
    const std::string sent = CompressedDataEncoder::Decode(upload["data"].AsText());
    EXPECT_EQ(upload["user_id"], Value("user-7"));
    EXPECT_EQ(RecordIn(sent, "DateSaveDataController")["Os"], Value("Old phone"));
    // Saving stamps the current game time over the server's 5.3.2024, while Os stays; the open
    // last digit allows ten minutes of play.
    EXPECT_THAT(RecordIn(sent, "DateSaveDataController")["Time"].AsText(), testing::StartsWith("12.3.2025 12:0"));
    // An entry that came with the server's save must go back up with the rest, still fit to decode
    // and parse.
    EXPECT_NO_THROW(RecordIn(sent, "OfANewerVersion"));

    Restart();
    EnterRoom();
    EXPECT_TRUE(IsVeteran());
    EXPECT_EQ(State()["soft"], Value(4321));
}

// Whichever switches a deployment sets, a player who is offered the server's save and takes it plays it on, in the
// room too and at the next start, and whatever goes up to the server after is that game, never a new one.
TEST_F(ServerSaveTest, WhateverTheSwitchesTheChosenSaveIsTheGameThatGoesOn) {
    constexpr std::array kSwitches{"GeneralSave", "GeneralLoad", "ServerSave", "ServerLoad"};
    OfferVeteranSave();
    // Each number from 0 to 15 is one setting, its bits in the order of the array: 9, or 1001 in
    // binary, turns on GeneralSave and ServerLoad.
    for (unsigned on = 0; on < 1u << kSwitches.size(); ++on) {
        std::string named = "on:";
        for (std::size_t i = 0; i < kSwitches.size(); ++i) {
            const bool isOn = (on >> i) & 1;
            SetFlag(kSwitches[i], isOn ? "1" : "0");
            if (isOn) named += fmt::format(" {}", kSwitches[i]);
        }
        SCOPED_TRACE(named);
        // Bit 3 is ServerLoad, which alone decides whether the window comes, so reordering the
        // array would break this.
        const bool isOffered = (on >> 3) & 1;
        if (IsRunning()) Kill();
        Data().Remove("Data");
        // The server keeps the requests of all rounds; the check below must judge this round's
        // alone.
        const std::size_t uploadsBefore = server.Requests(kSet).size();
        Start();
        if (isOffered) {
            Wait(kWindow);
            Tap("LoadGame");
        }
        EnterRoom();
        const std::int64_t coins = isOffered ? 4321 : 100;
        EXPECT_EQ(State()["soft"].AsInteger(), coins);
        MiniGameMaster::ForceSave(true, true);
        Restart();
        EnterRoom();
        EXPECT_EQ(State()["soft"].AsInteger(), coins);
        EXPECT_EQ(IsVeteran(), isOffered);
        MiniGameMaster::ForceSave(true, true);
        Frames(10);
        const auto uploads = server.Requests(kSet);
        for (std::size_t i = uploadsBefore; i < uploads.size(); ++i) {
            const std::string sent = CompressedDataEncoder::Decode(ParseJson(uploads[i].body)["data"].AsText());
            EXPECT_EQ(RecordIn(sent, "SoftCurrencyController")["value"].AsInteger(), coins);
        }
    }
}

TEST_F(ServerSaveTest, TheSavesAreWhatTheShellsToolsMakeAndRead) {
    const auto entry = [](const char* name, std::string_view json) {
        return Value::Members{{"ObjectType", name}, {"Object", test::ShellPack(json)}};
    };
    const std::string save = WriteJson(Value::List{entry("PlayerController", R"({"level": 7, "coins": 4321})"),
                                                   entry("DateSaveDataController", R"({"Os": "Old phone"})"),
                                                   entry("SoftCurrencyController", R"({"value": 4321})")});
    server.On(kGet, Reply(test::ShellPack(save)));
    Wait(kWindow);
    Tap("LoadGame");
    EnterRoom();
    EXPECT_EQ(State()["soft"], Value(4321));

    const std::string file = Data().Read("Data/save.json").value();
    // The local file is an indented JSON list whose records alone are packed, while the upload
    // packs the list as well, hence the extra unpacking on the next line.
    EXPECT_THAT(file, testing::StartsWith("[\n  {\n    \"ObjectType\": \"PlayerController\",\n    \"Object\": \""));
    const Value sent = ParseJson(test::ShellUnpack(Upload(1)["data"].AsText()));
    for (const Value& wholeSave : {ParseJson(file), sent}) {
        std::map<std::string, Value> records;
        for (const Value& record : wholeSave.AsList()) {
            records[record["ObjectType"].AsText()] = ParseJson(test::ShellUnpack(record["Object"].AsText()));
        }
        EXPECT_EQ(records.at("PlayerController")["coins"], Value(4321));
        EXPECT_EQ(records.at("DateSaveDataController")["Os"], Value("Old phone"));
    }
}

TEST_F(ServerSaveTest, TheQuestionComesBackUntilItIsAnswered) {
    AllowError("it is not answer new game or load");
    OfferVeteranSave();
    Wait(kWindow);
    Skip(130);
    EXPECT_FALSE(CanTap("PlayButton"));
    Restart();
    // While the question stands, nothing is saved beside the Json folder. A record file here would
    // make the next start take this for a device already played on, as the next test shows, and
    // the window would stay away.
    EXPECT_THAT(Data().Subfolder("Data").List(), testing::ElementsAre("Json"));
    Wait(kWindow);
    Tap("NewGame");
    EnterRoom();
    EXPECT_FALSE(IsVeteran());
}

TEST_F(ServerSaveTest, APlayerWhoHasPlayedOnThisDeviceIsNotAsked) {
    WaitPlayButton();
    Quit();
    // The record files stay, and they are enough to keep the question away.
    Data().Remove("Data/save.json");
    OfferVeteranSave();
    Start();
    WaitPlayButton();
    EXPECT_EQ(Logged("server loading done"), 1);
    EXPECT_FALSE(IsVeteran());
}

TEST_F(ServerSaveTest, ASaveInTheOldPlainFormIsOfferedToo) {
    server.On(kGet, Reply(Base64SaveDataEncoder::Encode(VeteranSave())));
    Wait(kWindow);
    Tap("LoadGame");
    EXPECT_TRUE(IsVeteran());
}

TEST_F(ServerSaveTest, WhateverTheServerDoesTheGameStartsWithTheLocalSave) {
    for (const char* error : {"load from server: failed", "error in returning data", "Ошибка: "}) AllowError(error);
    const std::string good = Reply(CompressedDataEncoder::Encode(VeteranSave()), "user-7", "P7").body;
    Value refused = ParseJson(good);
    refused.Set("status", "1");
    refused.Set("error", "db down");
    // A refusal in the body, an error code, silence, a broken connection, cut JSON, a page of
    // another kind, JSON of the wrong shape, and saves that fail at each layer: Base64, the list,
    // the record's name.
    const ServerReply replies[]{
        {WriteJson(refused)},
        {good, 500},
        {good, 200, ServerReply::Fault::NeverAnswers},
        {good, 200, ServerReply::Fault::CutsTheBody},
        {good.substr(0, good.size() - 2)},
        {"<html>Log in to use the hotel's network</html>"},
        {"null"},
        {R"({"status": "1", "error": "no such user"})"},
        Reply("not Base64!"),
        Reply(CompressedDataEncoder::Encode("null")),
        Reply(CompressedDataEncoder::Encode(R"([{"ObjectType": 5}])")),
    };
    const auto startAnew = [this] {
        Kill();
        Data().Remove("Data");
        Start();
        // Both messages are counted over all the starts, so one more beginning than completions
        // means that this start's request is under way.
        WaitUntil([this] { return Logged("Loading From Server") > Logged("Loading DataFullController complete"); });
        // Six seconds must be enough for the game to give up on a server that does not answer.
        Skip(6);
        WaitUntil([] { return !!World::Find<DataManager>(); }, "the records");
        EXPECT_FALSE(FindNode(kWindow));
        // Several of these replies name user-7 beside their fault; the id must not be taken from a
        // reply that is turned down.
        EXPECT_EQ(UserIdController().GetUserId(), "device");
    };
    Start();
    for (const ServerReply& reply : replies) {
        SCOPED_TRACE(reply.body);
        server.On(kGet, reply);
        startAnew();
    }
    server.Stop();
    startAnew();
    WaitPlayButton();
    // Eleven replies and the stopped server make twelve completions, one for each startAnew; the
    // very first start is killed before it can add its own.
    EXPECT_EQ(Logged("Loading DataFullController complete"), std::ssize(replies) + 1);
}

TEST_F(ServerSaveTest, UploadsAreSpacedOutAndCarryEveryMemberInOrder) {
    SetFlag("ServerSaveCountdown", "20");
    WaitPlayButton();
    MiniGameMaster::ForceSave(false, true);
    EXPECT_EQ(Logged("save started"), 0);
    MiniGameMaster::ForceSave(true, false);
    Value upload = Upload(1);
    // Blanking the one long member lets the rest be compared as text, names and order included.
    upload.Set("data", "");
    EXPECT_EQ(WriteJson(upload),
              R"({"user_id":"device","user_name":"","restore_key":"","player_id":"","save_date":0,"fb_id":"",)"
              R"("apple_id":"","push_token":"","device_type":"Android","data":"","data_compressed":1,"session":0,)"
              R"("updated_at":0})");

    // 15 seconds are within the 20 of the countdown, and the call starts no upload; 6 more make
    // 21, and the next one goes.
    Skip(15);
    MiniGameMaster::ForceSave(true, false);
    EXPECT_EQ(Logged("save started"), 1);
    Skip(6);
    // The reply gives a player id and an empty user id: the first is taken, the second leaves
    // "device" in place.
    server.On(kSet, Reply("", "", "P9"));
    MiniGameMaster::ForceSave(true, false);
    WaitUntil([] { return PlayerIdController().GetPlayerId() == "P9"; }, "the new player id");
    EXPECT_EQ(UserIdController().GetUserId(), "device");

    AllowError("error in returning data");
    AllowError("Ошибка отправки на сервер");
    server.Stop();
    // The countdown began anew a moment ago, but the second argument sends this one regardless, so
    // its failure is reported without a wait.
    MiniGameMaster::ForceSave(true, true);
    WaitUntil([this] { return Logged("Ошибка отправки на сервер") == 1; }, "the failure");
}

TEST_F(ServerSaveTest, ADamagedWholeSaveIsKeptAsideAndTheRecordFilesServe) {
    for (const char* error : {"error in repository deserealize", "broken coding object in: DateSave"})
        AllowError(error);
    WaitPlayButton();
    DateSaveDataController::Instance()->Data().Os = "Mine";
    for (const char* damaged : {R"([{"ObjectType": "DateSaveDataController", "Object": "?"}])", R"([{"ObjectTy)"}) {
        Quit();
        // Written after Quit, whose own save would otherwise replace the damage.
        Data().Write("Data/save.json", damaged);
        Start();
        WaitPlayButton();
        EXPECT_EQ(DateSaveDataController::Instance()->Data().Os, "Mine");
    }
    Quit();
    // The damaged file is kept under one name, so the text of the second round is the one found.
    EXPECT_EQ(Data().Read("Data/save.json.damaged"), R"([{"ObjectTy)");
    EXPECT_EQ(RecordIn(Data().Read("Data/save.json").value(), "DateSaveDataController")["Os"], Value("Mine"));
}

TEST_F(ServerSaveTest, AFullDiskKeepsTheOldWholeSaveUntilTheNextSave) {
    AllowError("The whole save was not written");
    WaitPlayButton();
    MiniGameMaster::ForceSave();
    const std::string before = Data().Read("Data/save.json").value();
    DateSaveDataController::Instance()->Data().Os = "Mine";
    {
        const test::FullDisk disk("save.json");
        MiniGameMaster::ForceSave();
        EXPECT_EQ(Data().Read("Data/save.json"), before);
    }
    MiniGameMaster::ForceSave();
    EXPECT_EQ(RecordIn(Data().Read("Data/save.json").value(), "DateSaveDataController")["Os"], Value("Mine"));
}

TEST_F(ServerSaveTest, TheStartSceneCanComeAgainWithoutASecondWholeSave) {
    EnterRoom();
    const auto first = DataFullController::Instance();
    World::LoadScene("Start");
    WaitScene("Start");
    EnterRoom();
    // The whole save outlives its scene, and a second start scene must not leave another beside
    // it.
    EXPECT_THAT(World::FindAll<DataFullController>(Search::All), testing::ElementsAre(first));
}

TEST_F(ServerSaveTest, ASecondStartSceneAsksInItsOwnWindow) {
    WaitPlayButton();
    // Set after the first start scene has had its empty reply, so the window must come from the
    // second.
    OfferVeteranSave();
    World::LoadScene("Start");
    Wait(kWindow);
    Tap("LoadGame");
    EnterRoom();
    EXPECT_EQ(State()["soft"], Value(4321));
}

TEST_F(ServerSaveTest, DevelopersCanDeleteTheServersSave) {
    AllowError("try to delete data from server");
    options.setup.settings.saveDeleteSegment = "wipe007";
    server.On("/api/data/wipe007", Reply("", "someone-else"));
    OpenScene("");
    bool isDeleted = false;
    ServerDataLoader::DeleteSaveFromServer({kNoOwner, [&](bool result) { isDeleted = result; }});
    WaitUntil([&] { return isDeleted; }, "the deletion");
    // A reply to a deletion does not change who the player is, though it names another user.
    EXPECT_EQ(UserIdController().GetUserId(), "device");
}

} // namespace
} // namespace qb
