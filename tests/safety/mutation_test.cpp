/*
 * Damages samples at random and feeds them to the readers of sheets, item texts, record files,
 * saves, manifests, lessons and rich text. Each test hands its samples and a reader to Feed, which
 * lets the reader accept an input or throw Error, and fails on another standard exception or a
 * read that takes too long. Where a checksum or Base64 would turn away nearly all damage, the test
 * mends that layer after the damage, so that the code behind it is reached too.
 */
#include <zlib.h>

#include <regex>

#include "board/sheets/default_field_parser.hpp"
#include "board/sheets/game_items_table_parser.hpp"
#include "board/sheets/item_text.hpp"
#include "content/bundles/bundle_manifest.hpp"
#include "content/csv/csv_master.hpp"
#include "content/resources/game_constants_config.hpp"
#include "economy/levels/levels_config.hpp"
#include "engine/platform/process.hpp"
#include "engine/text/text_layout.hpp"
#include "framework/save/data_full.hpp"
#include "framework/save/little_endian.hpp"
#include "framework/save/record_files.hpp"
#include "framework/save/save_encoders.hpp"
#include "liveops/battle_pass/battle_pass_config.hpp"
#include "liveops/daily/daily_chest_config.hpp"
#include "liveops/daily/daily_data.hpp"
#include "liveops/dailybonus/daily_bonus_config.hpp"
#include "liveops/event_shop/event_shop_configs.hpp"
#include "liveops/events/event_properties.hpp"
#include "liveops/holidays/holiday_schedule.hpp"
#include "liveops/holidays/milestone_config.hpp"
#include "meta/dialogs/dialog_config.hpp"
#include "meta/orders/task_config.hpp"
#include "safety/visit.hpp"
#include "shop/sheet/shop_parser.hpp"
#include "shop/sheet/smart_inapps_config_parser.hpp"
#include "support/rounds.hpp"

