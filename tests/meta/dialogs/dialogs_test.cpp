/*
 * Checks dialogs from the CSV sheet through to the taps a player makes on them. Two plain tests
 * cover the parser and the tag-aware cutting of text; the fixtures then enter a real room, show
 * dialogs and drive them with taps and played time. DialogsTest records endings through one
 * subscription to the controller, so a double or missing end shows up in the recorded list.
 * DialogTapsTest builds on it and looks for anything behind the dialog that reacted to a closing
 * tap. The controller is looked up after a room has been entered, and several checks depend on how
 * much time was played before them.
 */
#include "board/field/play_type_master.hpp"
#include "board/model/point.hpp"
#include "content/localization/localization_master.hpp"
#include "content/resources/kestrune_resource_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "liveops/holidays/holiday_schedule.hpp"
#include "meta/dialogs/dialog_utils.hpp"
#include "meta/dialogs/string_tag_info.hpp"
#include "meta/rooms/room_master.hpp"
#include "support/room_test.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::Field;

// Two heading rows that stand before the data rows. A data row has twelve cells: dialog name,
// step, note, four for the left character, four for the right, and the text's key, so a silent
// side is written as four blank cells.
const std::string kHeader =
    "Key,,,Left Character,,,,Right Character,,,,Text\n"
    "Dialog Name,Step,Note,Name,Emotion,Big,Motion,Name,Emotion,Big,Motion,LocalizationKey\n";

// The step numbers 9 and 1 run against the row order on purpose. Outro still comes out as phrases
// a then c, because rows are grouped by dialog name and keep their place in the sheet, with the
// Intro row between them making no difference.
TEST(DialogsParserTest, GroupsScatteredRowsInTheSheetsOrderWhateverTheirSteps) {
    const auto sheet = DialogsParser::ParseCSV(kHeader +
                                                   "Outro,9,,Hazel,2,TRUE,Enter,,,,,a\n"
                                                   "Intro,1,,Nobody,x,,Dance,Customer2,1,FALSE,Swap,b\n"
                                                   "Outro,1,,Hazel,0,FALSE,Leave,None,0,FALSE,None,c\n",
                                               4);
    ASSERT_THAT(sheet.dialogs,
                ElementsAre(Field(&DialogConfig::dialogName, "Outro"), Field(&DialogConfig::dialogName, "Intro")));
    const auto& outro = sheet.GetOutro()->phrases;
    ASSERT_THAT(outro, ElementsAre(Field(&Phrase::key, "a"), Field(&Phrase::key, "c")));
    // The four blank cells on the right of the first row give an empty state, not an error.
    EXPECT_TRUE(outro[0].left.isBig && outro[0].left.emotion == 2 && outro[0].right.IsEmpty());
    const Phrase& intro = sheet.GetIntro()->phrases.at(0);
    // An unknown name, a non-numeric emotion and an unknown motion leave the side empty while the
    // rest of the row is still read.
    EXPECT_TRUE(intro.left.IsEmpty());
    // The 4 is the room number given to ParseCSV: a Customer2 in the sheet is keyed together with
    // the room it appears in.
    EXPECT_EQ(intro.right.characterKey, (CharacterKey{CharacterType::Customer2, 4}));
    EXPECT_EQ(intro.right.motion, CharacterMotion::Swap);
    EXPECT_FALSE(sheet.GetTaskDialog(1));
    EXPECT_TRUE(DialogsParser::ParseCSV(kHeader + "Task1Complete,1,,,,,,,,,,a\n", 0).GetTaskDialog(1));
    // A sheet without the expected columns throws, unlike a bad cell, which is tolerated.
    EXPECT_THROW(DialogsParser::ParseCSV("Key\nDialog Name\nIntro\n", 0), Error);
}

TEST(StringTagInfoTest, CutsAtVisibleCharactersAndClosesWhatIsOpen) {
    // The length counts visible characters, not tags or bytes. For 8, "Hello " uses six and "bi"
    // the other two, and the open b is then closed. In the Cyrillic case "Да, " uses four and "ча"
    // two, although each of those letters takes two bytes. A length beyond the end gives the whole
    // text, and a tag that is never finished is dropped even then.
    const std::tuple<const char*, int, const char*> cases[]{
        {"Hello <b>big</b> one", 8, "Hello <b>bi</b>"},
        {"Hello <b>big</b> one", 99, "Hello <b>big</b> one"},
        {"<b>a<i>bc</i></b>d", 2, "<b><i>ab</i></b>"},
        {"Да, <color=#f00>чай</color>", 6, "Да, <color=#f00>ча</color=#f00>"},
        {"cut <b", 99, "cut "},
        {"cut <", 99, "cut "},
    };
    for (const auto& [text, length, shown] : cases) EXPECT_EQ(StringTagInfo(text).GetSubstring(length), shown);
}

