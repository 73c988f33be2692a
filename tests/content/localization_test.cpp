/*
 * Follows a text from its sheets to the screen: which sheet wins, which language is chosen, and
 * how labels, pictures and the dropdown react to a change. The fixture puts a small packaged sheet
 * and a list of locales in place before a test opens its scene, and Open then runs PreInit on the
 * master. A newer sheet under Misc/ takes effect only after a refresh or a change of language,
 * which several tests depend on. The last two tests use the plain GameTest and so the shipped
 * texts.
 */
#include "content/localization/localization_master.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "support/game_test.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

// One name serves the packaged resource, its newer copy under Misc/ and the file in the
// localization bundle.
const std::string kSheet = "QB Balance - Localization";

class LocalizationTest : public GameTest {
protected:
    LocalizationTest() {
        SetResource(kSheet, "Key,EN,RU\nHello,Packaged,Из пакета\n");
        // An empty entry and the unknown xx yield no option in the dropdown, and ru counts despite
        // its lower case.
        SetResource("Misc/Locales", "EN;;ru;xx;DE\n");
    }

    void AddNewerSheet() {
        // Each row holds an edge case: HELLO repeats Hello in another case and loses to it, Ёж has
        // no Russian text, and the Russian text of left asks for argument {2} where the tests pass
        // two.
        SetResource("Misc/" + kSheet,
                    "Key,EN,RU\nHello,Hi,Привет\nHELLO,Second,Второй\nЁж,Hedgehog,\nleft,{0} of {1},{0} из {2}\n");
    }

    void Open(std::string_view nodes = {}) {
        OpenScene(fmt::format("<Node name='Master'><LocalizationMaster/></Node>{}", nodes));
        World::Find<LocalizationMaster>()->PreInit();
    }

    static LocalizationMaster::GetCSVDelegate Sheet(std::string rows) {
        // Captures the rows by value, so the delegate stays valid after the argument is gone.
        return [rows] { return TextAsset::Decode("Key,EN,RU\n" + rows); };
    }
};

TEST_F(LocalizationTest, LooksUpKeysInAnyCaseAndNeverFails) {
    AddNewerSheet();
    Open();
    // The newer sheet is already there but not yet in use; it takes the refresh and a second
    // PreInit to bring in "Hi".
    EXPECT_EQ(Localize("HeLLo"), "Packaged");
    LocalizationMaster::RefreshLocalization();
    World::Find<LocalizationMaster>()->PreInit();
    EXPECT_EQ(Localize("HeLLo"), "Hi");
    // LocalizeFast does not fold case, so it misses the key and hands it back as given. Localize
    // folds it, Cyrillic letters included, and returns a missing key in lower case.
    EXPECT_EQ(LocalizeFast("HeLLo"), "HeLLo");
    EXPECT_EQ(Localize("ЁЖ"), "Hedgehog");
    EXPECT_EQ(Localize("No Such"), "no such");
    EXPECT_EQ(LocalizeFormat("left", 1, 3), "1 of 3");

    LocalizationMaster::ChangeLocalization("RU");
    EXPECT_EQ(Localize("ёж"), "#EMPTY#");
    AllowError("The text of left");
    // With arguments 0 and 1 only, {2} cannot be filled: the text comes back unformatted and an
    // error is logged.
    EXPECT_EQ(LocalizeFormat("left", 1, 3), "{0} из {2}");
    LocalizationMaster::ChangeLocalization("DE");
    // The sheet has no DE column, so the key appears as the sheet spells it, not the English "Hi".
    EXPECT_EQ(Localize("hello"), "Hello");
}

TEST_F(LocalizationTest, ChoosesTheStoredLanguageThenTheDevicesThenEnglish) {
    // Device language, stored language, expected choice. A stored xx is passed over for the
    // device's language, while JA is accepted although the fixture's list of locales lacks it.
    const std::array<const char*, 3> cases[] = {
        {"ru", "", "RU"}, {"fr", "", "EN"}, {"hu", "", "EN"}, {"", "", "EN"}, {"ru", "xx", "RU"}, {"ru", "JA", "JA"},
    };
    for (const auto& [deviceLanguage, stored, chosen] : cases) {
        device->language = deviceLanguage;
        OpenScene("");
        // An empty entry writes nothing, so those cases run without a stored choice of their own.
        if (*stored) Prefs::SetString("application_lang", stored);
        EXPECT_EQ(LocalizationMaster::CurrentLocalization(), chosen) << deviceLanguage << '/' << stored;
    }
}

TEST_F(LocalizationTest, ExtraSheetsYieldToEarlierOnesAndCannotSpoilARefresh) {
    Open();
    // A delegate that gives no sheet is no error, whereas the one below, with a row of four cells
    // under three columns, throws at once.
    LocalizationMaster::AddLocalizationNode("missing", [] { return nullptr; });
    EXPECT_THROW(LocalizationMaster::AddLocalizationNode("broken", Sheet("a,b,c,d\n")), Error);
    LocalizationMaster::AddLocalizationNode("room0", Sheet("hello,Room,Комната\ndoor,Oak,Дуб\n"));
    // The name room0 is taken, so this sheet is ignored and lamp stays a bare key.
    LocalizationMaster::AddLocalizationNode("room0", Sheet("lamp,Ignored,Нет\n"));
    LocalizationMaster::AddLocalizationNode("room1", Sheet("door,Pine,Сосна\n"));
    EXPECT_EQ(Localize("hello") + Localize("door") + Localize("lamp"), "PackagedOaklamp");

    LocalizationMaster::RemoveLocalizationNode("room0");
    // Removal does not touch the texts already loaded. Only the change of language rebuilds them,
    // and then door comes from room1.
    EXPECT_EQ(Localize("door"), "Oak");
    LocalizationMaster::ChangeLocalization("RU");
    EXPECT_EQ(Localize("hello"), "Из пакета");
    EXPECT_EQ(Localize("door"), "Сосна");
}

