/*
 * Plays the content lookups through a running game and checks where each answer comes from: a
 * bundle, a downloaded sheet or the packaged resources. The tests share one order of steps.
 * Sheets, server addresses and allowed errors are set first, then a scene or the whole game is
 * started, then the static getters are called. Missing content has three outcomes here, and the
 * tests pin which one applies: an exception naming the sheet, a null result with a logged error,
 * or a quiet fallback to another source.
 */
#include "content/bundles/version_config.hpp"
#include "content/resources/balance_master.hpp"
#include "content/resources/csv_downloader.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "framework/startup/control_entity.hpp"
#include "liveops/battle_pass/battle_pass_config.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "liveops/event_shop/event_shop_configs.hpp"
#include "liveops/events/event_properties.hpp"
#include "liveops/holidays/milestone_config.hpp"
#include "support/game_test.hpp"
#include "ui/windows/download_asset_window.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ResourcesTest : public GameTest {
protected:
    // Call it after the sheets and settings have been changed, so that startup already meets them.
    void Boot() {
        WaitUntil([this] { return CanTap("PlayButton"); }, "the play button");
    }
};

TEST_F(ResourcesTest, APictureComesFromItsBundleThenFromTheResourcesAndElseThePlayerIsTold) {
    using namespace KestruneResourceManager;
    Boot();
    // The folders differ from the PreviewRoom that the room preview asks for, so the two match
    // only if a bundle is searched by the last part of the path.
    EXPECT_EQ(GetSprite("common", "Some/Folder/Preview1"), GetRoomPreview(1, "common"));
    EXPECT_EQ(GetSprite("common", "Images/Icons/Gear"), Resources().Load<Sprite>("Images/Icons/Gear"));
    // The same icon that GetSprite has just found in the resources is not found here: an event
    // preview has no such fallback, and its miss opens no window.
    EXPECT_FALSE(GetEventPreview("Images/Icons/Gear", "common"));
    EXPECT_FALSE(FindNode("NoInternetWindow"));

    AllowError("Can't load resource: PreviewRoom/Preview9");
    AllowError("NoInternetWindow");
    EXPECT_FALSE(GetRoomPreview(9, "common"));
    Wait("NoInternetWindow");
    EXPECT_FALSE(FindNode("PlayButton"));
}

TEST_F(ResourcesTest, MissingAndBrokenSheetsAreNamed) {
    constexpr std::string_view kBundles = "<Node name='Bundles'><AssetBundleKestruneController/></Node>";
    content.Remove("flags", "QB Balance - Flags");
    // The key stands twice, which the constants refuse: reading them throws instead of keeping
    // either value.
    content.Replace("balance", "QB Balance - Const", "MaxEnergy,1\nMaxEnergy,2\n");
    OpenScene(kBundles);
    // Before PreInit the getter returns null; after it, the same call throws for the broken sheet.
    // Callers see two different failures depending on timing.
    EXPECT_FALSE(BalanceMaster::GetConstantsConfig()) << "no bundle can be opened yet";

    World::Find<IControlEntity>()->PreInit();
    EXPECT_THAT([] { BalanceMaster::GetFlagsConfig()->GetInt("ServerLoad"); },
                ThrowsMessage<Error>(HasSubstr("QB Balance - Flags")));
    EXPECT_THAT(BalanceMaster::GetConstantsConfig, ThrowsMessage<Error>(HasSubstr("QB Balance - Const")));
}