class DialogsTest : public RoomTest {
protected:
    // Needs a live DialogController, so call it after EnterRoom. Entries have the form "0/Talk",
    // room and then dialog name, and one call covers all the dialogs shown later in that scene; a
    // second call would record each ending twice.
    void Listen() {
        DialogController::Instance()->OnDialogComplete.Subscribe(
            {kNoOwner, [this](const DialogConfig& dialog) {
                 ended.push_back(fmt::format("{}/{}", dialog.room, dialog.dialogName));
             }});
    }
    // Shows only the first dialog found in the rows, parsed as belonging to room 0. Listening
    // starts before the dialog is shown, so an ending that came at once would be recorded too.
    void Begin(const std::string& rows) {
        EnterRoom();
        Listen();
        DialogController::Instance()->ShowDialog(DialogsParser::ParseCSV(kHeader + rows, 0).dialogs.at(0));
    }
    std::string Line() { return FindNode("Field/Line")->GetComponent<Text>()->text; }
    std::string RightName() { return FindNode("RightName/Name")->GetComponent<Text>()->text; }
    float NameAlpha(const std::string& plate) { return FindNode(plate)->GetComponent<CanvasGroup>()->alpha; }

    // Endings in the order they were announced, which lets a test check both the order and that
    // none is repeated.
    std::vector<std::string> ended;
};

// The Big column marks who speaks: Hazel in the first row, Customer1 in the second. The second row
// also has Hazel leave and Customer1 take Barnaby's place, so a single change of line covers a
// departure and a swap.
TEST_F(DialogsTest, TapsFinishALineAndThenBringTheNextWhileCharactersComeAndGo) {
    Begin(
        "Talk,1,,Hazel,0,TRUE,Enter,Barnaby,0,FALSE,Enter,room0/intro/1\n"
        "Talk,2,,Hazel,0,FALSE,Leave,Customer1,0,TRUE,Swap,room0/intro/2\n");
    const std::string first = Localize("room0/intro/1");
    Tap("TapArea");
    // After 0.7 seconds the line is partly written. Had the first tap been accepted, the line
    // would already be complete, so a proper, non-empty beginning of the text proves the tap was
    // ignored.
    Play(0.7);
    EXPECT_TRUE(!Line().empty() && Line() != first && first.starts_with(Line())) << "a tap during the entrance counted";
    EXPECT_FALSE(CanTap("SwitchSceneButton"));
    Tap("TapArea");
    EXPECT_EQ(Line(), first);
    // A finished line waits for the player: three more seconds must not bring the next one.
    Play(3);
    EXPECT_EQ(Line(), first);
    EXPECT_LT(NameAlpha("RightName"), NameAlpha("LeftName")) << "the one who listens stands out as much";

    Tap("NextLine");
    // Checked with no time played since the tap, so the old text has to be cleared by the tap
    // itself. The name plate behaves differently and keeps Barnaby until he is off the screen.
    EXPECT_EQ(Line(), "") << "the last line stayed beside the next speakers";
    EXPECT_EQ(RightName(), "Barnaby") << "changed before leaving the screen";
    Play(4);
    // Customer1 has no name of its own in the sheet; in room 0 it resolves to the character whose
    // name is stored under this key.
    EXPECT_EQ(RightName(), Localize("character/plum"));
    EXPECT_EQ(NameAlpha("RightName"), 1);
    EXPECT_FALSE(FindNode("Dialog/Left") || FindNode("LeftName"));

    Tap("TapArea");
    Play(1.5);
    EXPECT_THAT(ended, ElementsAre("0/Talk"));
    EXPECT_TRUE(CanTap("SwitchSceneButton"));
}

