/*
 * Starts the game against a local content server and checks which bundles it downloads, keeps in
 * its cache or takes from the packaged copies, also when the network, a reply, the disk or a
 * cached file fails. Content flows one way: a test edits the published overlay, the publishing
 * tool writes it out as a static site, the server hands out those files, and the started game is
 * judged by its constants, its requests, its log and its cache folder. An edit therefore has to be
 * published before the start that should see it. Replies set for a path prefix stand in for the
 * static files until the static handler is put back. Later fixtures add a story with rooms that
 * come from the server, and the room tests build on them.
 */
#include <cstdlib>

#include "content/bundles/asset_bundle_kestrune_controller.hpp"
#include "content/bundles/version_config.hpp"
#include "content/bundles/version_validator.hpp"
#include "content/resources/balance_master.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/save/data_manager.hpp"
#include "framework/startup/scene_controller.hpp"
#include "meta/decoration/room_objects_controller.hpp"
#include "meta/rooms/room_master.hpp"
#include "meta/rooms/select_room_controller.hpp"
#include "meta/rooms/select_room_data.hpp"
#include "support/damage.hpp"
#include "support/game_test.hpp"
#include "support/rounds.hpp"

namespace qb {
namespace {

namespace fs = std::filesystem;
using test::ServerReply;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The project settings, the VersionConfig resource and the publishing tool all get this same
// value. It is also the last part of the paths of both API replies, so a mismatch would make the
// game ask for files that were not published.
constexpr char kVersion[] = "1.7.0";
constexpr char kFiles[] = "/bundles/android/";
constexpr char kManifestApi[] = "/api/bundles/";
constexpr char kSettingsApi[] = "/api/manifest/";
constexpr char kNoInternet[] = "NoInternetWindow";
constexpr char kRetry[] = "NoInternetWindow/Body/Ok";

/// The game with a content server: a static host that serves what the publishing tool wrote.
class BundlesTest : public GameTest {
protected:
    // The body runs after the members are built, so the server already has an address to give. The
    // handler for "/" covers the paths that no test has set a reply for.
    BundlesTest() {
        options.setup.settings.contentHost = server.Url("/");
        options.setup.settings.appVersion = kVersion;
        SetResource("Misc/VersionConfig", fmt::format("<VersionConfig version='{}'/>", kVersion));
        server.Handle("/", [this](const test::ServerRequest& request) { return ServeFile(request); });
    }

    // Looks a file up by the path alone, so the query has no effect on the reply. The manifest for
    // 1.7.0, for example, is the plain file api/bundles/quillbrook/android/1.7.0 below the site's
    // root. A path that was not published gives a 404, which is also what the game meets before
    // the first Publish.
    ServerReply ServeFile(const test::ServerRequest& request) const {
        const auto file = Folder(site.Root()).Read(request.path);
        return file ? ServerReply{*file} : ServerReply{"", 404};
    }

