/*
 * Works the settings window by taps and checks what the switches, the language choice and the
 * access code do to the running game. Sound effects are counted as nodes in the world and music is
 * read from its one node, so most results show in the scene itself. Several tests restart the
 * game, or end it abruptly, to see that a choice was stored.
 */
#include "framework/settings.hpp"
#include "developer/testing_controller.hpp"
#include "engine/input/input.hpp"
#include "framework/injection/application_context.hpp"
#include "services/settings/button_configure_service.hpp"
#include "services/settings/settings_controller.hpp"
#include "services/sound/sound_controller.hpp"
#include "services/testing/testing_flags.hpp"
#include "support/game_test.hpp"
#include "support/sounds_heard.hpp"

namespace qb {
namespace {

class SettingsTest : public GameTest {
protected:
    void OpenSettings() {
        Tap("Settings/Button");
        Play(0.5);
    }
    void RevealCodeField() {
        OpenSettings();
        // The field must stay hidden after none to four taps and appear with the fifth, so the
        // check stands before the tap. The tap after the loop puts the field in focus for typing.
        for (int tap = 0; tap < 5; ++tap) {
            EXPECT_FALSE(FindNode("Secret/Code"));
            Tap("Secret/Button");
        }
        Tap("Secret/Code");
    }
    // An effect exists as a SoundNode while it plays, so the number of nodes is the number of
    // effects.
    static std::size_t EffectsPlaying() { return World::FindAll<SoundNode>().size(); }
    Ref<MusicNode> PlayMusic(std::string_view paths) {
        OpenScene(
            fmt::format(R"(<Node name="Music"><AudioSource/><MusicNode source="@" clipPaths="{}"/></Node>)", paths));
        const auto music = World::Find<MusicNode>();
        music->Play();
        return music;
    }
};

TEST_F(SettingsTest, ATapBesideTheWindowClosesItWithTheSoundOfItsCloseButton) {
    EnterRoom();
    OpenSettings();
    // Created after the window is open, so that the sound of the opening tap is not among those
    // heard.
    const test::SoundsHeard sounds;
    Tap(Vec2{20, 540});
    WaitGone("SettingsWindow");
    EXPECT_EQ(sounds.Names(), std::vector<std::string>{"tap"});
}

TEST_F(SettingsTest, TheWindowEndsAsCloseUnderItsLowestShownRowWithOrWithoutTheSupportButton) {
    std::vector<float> gaps;
    for (const char* mail : {"help@quillbrook.test", ""}) {
        // The support address belongs to the setup the game starts with, so the second round has
        // to quit and start again.
        if (IsRunning()) Quit();
        options.setup.settings.supportMail = mail;
        Start();
        EnterRoom();
        OpenSettings();
        Play(0.5);
        const auto window = Wait("SettingsWindow");
        const Rect frame = window->WorldRect();
        // The y axis points up: the search starts at the top edge and moves down to the bottom of
        // the lowest active row. Hidden rows would give a false bottom and are passed over.
        float lowest = frame.max.y;
        for (const auto& row : window->Find("Body")->Children()) {
            if (!row->IsActive()) continue;
            const Rect rect = row->WorldRect();
            EXPECT_GE(rect.min.y, frame.min.y) << row->Name() << " with mail '" << mail << "'";
            lowest = std::min(lowest, rect.min.y);
        }
        EXPECT_EQ(FindNode("SettingsWindow/Body/Support") != nullptr, *mail != '\0');
        gaps.push_back(lowest - frame.min.y);
    }
    // The two gaps may differ by 5 per cent: if the first is 100 units, the second may be from 95
    // to 105.
    EXPECT_NEAR(gaps[1], gaps[0], gaps[0] * 0.05f) << "the room under the last row, in world units";
}

TEST_F(SettingsTest, SwitchesActAtOnceAndSurviveARestart) {
    EnterRoom();
    EXPECT_EQ(MusicNode::Instance->Volume(), 1);
    OpenSettings();
    Tap("Music/Switch");
    Tap("Sound/Switch");
    // Lets sounds that are still playing run out, so that the count of 0 speaks for the new effect
    // alone.
    Skip(3);
    SoundController::Instance()->PlaySound("spawn");
    EXPECT_EQ(EffectsPlaying(), 0u);
    EXPECT_EQ(MusicNode::Instance->Volume(), 0);
    Tap("SettingsWindow/Close");
    WaitUntil([this] { return CanTap("Settings/Button") && CanTap("SwitchSceneButton"); });

    Restart();
    EnterRoom();
    EXPECT_EQ(MusicNode::Instance->Volume(), 0);
    OpenSettings();
    Tap("Music/Switch");
    EXPECT_EQ(MusicNode::Instance->Volume(), 1);
    // Turning the music back on must leave the sound switched off, as the two are stored apart.
    EXPECT_FALSE(SettingsController::IsSoundActive());
}

TEST_F(SettingsTest, TheLanguageChangesWhileTheWindowIsOpen) {
    EnterRoom();
    OpenSettings();
    Tap("Language/Choice");
    const auto rows = Wait("Choice/List/Rows")->Children();
    // Takes the last row by its place, so the expected title depends on the order of the languages
    // in the list.
    Tap(PixelOf(rows.back()->Position()));
    WaitUntil([this] { return Shows("Настройки"); });
}

TEST_F(SettingsTest, AConfiguredButtonVibratesUntilThePlayerSwitchesThatOff) {
    EnterRoom();
    const auto button = World::SceneRoot().AddChild("Accept")->AddComponent<Button>();
    int clicks = 0;
    ApplicationContext::GetContext()->GetBean<IButtonConfigureService>()->ConfigureButton(
        button, {kNoOwner, [&] { ++clicks; }}, true);
    button->OnClick();
    OpenSettings();
    Tap("Vibration/Switch");
    button->OnClick();
    EXPECT_EQ(clicks, 2);
    // Both clicks run the handler, but only the one before the switch vibrates, which leaves a
    // single entry of 40.
    EXPECT_EQ(device->vibrations, std::vector{40});
}

TEST_F(SettingsTest, AnEffectPlaysOnceAFrameAndTheMusicOutlastsScenes) {
    EnterRoom();
    const auto clip = MusicNode::Instance->CurrentClip();
    SwitchScene();
    // Without this check two empty clips would compare equal and the next line would prove
    // nothing.
    ASSERT_TRUE(clip);
    EXPECT_EQ(MusicNode::Instance->CurrentClip(), clip);

    Skip(3);
    // Four calls in one frame give two effects: the repeated merge_1 counts once, merge_2 once,
    // and the unknown name not at all. After Frames() merge_1 may play again beside them, which
    // makes three.
    for (const char* name : {"merge_1", "merge_1", "merge_2", "no_such_clip"})
        SoundController::Instance()->PlaySound(name);
    EXPECT_EQ(EffectsPlaying(), 2u);
    Frames();
    SoundController::Instance()->PlaySound("merge_1");
    EXPECT_EQ(EffectsPlaying(), 3u);
    Skip(3);
    EXPECT_EQ(EffectsPlaying(), 0u);
}

TEST_F(SettingsTest, MusicGoesRoundItsListAndSkipsWhatIsMissing) {
    // With no clip that can be loaded, Play() has to come to an end and leave nothing current.
    for (const char* paths : {"", "Sounds/gone, Sounds/lost"}) EXPECT_FALSE(PlayMusic(paths)->CurrentClip());

    const auto music = PlayMusic("Sounds/tap, Sounds/gone, Sounds/merge_1");
    for (const char* expected : {"Sounds/tap", "Sounds/merge_1", "Sounds/tap"}) {
        const auto clip = music->CurrentClip();
        EXPECT_TRUE(clip->Bytes() == Resources().Read(expected)) << expected;
        // The clip is left to play to its end. The node then passes over the missing one, and
        // after the last it begins again at the first.
        WaitUntil([&] { return music->CurrentClip() != clip; });
    }
}

TEST_F(SettingsTest, OnlyTheExactAccessCodeUnlocksDeveloperMode) {
    EnterRoom();
    RevealCodeField();
    Type("x");
    // Typing and deleting a letter makes the field handle an edit that leaves it empty, which an
    // untouched field would not do.
    Input::PressKey(Key::Backspace);
    Frames(2);
    EXPECT_FALSE(TestingController::SecretKeyInserted()) << "an unset code must not match an empty field";

    Settings::Current().accessCode = "OpenSesame";
    Type("OpenSesamE");
    EXPECT_FALSE(TestingController::SecretKeyInserted());
    // The wrong text differs in the case of its last letter alone. Replacing that letter is
    // enough, as the code is compared while typing, without a button to confirm it.
    Input::PressKey(Key::Backspace);
    Type("e");
    EXPECT_TRUE(TestingController::SecretKeyInserted());
}

TEST_F(SettingsTest, AFlagRowTogglesTheFlagThatItIsNamedAfter) {
    OpenScene(R"(<Node name="Canvas"><Canvas/><Node name="FastChests" from="Misc/TestingFlag"/></Node>)");
    Tap("FastChests");
    // Kill and not Quit, so the flag has to be stored by the tap and not on the way out.
    Kill();
    Start();
    EXPECT_TRUE(TestingFlags::GetValue("FastChests"));
    Tap("FastChests");
    EXPECT_FALSE(TestingFlags::GetValue("FastChests"));
}

} // namespace
} // namespace qb