// Three dialogs are closed and then hurried in different ways: a tap followed by a skip, a skip
// followed by three taps, and a skip followed by one tap. Each must add exactly one entry to the
// list, so a second end fired while the box is still closing would show as a repeated name.
TEST_F(DialogsTest, EndsOnceHoweverItIsHurriedWhileClosing) {
    const std::string line = "Read,1,,Hazel,0,TRUE,Enter,,,,,room0/intro/1\n";
    Begin(line);
    // Four seconds let the line be written in full, so the next tap closes the dialog instead of
    // completing the text. The skip then lands on a dialog that is already leaving.
    Play(4);
    Tap("TapArea");
    Tap("SkipDialog");
    Play(2);
    DialogController::Instance()->ShowDialog(0, "Outro");
    Play(4);
    Tap("SkipDialog");
    for (int tap = 0; tap < 3; ++tap) Tap("TapArea");
    Play(2);
    // Skipped on its last line, written out in full: a tap has no next line to go to.
    DialogController::Instance()->ShowDialog(DialogsParser::ParseCSV(kHeader + line, 0).dialogs.at(0));
    Play(4);
    Tap("SkipDialog");
    Tap("TapArea");
    Play(2);
    EXPECT_THAT(ended, ElementsAre("0/Read", "0/Outro", "0/Read"));
}

// Frame by frame, however a dialog is closed (its last line tapped through, skipped once written, or skipped while it
// is being written), the box never shows empty: it leaves with its line.
TEST_F(DialogsTest, TheBoxLeavesWithItsLineWhicheverWayTheDialogCloses) {
    // Opens a one-line dialog, waits, presses the given button and returns a description of each
    // faulty frame. Returning the list lets the caller print which frames failed and for which way
    // of closing.
    const auto closeBy = [this](std::string_view button, double after) {
        DialogController::Instance()->ShowDialog(
            DialogsParser::ParseCSV(kHeader + "Close,1,,Hazel,0,TRUE,Enter,,,,,room0/intro/1\n", 0).dialogs.at(0));
        Play(after);
        Tap(button);
        std::vector<std::string> faults;
        // Fetched once before the loop, while the dialog is certain to exist, and then followed as
        // it shrinks.
        const Ref<Node> box = FindNode("Dialog/Field");
        // Stops when the dialog has gone, or after 120 frames so that one which never closes
        // cannot hang the test; the check after the loop then reports it.
        for (int frame = 0; frame < 120 && FindNode("Panels/Dialog"); ++frame) {
            Frames(1);
            // A box at 5 percent of its width or less counts as gone, so an empty text there is no
            // fault. The text is read last, after the box is known to be active and large enough.
            if (box->IsActive() && box->LocalScale().x > 0.05f && Line().empty())
                faults.push_back(fmt::format("frame {}: an empty box at {:.2f}", frame, box->LocalScale().x));
        }
        EXPECT_FALSE(FindNode("Panels/Dialog")) << button;
        return faults;
    };
    EnterRoom();
    EXPECT_THAT(closeBy("NextLine", 5), testing::IsEmpty()) << "the last line tapped through";
    // Five seconds are enough for the line to be written in full; the 1.2 seconds of the last case
    // interrupt it half way.
    EXPECT_THAT(closeBy("SkipDialog", 5), testing::IsEmpty()) << "skipped once written";
    EXPECT_THAT(closeBy("SkipDialog", 1.2), testing::IsEmpty()) << "skipped while written";
}

// Three kinds of absence: a name that room 0's sheet lacks, a sheet removed altogether, and a
// sheet with too few columns, which the parser rejects by throwing. No time is played before the
// check, so each ending must be announced inside ShowDialog, under the room and name that were
// asked for. Otherwise whoever waits for that dialog would wait forever.
TEST_F(DialogsTest, WhatIsMissingEndsAtOnceUnderItsOwnName) {
    AllowError("has no dialog");
    AllowError("DialogsCSV");
    content.Remove("story1", "DialogsCSV");
    content.Replace("story2", "DialogsCSV", "Key\nDialog Name\nOutro\n");
    EnterRoom();
    Listen();
    DialogController::Instance()->ShowDialog(0, "Lost");
    for (const int room : {1, 2}) DialogController::Instance()->ShowDialog(room, "Outro");
    EXPECT_THAT(ended, ElementsAre("0/Lost", "1/Outro", "2/Outro"));
    EXPECT_FALSE(DialogController::Instance()->BlocksClick());
}

