#include "content/content_check.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

class ContentTest : public GameTest {
protected:
    std::vector<std::string> Faults() {
        Start();
        return ContentCheck(content).Faults();
    }
};

TEST_F(ContentTest, IsSound) {
    for (const std::string& fault : Faults()) ADD_FAILURE() << fault;
}

TEST_F(ContentTest, EachKindOfMistakeIsReportedWithItsFileAndRow) {
    const struct {
        std::string bundle, file, sound, broken, fault;
    } mistakes[] = {
        {"balance", "QB Balance - Items", "[Tools1:", "[Tolls1:", "unknown item Tolls1"},
        {"balance", "QB Balance - Items", "\nPigBank,1,", "\nPigBang,1,", "no asset GIIcons/PigBang/PigBang1"},
        {"balance", "QB Balance - Const", "\nMaxEnergy,", "\nMaxEnergy,-", "MaxEnergy must be a whole number above 0"},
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
    };
    std::vector<std::string> expected;
    for (const auto& [bundle, file, sound, broken, fault] : mistakes) {
        std::string text = content.Read(bundle, file);
        const std::size_t at = text.find(sound);
        ASSERT_NE(at, text.npos) << sound;
        const auto row = std::count(text.begin(), text.begin() + at + 1, '\n') + 1;
        expected.push_back(fmt::format("{}/{}:{}: {}", bundle, file, row, fault));
        content.Replace(bundle, file, text.replace(at, sound.size(), broken));
    }
    SetResource("Misc/MusicNode",
                "<Node>\n<MusicNode clipPaths='Sounds/Music/Lost'/>\n"
                "<Node name='A'><Text/><LocalizedText key='lost/title'/></Node></Node>");
    expected.push_back("Misc/MusicNode:2: no asset Sounds/Music/Lost");
    expected.push_back("Misc/MusicNode:3: no text lost/title");

    AllowError("PigBang");
    const auto faults = Faults();
    for (const std::string& fault : expected) EXPECT_THAT(faults, testing::Contains(fault));
}

} // namespace
} // namespace qb
