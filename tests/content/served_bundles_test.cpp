#include <cstdlib>

#include "content/bundles/bundle_check.hpp"
#include "content/bundles/content_server.hpp"
#include "content/bundles/manifest_loader.hpp"
#include "safety/visit.hpp"

namespace qb {
namespace {

using test::ServerReply;

constexpr char kVersion[] = "1.7.0";
constexpr char kItems[] = "QB Balance - Items";

/// The text with one more cell at the end of its line `line`, counted from 1.
std::string WithCellAdded(std::string text, std::size_t line) {
    std::size_t end = 0;
    for (std::size_t seen = 0; seen < line; ++seen) end = text.find('\n', end) + 1;
    return text.insert(end - 1 - (text[end - 2] == '\r'), ",1");
}

/// What a served bundle, or the host, does to a later game.
struct Attack {
    std::string name;
    /// The balance bundle's sheet that is changed, and how; none for a host that misbehaves.
    std::string sheet;
    std::function<std::string(std::string)> change;
    ServerReply::Fault fault = ServerReply::Fault::None;
    /// Part of what the log must say of the refused bundle.
    std::string logged;
};

std::vector<Attack> Attacks() {
    const auto oneCellMore = [](std::string text) { return WithCellAdded(std::move(text), 6); };
    return {
        {"one cell more on a row of the shop", "QB Balance - Shop", oneCellMore, {}, "QB Balance - Shop: CSV line 6"},
        {"one cell more on a row of the items", kItems, oneCellMore, {}, "QB Balance - Items: CSV line 6"},
        {"one cell more on a row of the levels", "QB Balance - Levels", oneCellMore, {}, "Levels: CSV line 6"},
        {"a quote that opens a cell of the last row and is never closed",
         kItems,
         [](std::string text) { return text.insert(text.find(',', text.rfind('\n', text.size() - 2)) + 1, "\""); },
         {},
         "QB Balance - Items: CSV line"},
        {"an empty sheet",
         "QB Balance - Shop",
         [](std::string) { return std::string(); },
         {},
         "QB Balance - Shop: CSV line 1"},
        {"a 50 MB cell",
         kItems,
         [](std::string text) { return text.insert(text.find(',', text.size() / 2), std::string(50 << 20, 'x')); },
         {},
         "QB Balance - Items: it is larger than"},
        {"a repeated constant",
         "QB Balance - Const",
         [](std::string text) { return text + text.substr(0, text.find('\n') + 1); },
         {},
         "QB Balance - Const: CSV line"},
        {"a host that never answers", {}, {}, ServerReply::Fault::NeverAnswers, "has not given the flags"},
        {"a host that stops half-way", {}, {}, ServerReply::Fault::StallsHalfway, "has not given the flags"},
    };
}

/// A later game that comes back to a content server, which serves the packaged bundles but for what the attack changes.
class ServedBundleAttackTest : public testing::Test {
protected:
    ServedBundleAttackTest() { Log::SetPrintedLevel(LogLevel::Exception); }

    /// The packaged bundles but for that sheet of the balance bundle.
    void Publish(const std::string& sheet = {}, const std::function<std::string(std::string)>& change = {}) {
        ContentOverlay published;
        if (!sheet.empty()) published.Replace("balance", sheet, change(published.Read("balance", sheet)));
        const std::string command = fmt::format("'{}/tools/publish_bundles.py' '{}' '{}' --app-version {}", SOURCE_DIR,
                                                published.BundlesFolder().string(), site.Root().string(), kVersion);
        ASSERT_EQ(std::system(command.c_str()), 0);
        balance = published.BundleBytes("balance");
    }

    void Serve(ServerReply::Fault fault) {
        server.Handle("/", [this, fault](const test::ServerRequest& request) {
            if (fault != ServerReply::Fault::None) return ServerReply{std::string(1000, ' '), 200, fault};
            const auto file = Folder(site.Root()).Read(request.path);
            return file ? ServerReply{*file} : ServerReply{"", 404};
        });
    }

    /// Comes back an hour after the late visit: gives what the player owns, after checking that the play button
    /// showed within the half minute and that the board was reached.
    Value ComeBack(bool withServer, const std::vector<std::string>& allowed = {}) {
        LateVisit visit(data);
        visit.now = visit.now.AddSeconds(3600);
        if (withServer) {
            visit.options.setup.settings.contentHost = server.Url("/");
            visit.options.setup.settings.appVersion = kVersion;
            visit.SetResource("Misc/VersionConfig", fmt::format("<VersionConfig version='{}'/>", kVersion));
        }
        for (const std::string& part : allowed) visit.AllowError(part);
        visit.WaitUntil([&visit] { return visit.CanTap("PlayButton"); }, "the play button", 30);
        visit.EnterBoard();
        Value owned = visit.Belongings();
        visit.Quit();
        EXPECT_THAT(visit.Unexpected(LogLevel::Exception), testing::IsEmpty());
        return owned;
    }

