#include "content/content_check.hpp"
#include "mechanics/special_tiles/tile_special_mechanics_controller.hpp"
#include "shop/sheet/shop_parser.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class ContentTest : public GameTest {
protected:
    std::vector<std::string> Faults() {
        Start();
        return ContentCheck(content).Faults();
    }

    /// Replaces `sound` in a shipped sheet with `broken`, and gives the line where it stood.
    std::ptrdiff_t Plant(const std::string& bundle, const std::string& file, std::string_view sound,
                         std::string_view broken) {
        std::string text = content.Read(bundle, file);
        const std::size_t at = text.find(sound);
        EXPECT_NE(at, text.npos) << sound;
        if (at == text.npos) return 0;
        const auto row = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at) + 1, '\n') + 1;
        content.Replace(bundle, file, text.replace(at, sound.size(), broken));
        return row;
    }
};

TEST_F(ContentTest, IsSound) {
    for (const std::string& fault : Faults()) ADD_FAILURE() << fault;
}

TEST_F(ContentTest, EachKindOfMistakeIsReportedWithItsFileAndRow) {
    const struct {
        std::string bundle, file, sound, broken, fault;
    } mistakes[] = {
        // First, as it adds a line to the sheet.
        {"balance", "QB Balance - Shop", "\n\"##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##\",,,,,,\nSoft,",
         "\n7,Real,199.99,6000,1,FALSE,FALSE\n\"##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##\",,,,,,\nSoft,",
         "Hard has 7 rows and its section 6 listing views: the rest are never shown"},
        {"balance", "QB Balance - Items", "[Tools1:", "[Tolls1:", "unknown item Tolls1"},
        {"balance", "QB Balance - Items", ",Doubler,", ",Doubled,", "no module reads the column group Doubled"},
        {"balance", "QB Balance - Items", "\nPigBank,1,", "\nPigBang,1,", "no asset GIIcons/PigBang/PigBang1"},
        {"balance", "QB Balance - DefaultField", "Mailbox1", "Mailbox9", "unknown item Mailbox9"},
        {"balance", "QB Balance - DailyTasks", ",Tea7,", ",Tea9,", "Tea9 is no common item"},
        {"balance", "QB Balance - DailyReward", "\n7,,1,Chest2", "\n7,Soft,1,", "the seventh day must be an item"},
        {"balance", "QB Balance - DailyReward", "\n4,Hard,8,", "\n4,XP,8,", "a day pays Soft, Hard or Energy"},
        {"story0", "TasksCSV", ",Tools3,", ",Books3,", "the player cannot make Books3 yet"},
        {"story1", "TasksCSV", "\n5,", "\n55,", "ids must run from 0 without gaps or repeats"},
        {"story0", "LocaleCSV", "Починить окно", "", "room0/task1 has no RU text"},
        {"story0", "DialogsCSV", ",Enter,", ",None,", "Hazel has not entered"},
        {"story2", "DialogsCSV", "room2/intro/2", "room2/entro/2", "no text room2/entro/2"},
        {"story0", "_RoomConfig", "roName=\"Crates\"", "roName=\"Crates\" iconNames=\"lost\"", "no sprite lost"},
        {"event1", "QB Balance - BattlePass", "\n4,TRUE,16,41,14,Studio1,TRUE,1,Hard,",
         "\n4,TRUE,16,41,14,Studio1,TRUE,1,Event,", "a level pays Soft, Hard, Energy or XP, never tokens"},
        {"event2", "QB Balance - BattlePassShort", "\n2,FALSE,8,13,8,Energy2,FALSE,", "\n2,FALSE,8,13,8,Energy2,TRUE,",
         "Get is TRUE exactly for the event board's own items"},
        {"balance", "QB Balance - EventProperties", "\nevent2,0,17,EnergyChest1,60", "\nevent2,0,17,EnergyChest1,0",
         "RewardDelta must be above 0"},
        // Russian has a word for the festival and another for the holidays, in every sheet of texts.
        {"localization", "QB Balance - Localization", "Итоги фестиваля", "Итоги праздника",
         "battlepass/results names the festival: its Russian text needs \"фестиваль\", not the holidays' word"},
        {"xmas", "QB Balance - LocaleHoliday(xmas)", "если устроить праздник", "если устроить фестиваль",
         "holiday_xmas/intro/2 uses the festival's Russian word for something else"},
        {"balance", "QB Balance - DailyTasks", "\nhard,Tree7,1,Paint6,1,Cloth5,1", "\nhard,Tree7,1,Paint6,1,,",
         "a hard row has 2 of its 3 objectives"},
        {"balance", "QB Balance - Items", "\nSpooky,4,0,0,", "\nSpooky,4,55,5,",
         "the story's flash sale would sell Spooky4, of a chain that only a holiday or a festival uses"},
        {"balance", "QB Balance - Items", "\nSleigh,1,0,0,", "\nSleigh,1,0,0,1",
         "the story's flash sale would sell Sleigh1, of a chain that only a holiday or a festival uses"},
        // A listing of an item that does not exist, in any table that the shop reads, with a level or without one.
        {"balance", "QB Balance - Shop", "\n3,600,100,Soft,Chest2", "\n3,600,100,Soft,Chset2", "unknown item Chset2"},
        {"balance", "QB Balance - Shop", ",ENERGY,100,Chest2,2", ",ENERGY,100,Chets2,2", "unknown item Chets2"},
        {"event1", "QB Balance - BattlePassShop", "\nF7,Energy4,", "\nF7,Enrgy4,", "unknown item Enrgy4"},
        {"balance", "QB Balance - Shop",
         "\n\"##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##\",,,,,\nEventRewardShop",
         "\n1,Rewnid1,5,Event,1,1\n\"##Header{Title:2|Mapping:[3,3]|Columns:4|Start:5}!##\",,,,,\nEventRewardShop",
         "unknown item Rewnid1"},
        {"balance", "QB Balance - Shop", "\n1,250,50,Soft,Chest1", "\n1,250,50,Soft,Chest",
         "the item Chest has no level: Chest1 is its first"},
        {"balance", "QB Balance - Items", "\nTea,1,8,1,1,Tea Leaves,,,Story,TRUE,TRUE,Tea2,,,",
         "\nTea,1,8,1,1,Tea Leaves,,,Story,TRUE,TRUE,Tea2,,5,", "Tea1 has a BubbleChance and no row in the BubbleList"},
        {"balance", "QB Balance - Items", "[Tea1:85,Tea2:15]\",TRUE,24,2700,0.02,None,",
         "[Tea1:85,Tea2:15]\",TRUE,24,2700,0.02,Destroy,", "a restoring story producer keeps its DestroyType None"},
        // A key that names its chain alone reads as the first level, in whichever sheet it stands.
        {"balance", "QB Balance - Levels", "\n2,6,3,Energy3,PigBank1,", "\n2,6,3,Energy3,PigBank,",
         "the item PigBank has no level: PigBank1 is its first"},
        {"balance", "QB Balance - DefaultField", ",Tree1{#Locked|Price:2},", ",Tree{#Locked|Price:2},",
         "the item Tree has no level: Tree1 is its first"},
        {"story0", "TasksCSV", "\n0,room0/task0,Crates,,,,,,Washtub1,", "\n0,room0/task0,Crates,,,,,,Washtub,",
         "the item Washtub has no level: Washtub1 is its first"},
        // A row that a pasted file has brought its byte-order mark, and a key twice.
        {"balance", "QB Balance - Items", "\nTea,2,15,", "\n\xEF\xBB\xBFTea,2,15,",
         "a byte-order mark stands before the row; it is read without it"},
        {"balance", "QB Balance - BubbleList", "\nTea3,", "\nTea2,",
         "the key Tea2 is that of line 31; the first is kept"},
        {"balance", "QB Balance - Const", "\nStartHard,", "\nStartHrad,",
         "StartHrad is read by no part of the game: declare its range in ConstantRanges"},
        // Each festival that the schedule takes in turn needs its bundle.
        {"balance", "QB Balance - Const", "\nCountEvents,3", "\nCountEvents,4",
         "CountEvents takes in event3, which has no bundle"},
        // A table read by its mapping rows needs a column for each field of its row, whichever table it is.
        {"balance", "QB Balance - Shop", "\nBoxes,,,,\nid,startPrice,priceDelta,",
         "\nBoxes,,,,\nid,startPrice,priceStep,", "no mapping names the field priceDelta"},
        // Below 0, a period never ends, wherever it stands.
        {"balance", "QB Balance - Shop", "Special{Period:1d}", "Special{Period:-1d}",
         "a price, an amount or a period below 0"},
    };
    std::vector<std::string> expected;
    for (const auto& [bundle, file, sound, broken, fault] : mistakes) {
        expected.push_back(fmt::format("{}/{}:{}: {}", bundle, file, Plant(bundle, file, sound, broken), fault));
    }
    SetResource("Misc/MusicNode",
                "<Node>\n<MusicNode clipPaths='Sounds/Music/Lost'/>\n"
                "<Node name='A'><Text/><LocalizedText key='lost/title'/></Node></Node>");
    expected.push_back("Misc/MusicNode:2: no asset Sounds/Music/Lost");
    expected.push_back("Misc/MusicNode:3: no text lost/title");

    // Lessons: a listener before a part, a listener that looks only at the start with no other way on, a lost text.
    std::string lessons = ContentCheck::SourceOf("Scenes/Core/Tutorial");
    const auto rowOf = [&](std::string_view lesson) {
        const std::size_t step = lessons.find("<Node name=\"State", lessons.find(fmt::format("\"{}\"", lesson)));
        return std::count(lessons.begin(), lessons.begin() + static_cast<std::ptrdiff_t>(step) + 1, '\n') + 1;
    };
    const auto breakAt = [&](std::string_view sound, std::string_view broken) {
        const std::size_t at = lessons.find(sound);
        ASSERT_NE(at, lessons.npos) << sound;
        lessons.replace(at, sound.size(), broken);
    };
    breakAt(
        R"(<TutorialHinter text="tutorial/FestivalBoard/0" character="Hazel" offset="0 300" allowHideArea="true" ceiling="@/Canvas/Hud/Counters"/>)",
        "<TutorialAlreadyActiveListener/>");
    breakAt(
        R"(<TutorialLearnInfoBattlePassListener m_InfoWindow="@/Canvas/Windows/BattlePassInfoWindow" eventNumber="event1"><completeInfo completeBlock="true"/></TutorialLearnInfoBattlePassListener>)",
        "<TutorialAlreadyActiveListener/>");
    breakAt(R"(text="tutorial/Storage/1")", R"(text="tutorial/Storage/9")");
    SetResource("Scenes/Core/Tutorial", lessons);
    const std::size_t prizesStep = lessons.find("<Node name=\"State1", lessons.find("\"FestivalPagesOnBoard0\""));
    expected.push_back(fmt::format(
        "Scenes/Core/Tutorial:{}: FestivalPagesOnBoard0: the listeners and skippers of a step come after its parts",
        std::count(lessons.begin(), lessons.begin() + static_cast<std::ptrdiff_t>(prizesStep) + 1, '\n') + 1));
    expected.push_back(
        fmt::format("Scenes/Core/Tutorial:{}: FestivalPagesOnBoard1: a listener that looks only at the "
                    "start needs another way on",
                    rowOf("FestivalPagesOnBoard1")));
    expected.push_back(fmt::format(
        "Scenes/Core/Tutorial:{}: no text tutorial/storage/9",
        std::count(lessons.begin(), lessons.begin() + static_cast<std::ptrdiff_t>(lessons.find("tutorial/Storage/9")),
                   '\n') +
            1));

    AllowError("PigBang");
    AllowError("a byte-order mark stands before the row");
    AllowError("the first is kept");
    const auto faults = Faults();
    for (const std::string& fault : expected) EXPECT_THAT(faults, testing::Contains(fault));
}