TEST_F(ResourcesTest, DownloadedSheetsReplaceTheBundlesAndAFailedDownloadReplacesNothing) {
    AllowError("[CSVDownloader]");
    test::TestServer server;
    server.On("/flags", {"Downloaded,1\n"});
    server.On("/levels", {"<html>Gone</html>", 404});
    options.setup.settings.sheetUrls = {{"QB Balance - Flags", server.Url("/flags")},
                                        {"QB Balance - Levels", server.Url("/levels")}};
    Boot();
    const auto update = [this] {
        int finished = 0;
        // The callback runs once for each address, the failed one included, so two calls end the
        // wait. The wait also keeps `finished` alive until the last call that writes to it.
        CSVDownloader::UpdateAllAssets({kNoOwner, [&] { ++finished; }});
        WaitUntil([&] { return finished == 2; });
    };
    update();
    // A finished download changes nothing until UseGoogleCSV is called; until then the bundle's
    // sheet answers, and a key that it lacks reads as 0.
    EXPECT_EQ(BalanceMaster::GetFlagsConfig()->GetInt("Downloaded"), 0);
    BalanceMaster::UseGoogleCSV();
    EXPECT_EQ(BalanceMaster::GetFlagsConfig()->GetInt("Downloaded"), 1);
    EXPECT_EQ(BalanceMaster::ActiveSheet("QB Balance - Levels")->text, content.Read("balance", "QB Balance - Levels"));

    for (const char* sheet : {"QB Balance - EventProperties", "QB Balance - DailyReward"}) {
        // These empty copies lie where downloaded sheets are kept. If either getter looked there,
        // it would find no rows.
        Data().Write(fmt::format("TempCSV/{}", sheet), "");
    }
    EXPECT_TRUE(EventPropertiesParser::GetEventPropertiesConfigs()) << "event sheets always come from their bundles";
    EXPECT_GT(DailyBonus::GetDailyBonusConfig()->GetCohortsCount(), 0) << "and so does the login gift's";

    // With the server gone both downloads fail, yet both still call back, and the flags fetched
    // earlier stay in use.
    server.Stop();
    update();
    EXPECT_EQ(BalanceMaster::GetFlagsConfig()->GetInt("Downloaded"), 1);
}

TEST_F(ResourcesTest, ASheetAskedForByKeyReportsItsProgressAndThenItsText) {
    AllowError("No key [Unknown] in CSVConfig");
    test::TestServer server;
    server.On("/log", {"##1.0\n"});
    options.setup.settings.sheetUrls = {{"ChangeLog", server.Url("/log")}};
    OpenScene("");
    std::vector<std::string> heard;
    const auto atText = [&](const CSVDownloadResult& result) { heard.push_back(result.Text); };
    // Progress replaces the list while text is added to it, so only the last percentage before the
    // text survives. Had 100 come after the text, the list would end as just "100".
    const auto atProgress = [&](int percent) { heard = {std::to_string(percent)}; };
    for (const char* key : {"Unknown", "ChangeLog"}) {
        CSVDownloader::DownloadCSV(key, {kNoOwner, atText}, {kNoOwner, atProgress});
    }
    WaitUntil([&] { return heard.size() > 1; });
    EXPECT_THAT(heard, ElementsAre("100", "##1.0\n"));
}

TEST_F(ResourcesTest, PackagedResourcesLoadByFolderAndInTheBackground) {
    AllowError("Can't load resource: Misc/Nothing");
    OpenScene("<Node name='Host'><Canvas/></Node>");
    const ResourcesLoaderByFolder loader(World::Find<Component>());
    EXPECT_THAT(loader.LoadAllAssets<VersionConfig>("Misc"),
                ElementsAre(Resources().Load<VersionConfig>("Misc/VersionConfig")));
    // A folder must match by its whole name: "Mis" is only the beginning of "Misc" and yields
    // nothing.
    EXPECT_THAT(loader.LoadAllAssets<VersionConfig>("Mis"), testing::IsEmpty());

    std::vector<bool> found;
    const auto atLoaded = [&](const std::shared_ptr<VersionConfig>& asset) { found.push_back(asset != nullptr); };
    for (const char* path : {"Misc/VersionConfig", "Misc/Nothing", ""}) {
        loader.LoadAssetAsync<VersionConfig>(path, {kNoOwner, atLoaded});
    }
    EXPECT_THAT(found, ElementsAre(false)) << "only the empty path is answered at once";
    Frames(2);
    // The empty path, asked for last, is answered first. The other two follow in the order asked,
    // and the missing asset still gets its call, with null.
    EXPECT_THAT(found, ElementsAre(false, true, false));
}