    // Runs the tool over the overlay as it stands, so earlier edits are published again with the
    // new ones, while the extra arguments go to this one run. A failed assertion here leaves this
    // method but not the test that called it.
    void Publish(std::string_view arguments = {}) {
        const std::string command =
            fmt::format("'{}/tools/publish_bundles.py' '{}' '{}' --app-version {} {}", SOURCE_DIR,
                        published.BundlesFolder().string(), site.Root().string(), kVersion, arguments);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    /// Publishes a balance bundle that can be told from all others.
    void PublishEdition(int edition, std::string_view arguments = {}) {
        published.SetValue("balance", "QB Balance - Const", "Edition", std::to_string(edition));
        Publish(arguments);
    }
    /// That of the constants which the game plays with; 0 for the packaged ones.
    static int Edition() { return BalanceMaster::GetConstantsConfig()->GetInt("Edition"); }

    // Quits first, so that what follows is a new start on the same device data: the cache, the
    // stored manifest and the preferences of the last start are still there.
    void Boot() {
        Quit();
        WaitForPlayButton();
    }
    void WaitForPlayButton() {
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
    }

    /// What a first start downloads, in order, by the published manifest: the flags first, then the content, the rooms'
    /// shared bundle and the festivals, leaving out what the project settings hold back for later.
    std::vector<std::string> StartBundles() const {
        // Reads from the site's folder and not through the server, so working out the expected
        // list adds nothing to the requests that the tests count. The reply under "bundles" is the
        // manifest, and the one under "manifest" holds the settings.
        const auto read = [this](std::string_view api) {
            const auto path = fmt::format("api/{}/quillbrook/android/{}", api, kVersion);
            return ParseJson(Require(Folder(site.Root()).Read(path), "the published reply"))["data"];
        };
        const Value manifest = read("bundles"), settings = read("manifest");
        // A bundle is held back when the settings list it with downloadOnStart off. One without an
        // entry in versionBundles is downloaded at the start.
        const auto isHeldBack = [&](const std::string& name) {
            return std::ranges::any_of(settings["versionBundles"].AsList(), [&](const Value& entry) {
                return entry["bundleName"].AsText() == name && !entry["downloadOnStart"].AsBool();
            });
        };
        // The flags are put in by hand because they come first wherever the manifest lists them;
        // the loop then skips them so that they are not expected twice.
        std::vector<std::string> names{"flags"};
        for (const char* group : {"content", "rooms", "events"}) {
            for (const Value& entry : manifest[group].AsList()) {
                const std::string name = entry["name"].AsText();
                if (name == "flags" || (std::string_view(group) == "rooms" && name != "common")) continue;
                if (!isHeldBack(name)) names.push_back(name);
            }
        }
        return names;
    }

    /// The bundles asked for since the last call, in order.
    std::vector<std::string> Downloads() {
        // The server's list keeps growing, so m_Seen remembers how much of it was already
        // returned. Repeated tries of one bundle count one by one. Some tests call this and drop
        // the result, to leave the requests of an earlier start out of the next count.
        const auto requests = server.Requests(kFiles);
        std::vector<std::string> names;
        for (; m_Seen < requests.size(); ++m_Seen) {
            // The size of the array includes its closing null, hence the minus one. What follows
            // the prefix is cut at the first dash, so "/bundles/android/balance-x" gives
            // "balance"; a name without a dash stays whole.
            const std::string file = requests[m_Seen].path.substr(std::size(kFiles) - 1);
            names.push_back(file.substr(0, file.find('-')));
        }
        return names;
    }

    // Parts of the messages that come with failed requests, gathered here because a single failure
    // can bring several of them.
    void AllowFailedRequests() {
        for (const char* part : {"SERVER MANAGER ERROR", "while downloading", "without manifest", "NoInternetWindow",
                                 "restarted", "must have internet", "has not given"}) {
            AllowError(part);
        }
    }

    // Members are destroyed in reverse order, so the server goes before the site's folder that its
    // handler reads.
    ContentOverlay published;
    TempFolder site;
    test::TestServer server;

private:
    std::size_t m_Seen = 0;
};

TEST_F(BundlesTest, DownloadsOnceThenOnlyWhatChangedAndStartsFromTheCacheWhileTheServerIsDown) {
    PublishEdition(1);
    Boot();
    EXPECT_EQ(Edition(), 1);
    EXPECT_THAT(Downloads(), ElementsAreArray(StartBundles()));
    EXPECT_THAT(StartBundles(), testing::Contains("common"));
    const auto manifest = server.Requests(kManifestApi).at(0);
    EXPECT_EQ(manifest.path, "/api/bundles/quillbrook/android/1.7.0");
    EXPECT_THAT(manifest.query, UnorderedElementsAre(testing::Pair("cohort", ""), testing::Pair("test", "0")));
    EXPECT_EQ(Logged("MUST False {"), 1) << "the manifest follows the flag";

    // Nothing was published in between, so the cache answers for all bundles and no file is asked
    // for.
    Boot();
    EXPECT_EQ(Edition(), 1);
    EXPECT_THAT(Downloads(), IsEmpty());

    // The edition changes the balance bundle alone. One request shows that the others were taken
    // from the cache, and the single cached version shows that the new one replaced the old.
    PublishEdition(2);
    Boot();
    EXPECT_EQ(Edition(), 2);
    EXPECT_THAT(Downloads(), ElementsAre("balance"));
    EXPECT_EQ(BundleCache::Versions("balance").size(), 1);

    // Edition 2 must come from the cache here: the packaged constants would give 0.
    AllowError("SERVER MANAGER ERROR");
    server.Stop();
    Boot();
    EXPECT_EQ(Edition(), 2);
    EXPECT_FALSE(FindNode(kNoInternet));
}

TEST_F(BundlesTest, WithoutAServerThePackagedCopiesAreCurrentEvenOfflineAfterAnUpdate) {
    PublishEdition(1);
    Boot();
    // An old saved version and a stored manifest of "null" make the next start look like one after
    // an update, with no manifest to go by.
    Prefs::SetString("qb_app_version", "0.9");
    Data().Write(ManifestLoader::kManifestName, "null");
    const auto requests = server.Requests().size();

    // With no content host there is nothing to wait for, so being offline brings no window.
    // Edition 0 shows that the packaged copy is played although edition 1 was downloaded before.
    options.setup.settings.contentHost.clear();
    options.setup.settings.reachability = NetworkReachability::NotReachable;
    Boot();
    EXPECT_EQ(Edition(), 0);
    EXPECT_EQ(Logged("No internet"), 0);
    EXPECT_EQ(VersionValidator::SavedVersion(), kVersion);
    EXPECT_EQ(server.Requests().size(), requests);
}

// A reply that came whole but is no bundle would come again the same: it is refused at once, and the start goes on
// to Play. A cut connection is a failed try.
TEST_F(BundlesTest, ABadReplyLeavesTheCachedVersion) {
    PublishEdition(1);
    Boot();
    const auto cached = BundleCache::Versions("balance");
    // Drops the requests of the first start, so that the counts below belong to one case each.
    Downloads();
    AllowFailedRequests();
    AllowError("is refused whole");
    PublishEdition(2);
    // These are the bytes of edition 2. Had a reply made of them been accepted, the edition would
    // no longer be 1.
    const std::string whole = published.BundleBytes("balance");
    struct Case {
        const char* name;
        ServerReply reply;
        int tries;
    };
    // The last number is how many requests for balance the start may make. Half a file is a
    // complete reply with too few bytes in it, so it is refused after one; the cut connection is
    // tried four times and then brings the window.
    const Case cases[] = {{"a login page", {"<html>Sign in</html>"}, 1},
                          {"half a file", {whole.substr(0, whole.size() / 2)}, 1},
                          {"a cut connection", {whole, 200, ServerReply::Fault::CutsTheBody}, 4}};
    for (const auto& [name, reply, tries] : cases) {
        SCOPED_TRACE(name);
        server.On(kFiles + std::string("balance"), reply);
        Quit();
        // A start that ran out of tries stops at the window and never shows Play, so the edition
        // is checked in the other branch alone. The cached versions must be unchanged in both.
        if (tries > 1) {
            Wait(kNoInternet);
        } else {
            WaitForPlayButton();
            EXPECT_FALSE(FindNode(kNoInternet));
            EXPECT_EQ(Edition(), 1);
        }
        EXPECT_EQ(std::ranges::count(Downloads(), "balance"), tries);
        EXPECT_EQ(BundleCache::Versions("balance"), cached);
    }
}

TEST_F(BundlesTest, AnUpdateWaitsForTheNetworkAndThenForTheManifest) {
    AllowFailedRequests();
    device->reachability = NetworkReachability::NotReachable;
    Start();
    // A saved version other than 1.7.0 makes this start an update, which has to wait for the
    // network and a manifest instead of going on with what is on the device.
    Prefs::SetString("qb_app_version", "0.9");
    Tap(kRetry);
    Play(1);
    ASSERT_TRUE(FindNode(kNoInternet)) << "still offline";

    // The network is back but nothing has been published yet, so the manifest request is answered
    // with a 404.
    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Tap(kRetry);
    WaitUntil([this] { return Logged("Sorry, but you must load manifest") == 1; });
    EXPECT_EQ(Logged("MUST True "), 1) << "a blank and no manifest follow the flag";
    Play(1);
    EXPECT_FALSE(CanTap("PlayButton"));
    // The old version has to stay saved until the manifest is there; otherwise the next start
    // would no longer know that an update is pending.
    EXPECT_EQ(VersionValidator::SavedVersion(), "0.9");

    PublishEdition(1);
    Tap(kRetry);
    WaitForPlayButton();
    EXPECT_EQ(VersionValidator::SavedVersion(), kVersion);
    EXPECT_EQ(Edition(), 1);
}

TEST_F(BundlesTest, RetryingWhileTheQueueStillRunsStartsNoSecondLoading) {
    published.SetValue("flags", "QB Balance - Flags", "BundleLoaderMaxTries", "1");
    published.SetValue("flags", "QB Balance - Flags", "BundleLoaderTimeout", "60");
    Publish();
    AllowFailedRequests();
    // Balance fails at once while common hangs. The window therefore comes up with a download
    // still open, which is the moment at which the retry is tapped.
    server.On(kFiles + std::string("balance"), {"", 500});
    server.On(kFiles + std::string("common"), {"", 200, ServerReply::Fault::NeverAnswers});
    Wait(kNoInternet);
    Skip(2);
    Tap(kRetry);
    while (!Logged("LOADING >>> Success") && Time::SinceStart() < 100) World::RunFrame(0.5);
    Play(1);
    // Asks for the remaining bundles once more after the loading succeeded. The counts below show
    // that neither this nor the retry began a second loading: the settings were requested once and
    // success was logged once.
    AssetBundleKestruneController::Instance()->DownloadRestBundles();
    Play(1);

    EXPECT_EQ(Logged("restarted"), 1);
    EXPECT_EQ(server.Requests(kSettingsApi).size(), 1);
    EXPECT_EQ(Logged("LOADING >>> Success"), 1);
}

TEST_F(BundlesTest, TheProjectSettingsCanHoldADownloadBack) {
    PublishEdition(1, "--on-demand common");
    Boot();
    EXPECT_THAT(Downloads(), ElementsAreArray(StartBundles()));
    EXPECT_THAT(StartBundles(), testing::Not(testing::Contains("common")));

    // The manifest moves on, while the settings still accept what is cached.
    server.On(kSettingsApi, ServeFile({.path = server.Requests(kSettingsApi).at(0).path}));
    // The settings reply set above was read from the site when it was set, so publishing again
    // does not change it. The manifest now offers edition 2, but the settings still accept edition
    // 1, and nothing is downloaded.
    PublishEdition(2);
    Boot();
    EXPECT_THAT(Downloads(), IsEmpty());
    EXPECT_EQ(Edition(), 1);
}

TEST_F(BundlesTest, AManifestWithMissingGroupsAndHostileNamesStartsTheGame) {
    AllowError("is not allowed");
    Publish();
    server.On("/file", {published.BundleBytes("flags")});
    // The first two names would lead out of the cache folder and are the two refusals counted
    // below. The empty name and the entry without a file must leave no folder behind, and the
    // groups for rooms and events are absent altogether.
    server.On(kManifestApi, {R"({"data": {"content": [
        {"name": "..", "file": "file", "AssetFileHash": "1"},
        {"name": "a/..\\..", "file": "file", "AssetFileHash": "1"},
        {"name": "", "file": "file", "AssetFileHash": "1"},
        {"name": "nowhere", "file": "", "AssetFileHash": null, "manifest": null},
        {"name": "flags", "file": "file", "AssetFileHash": "../../escaped"}]}})"});
    Boot();
    EXPECT_EQ(Logged("is not allowed"), 2);
    EXPECT_THAT(Data().Subfolder("Bundles").List(), ElementsAre("flags"));
    // The last entry's hash is a path and not a hash, so the bundle is cached under the default
    // VersionHash and the text never becomes part of a file name.
    EXPECT_THAT(BundleCache::Versions("flags"), ElementsAre(VersionHash()));
}

// A bundle is downloaded and cached by its name: a manifest that names one twice keeps its first entry, so that no
// bundle's bytes are cached under the hash of another entry and read from there offline.
TEST_F(BundlesTest, AManifestThatNamesABundleTwiceKeepsItsFirstEntry) {
    AllowError("twice");
    Publish();
    published.SetValue("balance", "QB Balance - Const", "Edition", "1");
    // Taken between the two edits, so the first entry's file holds edition 1 and the second
    // entry's file edition 2. The edition played then tells which entry was used.
    const std::string first = published.BundleBytes("balance");
    published.SetValue("balance", "QB Balance - Const", "Edition", "2");
    server.On("/flags", {published.BundleBytes("flags")});
    server.On("/first", {first});
    server.On("/second", {published.BundleBytes("balance")});
    constexpr char kFirstHash[] = "11111111111111111111111111111111";
    // Doubled braces are how fmt writes a single one; the lone pair takes the first entry's hash.
    server.On(kManifestApi, {fmt::format(R"({{"data": {{"content": [
        {{"name": "flags", "file": "flags", "AssetFileHash": "33333333333333333333333333333333"}},
        {{"name": "balance", "file": "first", "AssetFileHash": "{}"}},
        {{"name": "balance", "file": "second", "AssetFileHash": "22222222222222222222222222222222"}}]}}}})",
                                         kFirstHash)});
    Boot();
    EXPECT_EQ(Logged("The manifest names the bundle \"balance\" twice; its first entry is kept"), 1);
    EXPECT_EQ(Edition(), 1);
    EXPECT_THAT(BundleCache::Versions("balance"), ElementsAre(VersionHash::Parse(kFirstHash)));
    // The file under the first entry's hash must hold the first entry's bytes, since a later start
    // without the server trusts the folder name to say what is in it.
    EXPECT_EQ(Data().Read(fmt::format("Bundles/balance/{}/__data", kFirstHash)), first);

    AllowError("SERVER MANAGER ERROR");
    server.Stop();
    Boot();
    EXPECT_EQ(Edition(), 1);
}