// A number out of its range fails its sheet's reader, which names the line and the column; the walk of the sheets' text
// names each number below 0 at its row as well.
TEST_F(ContentTest, ANumberOutOfItsRangeIsNamedWithItsSheetLineAndColumn) {
    constexpr const char* kNegative = "a price, an amount or a period below 0";
    const struct {
        std::string bundle, file, sound, broken, fault;
    } mistakes[] = {
        // The items, the shop and the constants are read by the bundle check's own table of numbers out of range: a
        // broken one here would leave the sheets that need it unread.
        {"balance", "QB Balance - DailyTasks", "\neasy,Tools2,1,", "\neasy,Tools2,-1,", kNegative},
        {"balance", "QB Balance - DefaultField", "Seedbox1{#Locked|BlockVisible:1|Price:26}",
         "Seedbox1{#Locked|BlockVisible:1|Price: -26}", kNegative},
        {"event1", "QB Balance - BattlePassShop", "\nB1,Rewind1,6,Hard,2,", "\nB1,Rewind1,6,Hard,-2,", kNegative},
        {"xmas", "QB Balance - MileStone(xmas)", "\n4,HARD,5,", "\n4,HARD,-5,", kNegative},
    };
    std::vector<std::string> expected;
    for (const auto& [bundle, file, sound, broken, fault] : mistakes) {
        const auto row = Plant(bundle, file, sound, broken);
        expected.push_back(fault == kNegative ? fmt::format("{}/{}:{}: {}", bundle, file, row, fault)
                                              : fmt::format("{}/{}: {}", bundle, file, fault));
        // The first mistake of a sheet stops its reader there, naming it.
        const std::string named = fmt::format("{}/{}: CSV line ", bundle, file);
        if (std::ranges::find(expected, named) == expected.end()) expected.push_back(named);
    }
    const auto faults = Faults();
    for (const std::string& fault : expected) EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(fault)));
}

