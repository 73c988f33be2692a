#include "content/bundles/bundle_check.hpp"
#include "content/bundles/content_server.hpp"
#include "content/bundles/manifest_loader.hpp"
#include "content/resources/sheets.hpp"
#include "safety/visit.hpp"

namespace qb {
namespace {

constexpr char kItems[] = "QB Balance - Items";

// A later game with a bad bundle already in its cache, as a game before the bundle check would have kept it.
TEST(ServedBundleAttackTest, ACachedBundleWithABadSheetIsSetAsideAndThePackagedCopyPlays) {
    Log::SetPrintedLevel(LogLevel::Exception);
    const TempFolder data;
    test::RestoreFiles(data, LateVisit::PlayedFiles());
    const Value expected = ComeBackAfterTheLateVisit(data);
    ContentHost host;
    const std::string balance =
        host.Publish(kItems, [](std::string text) { return WithCellAdded(std::move(text), 6); });
    // The manifest that names it, and the bundle.
    const Value manifest =
        ParseJson(host.Site().Read(fmt::format("api/bundles/quillbrook/android/{}", ContentHost::kVersion)).value());
    VersionHash version;
    for (const Value& entry : manifest["data"]["content"].AsList()) {
        if (entry["name"].AsText() == "balance") version = VersionHash::Parse(entry["AssetFileHash"].AsText());
    }
    ASSERT_TRUE(version.IsValid());
    const Folder folder(data.Root());
    folder.Write(ManifestLoader::kManifestName, WriteJson(manifest["data"]));
    folder.Write(fmt::format("Bundles/balance/{}/__data", version.ToString()), balance);
    host.server.Stop();
    EXPECT_EQ(ComeBackAfterTheLateVisit(data, &host, "is damaged, and is set aside"), expected);
    EXPECT_EQ(folder.Read(fmt::format("Bundles/balance/{}.damaged/__data", version.ToString())), balance);
    EXPECT_FALSE(folder.Exists(fmt::format("Bundles/balance/{}", version.ToString())));
}

TEST(BundleCheckTest, EachBadSheetIsNamedWithItsLine) {
    const auto packaged =
        Bundle::FromFile(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName / "balance");
    ASSERT_TRUE(packaged);
    int sheets = 0;
    for (const LaterGameAttack& attack : LaterGameAttacks()) {
        if (!attack.served || attack.served->sheet.empty()) continue;
        ++sheets;
        SCOPED_TRACE(attack.name);
        const LaterGameAttack::Served& served = *attack.served;
        std::map<std::string, std::string> files;
        for (const std::string& name : packaged->Names()) files[name] = packaged->Read(name).value();
        const std::string file = served.sheet + ".csv";
        files[file] = served.change(files.at(file));
        const auto bundle = Bundle::FromMemory(ZipOf(files));
        ASSERT_TRUE(bundle);
        EXPECT_THAT(BundleCheck::FirstFault(*bundle), testing::Optional(testing::HasSubstr(served.logged)));
    }
    EXPECT_GT(sheets, 0) << "no row serves a bad sheet";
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

// A reader registered under a name that no sheet has leaves its sheet to be read as plain CSV, and a served copy that
// the game cannot read is taken.
TEST(BundleCheckTest, EachFeaturesReaderNamesASheetThatShips) {
    std::set<std::string> sheets;
    for (const auto& entry :
         std::filesystem::directory_iterator(Application::ContentFolder() / "bundles" / ContentServer::kPlatformName)) {
        const auto bundle = Bundle::FromFile(entry.path());
        for (const std::string& name : bundle->Names()) {
            const std::string stem = std::filesystem::path(name).stem().string();
            if (stem.starts_with(SheetReaders::kPrefix)) sheets.insert(stem.substr(SheetReaders::kPrefix.size()));
        }
    }
    const std::vector<std::string_view> readers = SheetReaders::Names();
    EXPECT_GT(readers.size(), 10u) << "the features' readers are not registered";
    for (const std::string_view reader : readers) {
        const bool covers = std::ranges::any_of(sheets, [&](const std::string& sheet) {
            return reader.ends_with('*') ? sheet.starts_with(reader.substr(0, reader.size() - 1)) : sheet == reader;
        });
        EXPECT_TRUE(covers) << reader;
    }
}

} // namespace
} // namespace qb