// Whatever else it holds, such a reply changes neither the manifest that the start goes by nor its copy.
TEST_F(BundlesTest, AManifestReplyThatRefusesOrHoldsNoManifestChangesNothing) {
    PublishEdition(1);
    Boot();
    const auto manifest = Data().Read(ManifestLoader::kManifestName);
    PublishEdition(2);
    AllowError("No Manifest");
    // Each of these spoils a good reply for edition 2. The first two leave the whole manifest in
    // place, so a game that overlooked the error or the status would move on to edition 2; the
    // third keeps nothing but a status.
    const std::pair<const char*, std::function<void(Value&)>> refusals[] = {
        {"an error", [](Value& reply) { reply.Set("error", "db down"); }},
        {"a status", [](Value& reply) { reply.Set("status", 1); }},
        {"no manifest",
         [](Value& reply) {
             reply = Value::Members{{"status", "0"}};
         }},
    };
    for (const auto& [name, refuse] : refusals) {
        SCOPED_TRACE(name);
        // The refusal is captured by copy, because the handler stays with the server after this
        // round and after the local array is gone.
        server.Handle(kManifestApi, [this, refuse](const test::ServerRequest& request) {
            Value reply = ParseJson(ServeFile(request).body);
            refuse(reply);
            return ServerReply{WriteJson(reply)};
        });
        Boot();
        EXPECT_EQ(Edition(), 1);
        EXPECT_EQ(Data().Read(ManifestLoader::kManifestName), manifest);
    }
}