// A section's room is that of the template that the scene places it from, whichever the module: the boosters placed
// from a template of two views hold their table to two.
TEST_F(ContentTest, ATableIsHeldToTheViewsOfTheTemplateThatTheScenePlacesItsSectionFrom) {
    std::string lots;
    for (const char* lot : {"Lot1", "Lot2"})
        lots +=
            fmt::format("<Node name=\"Lots/{}\" from=\"Shop/ShopWindowLot\"><ItemLotOperator lot=\"@\"/></Node>", lot);
    SetResource("Shop/PairSection", fmt::format("<Node from=\"Shop/Section\"><ItemSection type=\"Boosters\" "
                                                "lots=\"@Lots/Lot1, @Lots/Lot2\"/>{}</Node>",
                                                lots));
    std::string modules = ContentCheck::SourceOf("Scenes/Shared/ShopModules");
    const std::string placed = "from=\"Shop/BoostersSection\"";
    ASSERT_NE(modules.find(placed), modules.npos);
    SetResource("Scenes/Shared/ShopModules",
                modules.replace(modules.find(placed), placed.size(), "from=\"Shop/PairSection\""));
    const auto boosters =
        ShopParser::ParseCSV(content.Read("balance", "QB Balance - Shop"))->configs.at(ShopModuleType::Boosters);
    const auto rows = dynamic_cast<const ShopBoosters::ModuleConfig&>(*boosters).Nodes.size();
    ASSERT_GT(rows, 2u);
    EXPECT_THAT(Faults(),
                testing::Contains(testing::EndsWith(fmt::format(
                    "Boosters has {} rows and its section 2 listing views: the rest are never shown", rows))));
}