/// A speaker who has not entered would talk from beyond the screen's edge.
void ExpectPlayable(const DialogConfig& dialog, CharacterState Phrase::*side) {
    // Who stands on this side as the phrases go by. If Hazel enters, the next row leaves the side
    // blank and a third names Hazel without Enter, the blank row has reset this to None and the
    // third row fails.
    CharacterType onStage = CharacterType::None;
    for (const Phrase& phrase : dialog.phrases) {
        const CharacterState& state = phrase.*side;
        if (state.motion == CharacterMotion::Enter || state.motion == CharacterMotion::Swap)
            onStage = state.characterKey.type;
        if (!state.IsEmpty()) {
            EXPECT_EQ(state.characterKey.type, onStage) << phrase.key;
            const auto character = CharacterConfigProvider::GetCharacter(state.characterKey);
            EXPECT_TRUE(character->GetEmotion(state.emotion)) << phrase.key;
            // An equal name and key would mean that the lookup found no translation.
            EXPECT_NE(character->CharacterName(), character->characterNameKey);
        }
        // Cleared after the checks, because a character whose motion is Leave is still on stage
        // for that same phrase.
        if (state.IsEmpty() || state.motion == CharacterMotion::Leave) onStage = CharacterType::None;
    }
}

TEST_F(DialogsTest, EveryLineOfTheStoryIsTranslatedFitsTheBoxAndHasItsSpeakers) {
    EnterRoom();
    // Any dialog would do here: it is shown to get the real label with its font and size. The box
    // is measured once, before texts are put into the label.
    DialogController::Instance()->ShowDialog(0, "Intro");
    Text& label = *FindNode("Field/Line")->GetComponent<Text>();
    const Vec2 box = label.GetNode().Size();
    for (int room = 0; room < SelectRoomController::LastInConfigRoom(); ++room) {
        // Adds each room's own texts before they are looked up, since the loop visits rooms that
        // have not been entered.
        LocalizationMaster::AddLocalizationNode(std::to_string(room),
                                                [room] { return RoomMaster::GetRoomLocalization(room); });
        for (const char* language : {"RU", "EN"}) {
            LocalizationMaster::ChangeLocalization(language);
            for (const DialogConfig& dialog : DialogUtils::GetRoomDialogsConfig(room)->dialogs) {
                for (const auto side : {&Phrase::left, &Phrase::right}) ExpectPlayable(dialog, side);
                for (const Phrase& phrase : dialog.phrases) {
                    // SIZE_MAX asks for the whole text but still sends it through the tag
                    // handling, so what is measured is what that handling gives out.
                    label.text = StringTagInfo(phrase.Text()).GetSubstring(SIZE_MAX);
                    EXPECT_NE(label.text, phrase.key);
                    // The width is fixed and the height is what wrapping needs, so a translation
                    // that runs to one line too many fails here.
                    EXPECT_LE(label.PreferredHeight(box.x), box.y) << label.text;
                }
            }
        }
    }
}

/// A player who taps through the story's dialogs as fast as the lines come, in each holiday, at each screen shape.
class DialogTapsTest : public DialogsTest, public testing::WithParamInterface<Point> {
protected:
    /// A morning inside each holiday of the shipped calendar.
    std::vector<DateTime> HolidayMornings() {
        // Entering a room makes the calendar sheet available. The Quit at the end leaves the
        // caller free to set the clock and start again.
        EnterRoom();
        const std::string calendar =
            Require(KestruneResourceManager::GetFlagsTextAsset(HolidaySchedule::kCalendarSheet), "the calendar").text;
        std::vector<DateTime> mornings;
        std::set<Holidays> seen;
        // From 1 January 2026, 366 steps reach 1 January 2027. Only the first running day of each
        // holiday is kept, as the set refuses repeats, so the mornings come in calendar order.
        for (int day = 0; day < 366; ++day) {
            const DateTime morning = DateTime::From({2026, 1, 1, 10}).AddDays(day);
            const HolidayRun run = HolidaySchedule::FromCalendar(calendar, morning);
            if (HolidaySchedule::GetStatus(run, morning) == HolidayStatus::InProgress &&
                seen.insert(run.holiday).second)
                mornings.push_back(morning);
        }
        Quit();
        return mornings;
    }

    /// Shows the dialog's last line, taps its arrow until the dialog has closed, then at once and again within a third
    /// of a second. Answers what took those taps, or nothing.
    std::string TapThroughTheClose(const DialogConfig& dialog) {
        // Cutting the dialog down to its last phrase saves tapping through the rest. The phrase
        // list must not be empty, which TapThroughEach makes sure of.
        DialogConfig last = dialog;
        last.phrases = {dialog.phrases.back()};
        DialogController& controller = *DialogController::Instance();
        controller.ShowDialog(last);
        const Ref<Node> arrow = Wait("Dialog/Field/NextLine");
        // Taken while the arrow is on screen. The later taps go to this same pixel after the arrow
        // has gone, which is how they could hit a button behind it.
        const Vec2 pixel = PixelOf(arrow->WorldRect().Center());
        // Up to 30 taps, 18 frames apart. The inner loop also stops in the very frame the dialog
        // closes, so the next tap comes with no delay, when a button behind it is most likely to
        // take it.
        for (int tap = 0; controller.CurrentDialog(); ++tap) {
            if (tap == 30) return "nothing: the dialog stays";
            Tap(pixel);
            for (int frame = 0; frame < 18 && controller.CurrentDialog(); ++frame) Frames(1);
        }
        Tap(pixel);
        Play(0.3);
        Tap(pixel);
        // Gives a window or a change of scene one second to show itself before the verdict.
        Play(1);
        return Taken();
    }