namespace qb {
namespace {

using namespace std::literals;
using Samples = std::vector<std::string>;

/// What readers trip over: their own punctuation, numbers at the limits, broken UTF-8, huge CBOR lengths.
constexpr std::string_view kSplinters[] = {",",
                                           "\"",
                                           "\n",
                                           "\r",
                                           "[",
                                           "]",
                                           "{",
                                           "}",
                                           "|",
                                           ":",
                                           "#",
                                           "##",
                                           "<",
                                           ">",
                                           "/",
                                           "=",
                                           "%",
                                           "\\",
                                           " ",
                                           "..",
                                           "-",
                                           "0",
                                           "-1",
                                           "null",
                                           "[]",
                                           "{}",
                                           "nan",
                                           "inf",
                                           "1e39",
                                           "1e-39",
                                           "1e999",
                                           "2147483647",
                                           "-2147483648",
                                           "4294967296",
                                           "99999999999999999999",
                                           "\0"sv,
                                           "\xFF",
                                           "\xD0",
                                           "\xF4\x90\x80\x80",
                                           "\xF6",
                                           "\x9F",
                                           "\xC2",
                                           "\x9B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
                                           "\x7A\xFF\xFF\xFF\xFF",
                                           "\x3B\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};

/// Far above any honest read, even with sanitizers.
constexpr double kHangSeconds = 5;

// Googletest builds a new fixture for each test, so each starts its random stream afresh from the
// seed. Within a test, Excerpts, Feed and Mutate draw from that one stream in turn: an added Feed
// or another round count changes the inputs of the Feeds after it.
class MutationTest : public GameTest {
protected:
    MutationTest() { AllowError(""); }

    /// The reader must take the samples, and must take or refuse, with an Error, whatever is made of them.
    void Feed(const Samples& samples, int shortForm, const std::function<void(const std::string&)>& read) {
        Start();
        Log::SetPrintedLevel(LogLevel::Exception);
        // If the reader refused an undamaged sample, the refusals counted below would mean
        // nothing. The ASSERT leaves only Feed; the test goes on to its next reader.
        for (const std::string& sample : samples) ASSERT_NO_THROW(read(sample)) << testing::PrintToString(sample);
        const int rounds = test::Rounds(shortForm);
        int refused = 0;
        for (int round = 0; round < rounds; ++round) {
            std::string input = samples[Below(samples.size())];
            for (int changes = m_Random.Range(1, 4); changes > 0; --changes) Mutate(input);
            // This thread's processor time, not the clock's, so a busy machine does not make a
            // quick read look like a hang.
            const double start = Process::ThreadCpuSeconds();
            try {
                read(input);
            } catch (const Error&) {
                // An Error is a proper answer and is only counted. A std::out_of_range that
                // escapes from a string operation, say, lands in the next handler and fails.
                ++refused;
            } catch (const std::exception& other) {
                FAIL() << other.what() << " from " << testing::PrintToString(input);
            }
            ASSERT_LT(Process::ThreadCpuSeconds() - start, kHangSeconds) << testing::PrintToString(input);
        }
        EXPECT_LT(refused, rounds) << "no input got past the reader's first check";
        fmt::print("{} inputs, {} refused\n", rounds, refused);
    }

    /// Short sheets, each of the header and a few rows that follow one another in the real one.
    Samples Excerpts(const std::string& bundle, const std::string& sheet, std::size_t headerRows) {
        constexpr std::size_t kRows = 3;
        const std::string text = content.Read(bundle, sheet);
        const auto lines = SplitTrimmed(text, '\n');
        Samples excerpts;
        // As many excerpts as there are rows below the header, 20 at most, but their places are
        // random and may repeat. The sheet needs more lines than headerRows: the subtraction is
        // unsigned, and Feed needs a sample to pick.
        for (std::size_t row = 0; row < std::min<std::size_t>(lines.size() - headerRows, 20); ++row) {
            std::string& excerpt = excerpts.emplace_back();
            const std::size_t first = headerRows + Below(lines.size() - headerRows);
            for (std::size_t line = 0; line < std::min(first + kRows, lines.size()); ++line) {
                if (line < headerRows || line >= first) excerpt.append(lines[line]) += '\n';
            }
        }
        return excerpts;
    }

    /// The record files of a game that has been played for a while.
    static Samples Records() {
        Samples records;
        for (const auto& [name, bytes] : Visit::PlayedFiles()) {
            if (name.ends_with(".data")) records.push_back(bytes);
        }
        return records;
    }

private:
    // Gives 0 to limit - 1, and 0 for a limit of 0, so that Mutate can ask for a place in an empty
    // text without dividing by zero.
    std::size_t Below(std::size_t limit) { return limit ? m_Random.Next() % limit : 0; }

    // Makes one of eight changes in place. An earlier change may have emptied the text; then place
    // is 0, piece is empty and number equals the size, all of them valid positions or arguments.
    // Counts that run past the end are cut short by std::string itself.
    void Mutate(std::string& text) {
        constexpr const char* kDigits = "0123456789";
        const std::size_t place = Below(text.size());
        const std::string_view splinter = kSplinters[Below(std::size(kSplinters))];
        const std::string piece = text.substr(Below(text.size()), 1 + Below(24));
        // The first digit at or after place, or the end of the text if there is none. A place
        // inside a number takes only its tail: in "Price:305" a place of 7 leaves the 3 and
        // replaces 05.
        const std::size_t number = std::min(text.find_first_of(kDigits, place), text.size());
        switch (Below(8)) {
            case 0: text.resize(place); break;
            case 1: text.erase(place, piece.size()); break;
            case 2: text.insert(place, piece); break;
            case 3: text.insert(place, splinter); break;
            case 4: text.replace(place, splinter.size(), splinter); break;
            // When the digits run to the end, find_first_not_of gives npos and the count is huge,
            // which replace limits to what is left: "Price:3" may become "Price:1e999". With no
            // digit found, the splinter is appended.
            case 5: text.replace(number, text.find_first_not_of(kDigits, number) - number, splinter); break;
            case 6:
                // In an empty string text[0] is the terminator, which must not be changed.
                // Elsewhere one bit is flipped: bit 6 turns 1 into q.
                if (!text.empty()) text[place] ^= static_cast<char>(1 << Below(8));
                break;
            // Three copies as a rule, but one time in 40 about 30000 bytes, such as 30000 of "["
            // or 15000 of "{}". The division needs every splinter to have a length, which is why
            // the NUL byte is a string_view literal: as a plain C string it would be empty.
            default:
                // Now and then enough of one thing to exhaust a recursive reader's stack.
                const std::vector repeated(Below(40) == 0 ? 30000 / splinter.size() : 3, splinter);
                text.insert(place, fmt::to_string(fmt::join(repeated, "")));
        }
    }

    RandomStream m_Random{test::g_Seed};
};

TEST_F(MutationTest, Sheets) {
    const auto balance = [this](const std::string& name, std::size_t headerRows) {
        return Excerpts("balance", "QB Balance - " + name, headerRows);
    };
    // Written by hand; its last row has a quoted cell with a comma and a doubled quote, so damage
    // falls on the quoting too.
    Feed({"##Header{Title:2|Groups:3|Columns:4|Mapping:[5,5]|Start:6}!##\nT{A:1},\nG,\nA,B\na,b\n1,\"x,\"\"y\"\n"},
         1000, [](const auto& csv) { CSVMaster::ParseMultiCSV(csv); });
    Feed(Excerpts("story0", "LocaleCSV", 1), 200,
         [](const auto& csv) { CSVMaster::ParseLocalization(csv, "Key", "RU", true); });
    Feed(balance("Items", 2), 200, [](const auto& csv) { GameItemsTableParser::ParseCSV(csv, {}); });
    Feed(balance("BubbleList", 2), 100, BubbleListConfig::ParceBubbleList);
    Feed(balance("Levels", 2), 100, LevelsBigConfig::ParseCSV);
    Feed(balance("Const", 0), 200, [](const auto& csv) { GameConstantsConfig{csv}; });
    Feed(Excerpts("story0", "TasksCSV", 2), 200, [](const auto& csv) { TasksParser::ParseCSV(csv, 0); });
    Feed(Excerpts("story0", "DialogsCSV", 2), 200, [](const auto& csv) { DialogsParser::ParseCSV(csv, 0); });
    Feed(balance("DefaultField", 1), 200, DefaultFieldParser::ParseCSV);
}

// The sheets of the shop and of the live features hold several tables each, so each is fed whole.
TEST_F(MutationTest, SheetsOfTheShopAndTheLiveFeatures) {
    const auto whole = [this](const std::string& bundle, const std::string& sheet) {
        return Samples{content.Read(bundle, "QB Balance - " + sheet)};
    };
    Feed(whole("balance", "Shop"), 300, ShopParser::ParseCSV);
    Feed(whole("event0", "EventSmartInapp"), 200, [](const auto& csv) { SmartInappsConfigParser().ParseNodes(csv); });
    Feed(whole("event1", "BattlePassShop"), 300, ShopEventConfigParser::ParseConfig);
    // Unlike the other sheets of this test, this one is cut into excerpts. Excerpts adds no
    // prefix, so the sheet's full name is given.
    Feed(Excerpts("balance", "QB Balance - DailyTasks", 2), 200, DailyTasksParser::Parse);
    Feed(whole("balance", "DailyChestCahort"), 100, DailyChestCSVParser::ParceCSVID);
    Feed(whole("balance", "CohortComposition"), 100, DailyChestCSVParser::ParseCSVCohort);
    Feed(whole("balance", "DailyReward"), 200, [](const auto& csv) { DailyBonus::DailyBonusParser().Parse(csv); });
    Feed(whole("event1", "BattlePass"), 200, BattlePassParser::ParseConfig);
    Feed(whole("event2", "BattlePassShort"), 100, BattlePassParser::ParseConfig);
    Feed(whole("balance", "EventProperties"), 100, EventPropertiesParser::ParseConfig);
    Feed(whole("xmas", "MileStone(xmas)"), 100, ParseMilestoneConfig);
    Feed(whole("halloween", "TasksHoliday(halloween)"), 200,
         [](const auto& csv) { TasksParser::ParseCSVHoliday(csv, Holidays::halloween); });
    Feed(whole("flags", "HolidayCalendar"), 200, [](const auto& csv) {
        HolidaySchedule::FromCalendar(csv, DateTime::From({2025, 12, 20}));
    });
}

// The lessons are built with the scene that includes them, and a fault names the lessons' file and its line.
TEST_F(MutationTest, TheLessonsOfBothScenes) {
    Start();
    for (const std::string scene : {"Scenes/Meta", "Scenes/Core"}) {
        SCOPED_TRACE(scene);
        const std::string include = fmt::format("<Include from=\"{}/Tutorial\"/>", scene);
        const std::string host = Resources().Read(scene).value();
        ASSERT_NE(host.find(include), host.npos);
        int copy = 0;
        Feed({Resources().Read(scene + "/Tutorial").value()}, 100, [&](const std::string& lessons) {
            // Copy 7 is stored as Mutated/Lessons7, and the scene that includes it as
            // Mutated/Lessons7Scene. Both must be in place before LoadTemplate is called with the
            // scene's name.
            const std::string name = fmt::format("Mutated/Lessons{}", ++copy);
            Resources().Override(name, lessons);
            std::string hostCopy = host;
            hostCopy.replace(hostCopy.find(include), include.size(), fmt::format("<Include from=\"{}\"/>", name));
            Resources().Override(name + "Scene", hostCopy);
            try {
                LoadTemplate(name + "Scene");
            } catch (const Error& error) {
                const std::regex place(fmt::format(R"({}\.xml(:\d+|: line \d+))", name));
                EXPECT_TRUE(std::regex_search(error.what(), place)) << error.what();
                // Passed on so that Feed counts the refusal.
                throw;
            }
        });
    }
}

TEST_F(MutationTest, ItemTexts) {
    Feed({"Tea3", "Tea2{#Locked|BlockVisible:1|Strength:2|Price:3}", "Chest1{#Bubble|Time:60|InBubble:Coin1}{#Locked}",
          "Caddy1{#ClickSpawn|DropQueue:[Tea1,Tea2]|Amount:4}", "Caddy1{#ClickSpawn|DropQueue:[Tea1;2,pause,Tea2;3]}",
          "Rewind1{#Rewind|ValueRewind:20}"},
         5000, ParsingExtentions::ParseGIData);
    Feed({"[Tea1:85,Tea2:15]", "[Tea1{#Locked|Price:3},Coin1:2]"}, 5000, [](const auto& cell) {
        ParsingExtentions::ParseGIDataWeightList(ParseValue::Auto<WeightList<std::string>>(cell));
    });
}

TEST_F(MutationTest, RecordFiles) {
    // The checksum would stop nearly every input, so it is made to fit.
    constexpr std::size_t kMarkSize = 4, kBodyStart = kMarkSize + LittleEndian::kSize;
    Feed(Records(), 2000, [](std::string file) {
        // A file cut shorter than its mark and checksum has no body to sum and goes to Decode as
        // it is. At exactly kBodyStart bytes the body is empty and its sum is 0.
        if (file.size() >= kBodyStart) {
            const auto sum =
                crc32_z(0, reinterpret_cast<const Bytef*>(file.data()) + kBodyStart, file.size() - kBodyStart);
            file.replace(kMarkSize, LittleEndian::kSize, LittleEndian::Write(static_cast<std::uint32_t>(sum)));
        }
        // Encoding the record again puts what was read to use: an accepted file must also yield a
        // record that can be written.
        RecordFiles::Encode(*RecordFiles::Decode(file));
    });
}

TEST_F(MutationTest, TheWholeSaveAtEachOfItsLayers) {
    Samples wholeSaves, packed, named;
    const Samples files = Records();
    Start();
    for (const std::string& file : files) {
        const auto record = RecordFiles::Decode(file);
        DataFull save;
        save.ChangeData("New", CompressedDataEncoder::Encode(record->ToJson()));
        save.ChangeData("Old", Base64SaveDataEncoder::Encode(record->ToJson()));
        wholeSaves.push_back(save.ToJson());
        // Takes the outer Base64 off the compressed form, so that the damage hits the bytes
        // beneath; the second Feed puts it back on before decoding.
        packed.push_back(Base64SaveDataEncoder::Decode(save.GetData("New")));
        named.push_back(ClassName(*record) + '\n' + record->ToJson());
    }
    Feed(wholeSaves, 500, [](const auto& json) {
        DataFull save;
        save.AddFromJson(json);
        // Decodes each entry as well, so that damage within one is met and not only damage to the
        // JSON around it.
        for (const auto& entry : save.GetRepositories()) DecodeSaveOfAnyAge(save.GetData(entry.ObjectType));
    });
    Feed(packed, 1000, [](const auto& bytes) { DecodeSaveOfAnyAge(Base64SaveDataEncoder::Encode(bytes)); });
    Feed(named, 1000, [](const std::string& text) {
        // If the line break is lost, the whole text is taken as the class name and the JSON is
        // empty. Otherwise the JSON keeps the break in front, which is mere white space there.
        const std::size_t end = std::min(text.find('\n'), text.size());
        // The cast below is unchecked, so it must name the same base type that is passed here.
        const auto record = ClassInfo::Create(text.substr(0, end), typeid(BaseData));
        ReadObject(*record, ParseJson(text.substr(end)));
        std::static_pointer_cast<BaseData>(record)->ToJson();
    });
}

TEST_F(MutationTest, TheManifest) {
    // The second room has no file or hash, and events is null, so even the undamaged sample makes
    // the reader cope with absent values.
    Feed({R"({"content": [{"name": "flags", "file": "android/flags-1", "manifest": "", "AssetFileHash": "0a1b2c"}],
              "rooms": [{"name": "common", "file": "c", "AssetFileHash": "ff"}, {"name": "a/story3"}], "events": null})"},
         3000, [](const auto& json) {
             const OVAssetBundleManifest manifest(ParseJson(json));
             WriteJson(manifest.ToJson());
             for (const auto& bundle : manifest.StartUpBundles()) {
                 // Damage can put ".." or "/" into a name. A name that is not valid must be
                 // refused with an Error or left out of StartUpBundles before it gets here.
                 EXPECT_TRUE(BundleCache::IsValidName(bundle.name)) << json;
                 BundleCache::Contains(bundle.name, manifest.GetAssetBundleHash(bundle.name));
             }
         });
}

TEST_F(MutationTest, RichText) {
    // The first text closes size before the i opened inside it, and the second leaves size and
    // color open. Cyrillic letters take two bytes each in UTF-8, so a change can split one.
    Feed({"<b>Tea</b> is <color=#ec5b4f>ready</color>,\n<size=120%>come <i>in</size></i>",
          "<size=+4>Чай <wave>по-домашнему</wave></size=+4> <size=40><color=red>!"},
         500, [](const auto& text) {
             const ShapedText shaped(ParseRichText(text, {.size = 36}), 36, Font::Main());
             const Rect bounds = shaped.Arrange({.rect = {{0, 0}, {300, 100}}, .leastScale = 0.5f}).bounds;
             // One sum checks both sides, as an infinity or NaN in either carries into it.
             EXPECT_TRUE(std::isfinite(bounds.Size().x + bounds.Size().y)) << testing::PrintToString(text);
         });
}

} // namespace
} // namespace qb