TEST_F(ResourcesTest, MilestonesComeFromTheHolidaysBundle) {
    AllowError("MileStone");
    // Two heading lines come before the rows. In row 10, GOLD,3 becomes 3 of Energy. In row 20 the
    // empty item gives nullopt although its amount is 1, and HARD,x keeps its item with the amount
    // 0.
    content.Replace("xmas", "QB Balance - MileStone(xmas)",
                    "General,Item1,,Item2,\nAmountTask,Item,Amount,Item,Amount\n10,SOFT,500,GOLD,3\n20,,1,HARD,x\n");
    Boot();
    const auto milestones = GetHolidayMileStone(Holidays::xmas);
    ASSERT_TRUE(milestones && milestones->size() == 2);
    EXPECT_EQ(milestones->at(0).amountTask, 10);
    EXPECT_THAT(milestones->at(0).milestoneItems,
                ElementsAre(MilestoneItem{CurrencyType::Soft, 500}, MilestoneItem{CurrencyType::Energy, 3}));
    EXPECT_THAT(milestones->at(1).milestoneItems, ElementsAre(std::nullopt, MilestoneItem{CurrencyType::Hard, 0}));
}

TEST_F(ResourcesTest, EventSheetsAreAnnouncedAndAMissingPassOrGiftSheetIsAnError) {
    AllowError("Buttle pass text config is null");
    AllowError("can't find textAsset for QB Balance - DailyReward");
    content.Remove("event1", "QB Balance - BattlePassShort");
    content.Remove("balance", "QB Balance - DailyReward");
    Boot();
    EXPECT_TRUE(BattlePassParser::GetBattlePassConfig(EventNumber::event1));
    EXPECT_EQ(Logged("Event >> Тяну BattlePass config"), 1);
    EXPECT_EQ(Logged("Buttle pass config >>> " + content.Read("event1", "QB Balance - BattlePass")), 1);
    EXPECT_FALSE(BattlePassParser::GetBattlePassShortConfig(EventNumber::event1));
    // The announcement is logged even though the sheet is missing, so it tells of an attempt and
    // not of a success.
    EXPECT_EQ(Logged("Event >> Тяну BattlePassShort config"), 1);
    EXPECT_EQ(Logged("Buttle pass text config is null"), 1);
    EXPECT_TRUE(ShopEventConfigParser::Load(EventNumber::event1));
    EXPECT_EQ(Logged("Event >> Тяну ShopEvent config"), 1);
    // Unlike the flags, which throw when their sheet is missing, the login gift returns null and
    // logs one error.
    EXPECT_FALSE(DailyBonus::GetDailyBonusConfig());
    EXPECT_EQ(Logged("can't find textAsset for QB Balance - DailyReward"), 1);
}

TEST_F(ResourcesTest, TheDownloadWindowTellsHidingFromCancelling) {
    OpenScene("<Node name='Canvas'><Canvas/><Node name='Download' from='Windows/DownloadAssetWindow'/></Node>");
    const auto window = World::Find<DownloadAssetWindow>(Search::All);
    std::string raised;
    window->OnHide.Subscribe(kNoOwner, [&] { raised += "hide "; });
    window->OnCancel.Subscribe(kNoOwner, [&] { raised += "cancel "; });
    // One window serves both rounds, so hiding it must leave it able to be shown again.
    for (const char* button : {"Hide", "Cancel"}) {
        window->Show();
        Play(0.5);
        Tap(button);
        WaitGone("Download");
    }
    // Each button raises its own event once and not the other's; a cancel that also counted as
    // hiding would add a second "hide".
    EXPECT_EQ(raised, "hide cancel ");
}

} // namespace
} // namespace qb