TEST_F(BundlesTest, AFullDiskOrDamagedFilesLoseNothing) {
    PublishEdition(1);
    Boot();
    const auto manifest = Data().Read(ManifestLoader::kManifestName);
    const auto cached = BundleCache::Versions("balance");
    PublishEdition(2);
    {
        AllowError("cannot be");
        Quit();
        // The disk is full until the end of this block. The downloaded edition 2 is played
        // although it could not be stored, while the manifest and the cached edition 1 stay as
        // they were for the next start.
        const test::FullDisk disk;
        Boot();
        EXPECT_EQ(Edition(), 2);
        EXPECT_EQ(Data().Read(ManifestLoader::kManifestName), manifest);
        EXPECT_EQ(BundleCache::Versions("balance"), cached);
    }

    AllowError("HASH MANIFEST LOG");
    AllowError("is damaged");
    // Now the stored manifest is empty, the cached balance is rubbish under its own hash, and
    // there is no network to fetch it again. That leaves the packaged copy, edition 0.
    Data().Write(ManifestLoader::kManifestName, "");
    BundleCache::Store("balance", cached.at(0), "rubbish");
    device->reachability = NetworkReachability::NotReachable;
    Boot();
    EXPECT_EQ(Edition(), 0);
}

TEST_F(BundlesTest, ADamagedCacheFileIsFetchedAgainOrThePackagedCopyServes) {
    AllowFailedRequests();
    AllowError("is damaged");
    AllowError("HASH MANIFEST LOG");
    PublishEdition(1);
    Boot();
    Quit();
    test::Files cache = test::ReadFiles(Data());
    // Leaves just the bundles and the stored manifest to be damaged. The preferences are kept
    // apart and written back before each round, so that no round starts from what the last one
    // saved.
    std::erase_if(cache, [](const auto& file) {
        return !file.first.starts_with("Bundles/") && !file.first.ends_with(ManifestLoader::kManifestName);
    });
    const auto online = device->reachability;
    const auto preferences = Data().Read("prefs.json").value();
    for (const test::Damage& damage : test::SomeDamages(cache, test::Rounds(2))) {
        for (const bool isOnline : {false, true}) {
            SCOPED_TRACE(damage.description + (isOnline ? ", online" : ", offline"));
            // The game has quit before the files are put back, here and at the end of each round,
            // so it is not running while its files change.
            test::RestoreFiles(Data(), damage.files);
            Data().Write("prefs.json", preferences);
            device->reachability = isOnline ? online : NetworkReachability::NotReachable;
            // The damaged start must get as far as the board even offline. The next one is always
            // online and must be back at edition 1.
            EXPECT_NO_THROW(EnterBoard());
            device->reachability = online;
            EXPECT_NO_THROW(Boot());
            EXPECT_EQ(Edition(), 1);
            Quit();
            // Files may differ from the good cache if they are the damaged one or were not among
            // the kept files. A difference elsewhere means that one damaged file cost another.
            for (const auto& name : test::Differences(cache, test::ReadFiles(Data()))) {
                EXPECT_TRUE(name == damage.file || !cache.contains(name)) << name;
            }
        }
    }
}