    const TempFolder data;
    TempFolder site;
    /// The balance bundle as published last.
    std::string balance;
    test::TestServer server;
};

// Each attack on a later game, from a fresh copy of its data folder: the play button shows within half a minute, the
// room and the board are as they were, with their balances, and nothing is granted again. A refused bundle is named
// by its sheet and line, and is not cached, so that the next start, with the host gone, plays the same.
TEST_F(ServedBundleAttackTest, EachBadSheetOrHostLeavesTheLaterGameAsItWas) {
    test::RestoreFiles(data, LateVisit::PlayedFiles());
    const Value expected = ComeBack(false);
    ASSERT_FALSE(expected["soft"].IsNull());
    for (const Attack& attack : Attacks()) {
        SCOPED_TRACE(attack.name);
        test::RestoreFiles(data, LateVisit::PlayedFiles());
        Publish(attack.sheet, attack.change);
        Serve(attack.fault);
        const std::vector<std::string> allowed{"is refused whole",  "has not given",    "SERVER MANAGER ERROR",
                                               "while downloading", "without manifest", "No Manifest"};
        testing::internal::CaptureStderr();
        Log::SetPrintedLevel(LogLevel::Error);
        EXPECT_EQ(ComeBack(true, allowed), expected);
        Log::SetPrintedLevel(LogLevel::Exception);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(attack.logged));
        EXPECT_FALSE(Folder(data.Root()).Exists("Bundles/balance")) << "the bad bundle is cached";

        server.Stop();
        EXPECT_EQ(ComeBack(true, allowed), expected) << "the next start, with the host down";
        server.Start();
    }
}

TEST_F(ServedBundleAttackTest, ACachedBundleWithABadSheetIsSetAsideAndThePackagedCopyPlays) {
    test::RestoreFiles(data, LateVisit::PlayedFiles());
    const Value expected = ComeBack(false);
    Publish(kItems, [](std::string text) { return WithCellAdded(std::move(text), 6); });
    // As a game before this check would have kept it: the manifest that names it, and the bundle.
    const Value manifest =
        ParseJson(Folder(site.Root()).Read(fmt::format("api/bundles/quillbrook/android/{}", kVersion)).value());
    VersionHash version;
    for (const Value& entry : manifest["data"]["content"].AsList()) {
        if (entry["name"].AsText() == "balance") version = VersionHash::Parse(entry["AssetFileHash"].AsText());
    }
    ASSERT_TRUE(version.IsValid());
    const Folder folder(data.Root());
    folder.Write(ManifestLoader::kManifestName, WriteJson(manifest["data"]));
    folder.Write(fmt::format("Bundles/balance/{}/__data", version.ToString()), balance);
    server.Stop();
    EXPECT_EQ(ComeBack(true, {"is damaged, and is set aside", "SERVER MANAGER ERROR", "No Manifest"}), expected);
    EXPECT_EQ(folder.Read(fmt::format("Bundles/balance/{}.damaged/__data", version.ToString())), balance);
    EXPECT_FALSE(folder.Exists(fmt::format("Bundles/balance/{}", version.ToString())));
}

TEST(BundleCheckTest, EachBadSheetIsNamedWithItsLine) {
    const auto packaged =
        Bundle::FromFile(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName / "balance");
    ASSERT_TRUE(packaged);
    for (const Attack& attack : Attacks()) {
        if (attack.sheet.empty()) continue;
        SCOPED_TRACE(attack.name);
        std::map<std::string, std::string> files;
        for (const std::string& name : packaged->Names()) files[name] = packaged->Read(name).value();
        const std::string file = attack.sheet + ".csv";
        files[file] = attack.change(files.at(file));
        const auto bundle = Bundle::FromMemory(ZipOf(files));
        ASSERT_TRUE(bundle);
        EXPECT_THAT(BundleCheck::FirstFault(*bundle), testing::Optional(testing::HasSubstr(attack.logged)));
    }
}

TEST(BundleCheckTest, EveryPackagedBundleReadsWhole) {
    const auto folder = Application::ContentFolder() / "bundles" / ContentServer::kPlatformName;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto bundle = Bundle::FromFile(entry.path());
        ASSERT_TRUE(bundle);
        EXPECT_EQ(BundleCheck::FirstFault(*bundle), std::nullopt);
    }
}

} // namespace
} // namespace qb