// Whichever festival it is, its Config says whether its board has special tiles, and its bundle holds their sheet
// exactly then.
TEST_F(ContentTest, AFestivalsSpecialTilesFollowItsConfig) {
    for (const auto& [event, from, to] :
         {std::tuple{"event0", "needSpecialTiles=\"false\"", "needSpecialTiles=\"true\""},
          {"event2", "needSpecialTiles=\"true\"", "needSpecialTiles=\"false\""}}) {
        std::string config = content.Read(event, "Config");
        ASSERT_NE(config.find(from), config.npos) << event;
        content.Replace(event, "Config", config.replace(config.find(from), std::string_view(from).size(), to));
    }
    const std::string tiles(SpecialTiles::kFile);
    EXPECT_THAT(Faults(),
                testing::IsSupersetOf({"event0/" + tiles + ": the file is missing",
                                       "event2/" + tiles +
                                           ": the Config has no needSpecialTiles, so the board's special tiles are "
                                           "never read"}));
}

// The shipped sheet of guests' orders has no rows: this one names its items as every sheet must.
TEST_F(ContentTest, EveryRoomIsFurnishedFromTheStartAndReachesTheSidesOfTheWidestScreen) {
    const auto breakRoom = [&](const std::string& bundle, std::string_view from, std::string_view to) {
        std::string room = content.Read(bundle, "_RoomConfig");
        for (std::size_t at = room.find(from); at != room.npos; at = room.find(from, at + to.size()))
            room.replace(at, from.size(), to);
        content.Replace(bundle, "_RoomConfig", room);
    };
    breakRoom("story1", "behaviour=\"Preset\"", "behaviour=\"Normal\"");
    breakRoom("halloween", "position=\"0 0\"", "position=\"1 0\"");
    breakRoom("story2", "position=\"0 ", "position=\"-1 ");
    const auto faults = Faults();
    const auto has = [&](std::string_view room, std::string_view fault) {
        return std::ranges::any_of(
            faults, [&](const std::string& line) { return line.starts_with(room) && line.find(fault) != line.npos; });
    };
    EXPECT_TRUE(has("story1/_RoomConfig", "0 objects stand in the room from the start"));
    EXPECT_TRUE(has("halloween/_RoomConfig", "the widest screen shows"));
    EXPECT_TRUE(has("story2/_RoomConfig", "in the look State3 the room reaches"));
    EXPECT_FALSE(has("xmas/_RoomConfig", "")) << "the rooms left alone are sound";
    EXPECT_FALSE(has("story0/_RoomConfig", ""));
}

TEST_F(ContentTest, AGuestsOrderNamesEachItemWithItsLevel) {
    content.Replace(
        "balance", "QB Balance - Tasks",
        content.Read("balance", "QB Balance - Tasks") + "0,0,room0/guest0,Crates,,,,,,Washtub,,,Tols3,1,,,,\n");
    EXPECT_THAT(Faults(), testing::IsSupersetOf({"balance/QB Balance - Tasks:3: unknown item Tols3",
                                                 "balance/QB Balance - Tasks:3: the item Washtub has no level: "
                                                 "Washtub1 is its first"}));
}

} // namespace
} // namespace qb