TEST_F(BundlesTest, ReturningToTheStartSceneLoadsAgainWithTheSameController) {
    Publish();
    Boot();
    const auto controller = AssetBundleKestruneController::Instance();
    World::LoadScene("Start");
    Frames(3);
    // The log still holds the success of the first start, so the second loading is done when the
    // count reaches two.
    WaitUntil([this] { return Logged("LOADING >>> Success") == 2; });
    WaitForPlayButton();
    EXPECT_THAT(World::FindAll<AssetBundleKestruneController>(Search::All), ElementsAre(controller));
}

TEST_F(BundlesTest, NoHolidayAsksForNothing) {
    Publish();
    Boot();
    const auto requests = server.Requests().size();
    EXPECT_FALSE(KestruneResourceManager::GetHolidaysTextAsset(Holidays::None, "QB Balance - MileStone"));
    EXPECT_FALSE(KestruneResourceManager::GetHolidayRoomConfig<TextAsset>(Holidays::None));
    // A request could go out some frames after the calls, so the count is compared after a short
    // wait.
    Frames(10);
    EXPECT_EQ(server.Requests().size(), requests);
}

/// A story of ten rooms, of which the server alone has the last seven.
class RoomBundlesTest : public BundlesTest {
protected:
    RoomBundlesTest() {
        // A last room of 9 makes ten rooms, 0 to 9. The tasks of rooms 3 to 9 consist of the
        // bundle's own name, so a test can read from the text which bundle served it.
        published.Replace("common", "SelectRoomBigConfig", "<SelectRoomBigConfig lastRoomId='9'/>");
        for (int room = 3; room < 10; ++room) published.Replace(Story(room), "TasksCSV", Story(room));
        Publish();
        Boot();
        Downloads();
    }

    static std::string Story(int room) { return Bundles::Numbered(Bundles::kStory, room); }

    static void SaveProgress(int selected, int furthest) {
        SelectRoom::GeneralData_1_10_0 record;
        record.SelectedRoomID = selected;
        record.ActiveRoomID = furthest;
        for (int room = 0; room < 10; ++room) record.Rooms[PlayType::story].push_back({room});
        DataManager::ForceSave(record, SelectRoom::kRecordName);
    }

    // Collects the outcomes in the order in which they are told. A cancelled load shows by adding
    // nothing.
    Callback<bool> Noting() {
        return {kNoOwner, [this](bool loaded) { outcomes.push_back(loaded); }};
    }

    std::vector<bool> outcomes;
};