TEST_F(LocalizationTest, LabelsAndPicturesFollowTheDropdownAndTheChoiceSurvivesAKill) {
    AddNewerSheet();
    Start();
    SetResource("LocalizedSprites/logo/RU", Resources().Read("Images/Currency/SOFT").value());
    Open(R"(<Node name="Canvas"><Canvas/>
              <Node name="Shown" size="400 80"><Text/><LocalizedText key="Hello"/></Node>
              <Node name="Hidden" size="400 80"><Text/><LocalizedText key="Hello"/></Node>
              <Node name="Logo"><Image/><LocalizedSprite image="@" localizationKey="logo"/></Node>
              <Node name="Language" from="Ui/Dropdown" pos="0 300"><LocalizeDropdown localizationDropdown="@"/></Node>
            </Node>)");
    const auto text = [](std::string_view path) { return World::SceneRoot().Find(path)->GetComponent<Text>()->text; };
    Frames();
    // Still the packaged text; the choice in the dropdown below also brings in the newer sheet,
    // hence "Привет" and not "Из пакета".
    EXPECT_EQ(text("Canvas/Shown"), "Packaged");
    const auto dropdown = World::Find<Dropdown>();
    EXPECT_THAT(dropdown->options, ElementsAre("English", "Русский", "Deutsch"));

    const Ref<Node> hidden = FindNode("Hidden");
    hidden->SetActive(false);
    dropdown->SetValue(1);
    EXPECT_EQ(text("Canvas/Shown"), "Привет");
    // An inactive label keeps its old text and catches up when it is activated.
    EXPECT_EQ(text("Canvas/Hidden"), "Packaged");
    hidden->SetActive(true);
    EXPECT_EQ(text("Canvas/Hidden"), "Привет");
    EXPECT_NE(FindNode("Logo")->GetComponent<Image>()->sprite, nullptr);

    Kill();
    Frames();
    // Index 1 is Русский in the options above.
    EXPECT_EQ(World::Find<Dropdown>()->Value(), 1);
}

TEST_F(LocalizationTest, ABrokenSheetIsLoggedByTheDropdownAndLeavesTheTextsOnShow) {
    AllowError("The language was not changed to RU");
    SetResource("Misc/" + kSheet, "Key,EN,RU\nHello,one,cell,too many\n");
    Open(R"(<Node name="Language" from="Ui/Dropdown"><LocalizeDropdown localizationDropdown="@"/></Node>)");
    Frames();
    // The change reads the newer sheet, whose row has four cells for three columns. The error is
    // logged with the sheet's name, and the old language and texts stay.
    World::Find<Dropdown>()->SetValue(1);
    EXPECT_EQ(Logged("was not changed to RU: " + kSheet), 1);
    EXPECT_EQ(Localize("hello"), "Packaged");
}

TEST_F(GameTest, TheBundlesTextsReplaceThePackagedOnesInTheDevicesLanguage) {
    device->language = "ru";
    // The key is new, so its text can come only from the bundle. The row relies on the sheet
    // ending with a line break and on the column order Key, EN, RU.
    content.Replace("localization", kSheet, content.Read("localization", kSheet) + "fresh,New,Новое\n");
    Wait("PlayButton");
    EXPECT_EQ(Localize("fresh"), "Новое");
}

/// The places where a Russian one-letter preposition stands before a plain space, so that a line could end after it.
std::vector<std::string> LoosePrepositions(const std::string& text) {
    // Strings, not chars, because each of these letters takes two bytes in UTF-8.
    constexpr std::array kLetters{"в", "к", "с", "у", "о", "В", "К", "С", "У", "О"};
    std::vector<std::string> loose;
    for (const std::string_view letter : kLetters) {
        for (auto at = text.find(letter); at != std::string::npos; at = text.find(letter, at + 1)) {
            // Only a letter that starts a word counts: at the start of the text, or after a space,
            // line break, quote, comma, bracket, « or no-break space.
            const std::string_view before = std::string_view(text).substr(0, at);
            const bool startsWord = before.empty() ||
                                    std::string_view(" \n\",(").find(before.back()) != std::string_view::npos ||
                                    before.ends_with("«") || before.ends_with("\u00a0");
            // The position is at most the text's size, where compare sees an empty piece and does
            // not throw. The entry stored is the rest of the line, to make the place easy to find.
            if (startsWord && text.compare(at + letter.size(), 1, " ") == 0)
                loose.push_back(text.substr(at, text.find('\n', at) - at));
        }
    }
    return loose;
}

TEST_F(GameTest, RussianOneLetterPrepositionsKeepToTheNextWord) {
    // Finds "с " after a space and "в " after «; the в of вас is followed by a letter and does not
    // count.
    EXPECT_EQ(LoosePrepositions("Я с молотком, «в доме» вас").size(), 2u);
    EXPECT_THAT(LoosePrepositions("Я с\u00a0молотком, вас"), testing::IsEmpty());
    Start();
    ASSERT_TRUE(Resources().Read(kSheet));
    std::string texts = *Resources().Read(kSheet);
    for (const char* room : {"story0", "story1", "story2"}) texts += content.Read(room, "LocaleCSV");
    // Guards against a pass on texts that were hardly read at all.
    ASSERT_GT(texts.size(), 1000u);
    EXPECT_THAT(LoosePrepositions(texts), testing::IsEmpty());
}

} // namespace
} // namespace qb