    // Names the first thing found, or gives an empty string if nothing reacted. The scene comes
    // first because the later checks ask controllers of the room, which are of use only while that
    // scene stands.
    std::string Taken() {
        if (World::SceneName() != "Meta" || World::Find<SceneController>()->IsLoadingNow()) return "a switch of scenes";
        if (PlayTypeMaster::IsHolidaysType() != m_InHoliday) return "a switch of play";
        if (const auto window = WindowsController::Instance()->ActiveWindow()) return window->GetNode().Name();
        if (RoomObjectsController::Instance()->BlocksClick()) return "the look chooser";
        if (DialogController::Instance()->CurrentDialog()) return "another dialog";
        return "";
    }

    void TapThroughEach(const DialogsRoomConfig& sheet, std::string_view where) {
        // A sheet with no dialogs would otherwise pass without a single tap.
        EXPECT_FALSE(sheet.dialogs.empty()) << where;
        for (const DialogConfig& dialog : sheet.dialogs) {
            if (dialog.phrases.empty()) continue;
            EXPECT_EQ(TapThroughTheClose(dialog), "") << where << " " << dialog.dialogName;
        }
    }

    // The kind of play the test has set up. Taken compares the game's current one with it, so it
    // must be changed only once the switch is complete.
    bool m_InHoliday = false;
};

// The dialog's arrow lies over the room's buttons, which differ by shape and by holiday: the taps that close a dialog
// and the hurried ones after reach none of them.
TEST_P(DialogTapsTest, TheTapsThatCloseADialogAndComeWithinAThirdOfASecondAfterReachNothingBehindIt) {
    options.width = GetParam().x;
    options.height = GetParam().y;
    const std::vector<DateTime> mornings = HolidayMornings();
    ASSERT_EQ(mornings.size(), EnumValues<Holidays>().size() - 1) << "a morning in each holiday";
    for (std::size_t each = 0; each < mornings.size(); ++each) {
        // The clock is set before the room is entered, so the game starts on a day when this
        // holiday is running.
        now = mornings[each];
        m_InHoliday = false;
        EnterRoom();
        Play(1);
        if (!Dialog().empty()) SkipDialog(Dialog());
        // The story's rooms are gone through on the first morning only; the later rounds are for
        // the holidays' own dialogs.
        if (each == 0) {
            for (int room = 0; room < SelectRoomController::LastInConfigRoom(); ++room) {
                TapThroughEach(*DialogUtils::GetRoomDialogsConfig(room), fmt::format("room {}", room));
            }
        }
        Tap("HolidayButton/Button");
        WaitUntil([this] { return CanTap("Start/Open"); }, "the holiday window");
        Tap("Start/Open");
        WaitUntil([] { return PlayTypeMaster::IsHolidaysType() && DialogController::Instance(); }, "the holiday");
        // A holiday's room may open with a dialog or without one, so either button ends the wait,
        // and the skip is pressed only if it is there.
        WaitUntil([this] { return CanTap("SkipDialog") || CanTap("SwitchSceneButton"); }, "the holiday's room");
        if (CanTap("SkipDialog")) Tap("SkipDialog");
        WaitUntil([this] { return CanTap("SwitchSceneButton"); }, "the introduction to end");
        Play(1);
        m_InHoliday = true;
        const Holidays holiday = PlayTypeMaster::CurrentHoliday();
        TapThroughEach(*DialogUtils::GetHolidayDialogsConfig(holiday), EnumName(holiday));
        Quit();
    }
}

// The same height at three widths: 1440 by 1080 is 4:3, 1920 is 16:9 and 2520 is 21:9. The name
// function turns a size into a suffix such as 1440x1080, so a failure tells its shape.
INSTANTIATE_TEST_SUITE_P(Shapes, DialogTapsTest,
                         testing::Values(Point{1440, 1080}, Point{1920, 1080}, Point{2520, 1080}),
                         [](const testing::TestParamInfo<Point>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace
} // namespace qb