TEST_F(RoomBundlesTest, InPlayEachTryOfADownloadWaitsLongerAsTheFlagsSay) {
    // The limits reach the game inside the flags bundle, so they have to be published and the game
    // started again before they count.
    published.SetValue("flags", "QB Balance - Flags", "BundleLoaderTimeout", "10");
    published.SetValue("flags", "QB Balance - Flags", "BundleLoaderMaxTries", "3");
    Publish();
    Boot();
    AllowFailedRequests();
    AllowError("Ooooooh");
    server.On(kFiles + std::string("story3"), {"", 200, ServerReply::Fault::NeverAnswers});
    RoomMaster::LoadRoom(3, Bundles::kStory, Noting(), true);
    WaitUntil([this] { return Logged("to download: story3") > 0; });

    // The seconds are measured from the end of the try before. With a time-out of 10 and three
    // tries the waits are 10, 20 and 60 seconds, so the last one grows by more than the same step
    // again.
    for (const auto& [attempt, seconds] : {std::pair{1, 10}, {2, 20}, {3, 60}}) {
        const double start = Time::SinceStart();
        // The limit of 100 seconds ends the loop if the message never comes; the check of the
        // elapsed time then fails instead of the test hanging.
        while (!Logged(fmt::format("[story3] try: {}", attempt)) && Time::SinceStart() < start + 100)
            World::RunFrame(0.25);
        EXPECT_NEAR(Time::SinceStart() - start, seconds, 1);
    }
    EXPECT_EQ(Logged("Total error"), 1);
    EXPECT_TRUE(FindNode(kNoInternet));
}

// The start waits for a server that never answers, sends a byte now and then or stalls, only so long, whichever of its
// requests it is; the tries and time-outs above are for what is asked for in play.
TEST_F(BundlesTest, ThePlayButtonShowsWithinTenSecondsThoughTheServerNeverAnswersDripsOrStalls) {
    PublishEdition(1);
    Boot();
    AllowFailedRequests();
    // Gives each stalled start something new to fetch, while edition 1 in the cache is what it
    // must fall back on.
    PublishEdition(2);
    const std::pair<const char*, ServerReply::Fault> stalls[] = {{kManifestApi, ServerReply::Fault::NeverAnswers},
                                                                 {kSettingsApi, ServerReply::Fault::Drips},
                                                                 {kFiles, ServerReply::Fault::StallsHalfway}};
    for (const auto& [stalled, fault] : stalls) {
        SCOPED_TRACE(stalled);
        server.On(stalled, {std::string(1000, ' '), 200, fault});
        // The log adds up over the rounds, so the message has to be counted against its number
        // before this start.
        const int told = Logged("has not given");
        Quit();
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button", 10);
        EXPECT_GT(Logged("has not given"), told);
        EXPECT_EQ(Edition(), 1);
        EXPECT_FALSE(FindNode(kNoInternet));
        // Puts the published files back for this prefix, so that the next round stalls one kind of
        // request alone.
        server.Handle(stalled, [this](const test::ServerRequest& request) { return ServeFile(request); });
    }
    Boot();
    EXPECT_EQ(Edition(), 2) << "what did not come is asked for at the next start";
}

TEST_F(RoomBundlesTest, CallersShareOneDownloadAndACancelledOneIsNotTold) {
    AllowError("you already trying load this bundle");
    // False means that the room is not there yet; the outcome follows through the callback. The
    // second call for room 3 joins the first, so one download tells two callers.
    EXPECT_FALSE(RoomMaster::TryLoadRoom(3, Bundles::kStory, Noting(), true));
    EXPECT_FALSE(RoomMaster::LoadRoom(3, Bundles::kStory, Noting(), true));
    RoomMaster::LoadRoom(4, Bundles::kStory, Noting(), true);
    Frames();
    // Stops room 4, the latest one asked for, and leaves room 3 to finish. That is why the two
    // outcomes below both belong to room 3.
    RoomMaster::StopLoadingRoom();
    Frames(20);
    EXPECT_THAT(outcomes, ElementsAre(true, true));
    EXPECT_EQ(KestruneResourceManager::GetRoomCSV(3, "TasksCSV")->text, "story3");

    RoomMaster::LoadRoom(4, Bundles::kStory, Noting(), true);
    Frames(20);
    EXPECT_THAT(outcomes, ElementsAre(true, true, true));
    EXPECT_THAT(Downloads(), UnorderedElementsAre("story3", "story4"));
}

TEST_F(RoomBundlesTest, RoomsAheadAreFetchedAndThoseLeftBehindAreDeleted) {
    // With room 5 selected and 7 the furthest, the rooms from 5 up to 8 are fetched, one beyond
    // the furthest.
    SaveProgress(5, 7);
    RoomMaster::ManageSelectRoomBundle(Bundles::kStory, false, false);
    Frames(20);
    EXPECT_THAT(Downloads(), UnorderedElementsAre("story5", "story6", "story7", "story8"));

    // Going back to room 3 fetches it and deletes 5 and 6, which lie between the selected room and
    // the furthest. Rooms 7 and 8 stay, as the furthest and the one after it.
    SaveProgress(3, 7);
    RoomMaster::ManageSelectRoomBundle(Bundles::kStory, true, true);
    Frames(20);
    EXPECT_THAT(Downloads(), ElementsAre("story3"));
    for (const auto& [room, isKept] : {std::pair{3, true}, {5, false}, {6, false}, {7, true}, {8, true}}) {
        EXPECT_EQ(RoomMaster::CheckExistingRoom(room, Bundles::kStory), isKept) << room;
        EXPECT_EQ(AssetBundleCache::IsExistsInCache(Story(room)), isKept) << room;
    }
}

TEST_F(RoomBundlesTest, OfflineAStartNeedsThePlayersRoomOnTheDevice) {
    AllowFailedRequests();
    AllowError("Ooooooh");
    // Room 4 exists on the server alone and was never downloaded, so an offline start has no copy
    // of it and must stop at the window instead of offering Play.
    SaveProgress(4, 4);
    device->reachability = NetworkReachability::NotReachable;
    Quit();
    Wait(kNoInternet);
    EXPECT_EQ(Logged("AssetBundles >>> Need internet"), 1);
    EXPECT_FALSE(AssetBundleKestruneController::Instance()->AllBundleInited());
}

/// The player is in the first room, and the server has a small but playable fourth one.
class RoomDownloadTest : public BundlesTest {
protected:
    // The fourth room borrows the first room's sheets so that it can be played, but its
    // configuration names just one object, Crates. The player enters the first room before the
    // test body runs.
    RoomDownloadTest() {
        published.Replace("common", "SelectRoomBigConfig", "<SelectRoomBigConfig lastRoomId='3'/>");
        for (const char* sheet : {"TasksCSV", "DialogsCSV", "LocaleCSV"})
            published.Replace("story3", sheet, content.Read("story0", sheet));
        published.Replace("story3", "_RoomConfig",
                          "<RoomObjectsConfig><configs><Object roName='Crates'/></configs></RoomObjectsConfig>");
        Publish();
        EnterRoom();
    }

    // Looks the controller up at each call and uses it unchecked, so a scene that has one must be
    // loaded.
    static SelectRoomController& Selection() { return *World::Find<SelectRoomController>(); }
};

TEST_F(RoomDownloadTest, AChosenRoomIsDownloadedAndEntered) {
    AllowError("you already trying load this bundle");
    Selection().AtRoomSelectedInWindow(3);
    EXPECT_TRUE(FindNode("DownloadAssetWindow"));
    Script("until decor.dialog == Intro\n expect room == 3\n gone DownloadAssetWindow");
}

TEST_F(RoomDownloadTest, TheSceneWaitsInPlainSightForARoomThatIsNotOnTheDevice) {
    AllowFailedRequests();
    AllowError("meta checker: no internet");
    AllowError("you already trying load this bundle");
    // Moves the player's progress to room 3 without downloading it, so the scene loaded next needs
    // a bundle that the device lacks.
    Selection().Data().SelectedRoomID = RoomObjectsController::Instance()->Data().ActiveRoomID = 3;
    device->reachability = NetworkReachability::NotReachable;
    World::Find<SceneController>()->LoadScene(Scenes::Meta);
    // Being able to tap the button, and not just finding it, shows that nothing covers the window
    // while the scene waits.
    WaitUntil([this] { return CanTap(kRetry); }, "the offer to retry");
    Play(1);

    device->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Tap(kRetry);
    // A room never entered opens with its introduction.
    Script("until decor.dialog == Intro\n expect room == 3");
}

/// The fourth room does not come: the server fails, or it hangs and the player cancels.
class LostRoomTest : public RoomDownloadTest, public testing::WithParamInterface<ServerReply::Fault> {
protected:
    void ReloadAndLoseTheRoom() {
        AllowFailedRequests();
        for (const char* part : {"you already trying", "Bundle with name [story3]", "Error Room Bundle Loading 3"})
            AllowError(part);
        const std::string file = std::string(kFiles) + "story3";
        // Without a fault the 503 arrives and the download fails by itself. With NeverAnswers the
        // status is never sent, and the download ends because the player taps Cancel.
        server.On(file, {"", 503, GetParam()});
        World::Find<SceneController>()->LoadScene(Scenes::Meta);
        Wait("DownloadAssetWindow");
        if (GetParam() == ServerReply::Fault::NeverAnswers) {
            Skip(2);
            Tap("DownloadAssetWindow/Body/Cancel");
        }
        WaitGone("DownloadAssetWindow");
        // From here on the room can be had again, which the way back through the start scene and a
        // retry both rely on.
        server.Handle(file, [this](const test::ServerRequest& request) { return ServeFile(request); });
    }
};

TEST_P(LostRoomTest, ThePlayersOwnRoomLeadsBackToTheStartAndOnFromThere) {
    // The selected room itself is the lost one, so there is no other room to stay in and the game
    // returns to the start scene.
    Selection().Data().SelectedRoomID = RoomObjectsController::Instance()->Data().ActiveRoomID = 3;
    ReloadAndLoseTheRoom();
    WaitScene("Start");
    for (int second = 0; second < 120 && !CanTap("PlayButton"); ++second) Skip(1);
    EnterRoom();
    EXPECT_EQ(SelectRoomController::ActiveRoomID(), 3);
}

TEST_P(LostRoomTest, TheNextRoomLeavesThePlayerInTheOldOneWithItsFurniture) {
    // Just the furthest room moves on to 3, while the selected one stays 0. Losing the next room
    // must therefore leave the player where they are.
    RoomObjectsController::Instance()->Data().ActiveRoomID = 3;
    ReloadAndLoseTheRoom();
    Skip(2);
    // A failed download leaves the offer to retry, which has to be answered; a cancelled one does
    // not.
    if (GetParam() == ServerReply::Fault::None) Tap(kRetry);
    Skip(2);
    EXPECT_FALSE(FindNode("DownloadAssetWindow"));
    Script("expect room == 0\n expect decor.boards has Crates");
    // The Fireplace is not in the configuration of room 3, so finding it shows that the old room's
    // objects are still the ones in use.
    EXPECT_TRUE(RoomObjectsController::Instance()->GetRoomObject("Fireplace"));
    EXPECT_TRUE(CanTap("SwitchSceneButton"));
}

INSTANTIATE_TEST_SUITE_P(FailedOrCancelled, LostRoomTest,
                         testing::Values(ServerReply::Fault::None, ServerReply::Fault::NeverAnswers));

TEST_F(GameTest, AnEventBundleReportsWhetherItLoaded) {
    AllowError("Bundle with name [event4]");
    content.Replace("event0", "Config", "<Config/>");
    WaitUntil([this] { return CanTap("PlayButton"); });
    for (const auto network : {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkReachability::NotReachable}) {
        device->reachability = network;
        for (const int slot : {0, 4}) {
            // Starts out empty so that a callback that never came is told apart from one that said
            // false: an empty optional equals neither. It lives for one round, so the callback has
            // to come within the five frames below.
            std::optional<bool> outcome;
            RoomMaster::LoadEventBundle(slot, Bundles::kEvent, {kNoOwner, [&](bool loaded) { outcome = loaded; }});
            Frames(5);
            // Slot 0 is the event put into the packaged content above and must load with or
            // without a network; slot 4 must report failure in both cases.
            EXPECT_EQ(outcome, slot == 0);
        }
    }
    EXPECT_FALSE(RoomMaster::LoadEventBundleFromPackagedCopy(4, Bundles::kEvent));
}

// Whichever way a start goes, the log says where each bundle that it opened came from: the cache, a download or the
// packaged copy, also when an early read opened the packaged copy before the bundle's own turn came.
TEST_F(BundlesTest, TheLogSaysWhereEachOpenBundleCameFrom) {
    AllowFailedRequests();
    Publish();
    const auto line = [](std::string_view name, BundleSource source) {
        return fmt::format("add to collection: {} ({})", name, SourceText(source));
    };
    // Works out where each open bundle should have come from, using the state before the start and
    // the requests made during it. The cache folder and the log counts have to be read before
    // Boot, which changes both.
    const auto expectSources = [&](std::string_view start) {
        // Every bundle that the game has or has downloaded, and whether the cache holds it before this start.
        std::map<std::string, bool> cachedBefore;
        for (const auto& file : fs::directory_iterator(published.BundlesFolder() / "Android")) {
            cachedBefore[file.path().filename().string()] = false;
        }
        if (fs::is_directory(Data().PathOf("Bundles"))) {
            for (const auto& folder : fs::directory_iterator(Data().PathOf("Bundles"))) {
                // Overrides the entry from the packaged list, as a bundle can be in both places
                // and the cache then comes first.
                cachedBefore[folder.path().filename().string()] = true;
            }
        }
        std::map<std::string, int> loggedBefore;
        for (const BundleSource source : {BundleSource::Cache, BundleSource::Download, BundleSource::Packaged}) {
            for (const auto& [name, cached] : cachedBefore)
                loggedBefore[line(name, source)] = Logged(line(name, source));
        }
        Boot();
        const std::vector<std::string> downloaded = Downloads();
        const AssetBundleCollectionBeta& open = AssetBundleKestruneController::Loader()->GetBundleCollection();
        // Without this check an empty collection would pass, since the loop below would have
        // nothing to compare.
        ASSERT_THAT(open.Names(), testing::Contains("flags")) << start;
        for (const std::string& name : open.Names()) {
            // A download goes before the cache, because a bundle can be cached in an older version
            // and still be fetched anew.
            const BundleSource expected = std::ranges::count(downloaded, name) ? BundleSource::Download
                                          : cachedBefore[name]                 ? BundleSource::Cache
                                                                               : BundleSource::Packaged;
            EXPECT_EQ(open.SourceOf(name), expected) << start << ": " << name;
            EXPECT_GT(Logged(line(name, expected)), loggedBefore[line(name, expected)]) << start << ": " << name;
        }
    };
    // The order of these three starts matters: the packaged copies can be seen only while the
    // cache is still empty, the second start fills it, and the third finds all it needs there.
    server.Stop();
    expectSources("the packaged copies, the server down");
    server.Start();
    expectSources("the downloads");
    expectSources("the cache");
}

} // namespace
} // namespace qb
