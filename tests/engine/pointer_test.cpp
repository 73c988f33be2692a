/*
 * Builds small node trees from inline XML, drives them with a simulated pointer and keyboard, and
 * checks how UI controls and colliders respond. Points given to Tap, Press, Drag and MoveTo are
 * canvas units measured from the centre. Effects that take time, such as a button's dip or queued
 * input, need Frames to run before they can be checked. The button tests share one scaled button
 * and one click counter, so expected counts add up within a test.
 */
#include <gmock/gmock.h>

#include "engine/input/collider.hpp"
#include "engine/pointer_fixture.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/tap_targets.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

// The button covers 800 by 400 units, its size doubled, so its edges lie at x ±400 and y ±200.
// Cover is a later sibling and starts inactive; its transparent image still takes the pointer.
class ButtonTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        Show(R"(<CanvasGroup/>
                <Node name="Button" size="400 200" scale="2 2"><Image/><Button/><Node name="Icon" size="50 50"><Image/></Node></Node>
                <Node name="Cover" size="300 900" active="false"><Image color="#0000"/></Node>)");
        button = Get<Button>("Button");
        button->OnClick.Subscribe(kNoOwner, [this] { ++clicks; });
    }

    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
    Drag({300, 0}, {0, 0});
    Release();
    EXPECT_EQ(clicks, 1) << "a child's graphic counts as the button's";
    // Five units inside both edges: a dip to 0.98 would already bring the right edge in to 392.
    Tap({395, 195});
    EXPECT_EQ(clicks, 2) << "the dip must not pull the rim from under the finger";

    // Four gestures that must not count: ending outside, beginning outside, releasing without a
    // press, and Cover appearing between press and release.
    Drag({0, 0}, {800, 0});
    Release();
    Drag({800, 0}, {0, 0});
    Release();
    Release();
    Press({0, 0});
    root->Find("Cover")->SetActive(true);
    Release();
    EXPECT_EQ(clicks, 2);
}

// As a button does in a window that is still growing; a finger that slips off is no tap.
TEST_F(ButtonTest, ATapCountsWhenTheButtonSlidFromUnderTheStillFinger) {
    // At scale 0.5 the button reaches only 100 units from its centre, far short of the finger at
    // 350. The still finger raises clicks to 1, and the slipping one must leave it there.
    for (const bool slips : {false, true}) {
        Press({350, 0});
        button->GetNode().SetLocalScale(Vec2{0.5f});
        if (slips) MoveTo({1000, 0});
        Release();
        button->GetNode().SetLocalScale(Vec2{2});
        EXPECT_EQ(clicks, 1) << (slips ? "a finger that slipped off is no tap" : "the finger kept still");
    }
}

TEST_F(ButtonTest, TapsQuickerThanAFrameAreNotLost) {
    // No frame runs between the three taps, so the events must be queued rather than sampled. The
    // one at 900 misses the button, leaving two clicks.
    for (const float x : {0.0f, 900.0f, 100.0f}) {
        Input::MovePointer(OnScreen({x, 0}));
        Input::PressPointer();
        Input::ReleasePointer();
    }
    Frames(6);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ComesBackFromItsDipUnlessSomeoneElseScaledIt) {
    Node& node = button->GetNode();
    Tap({0, 0});
    Frames(3);
    // The scale may still be on its way back from the tap. The resting scale must stay 2 and not
    // become whatever the second press found.
    Press({0, 0});
    EXPECT_LT(node.LocalScale().x, 2);
    Release();
    Frames(20);
    EXPECT_EQ(node.LocalScale().x, 2);

    Press({0, 0});
    node.SetActive(false);
    EXPECT_EQ(node.LocalScale().x, 2);
    node.SetActive(true);

    Press({0, 0});
    node.SetLocalScale(3);
    Release();
    Frames(20);
    EXPECT_EQ(node.LocalScale().x, 3);
}

TEST_F(ButtonTest, IsGreyAndDeafWhileNotInteractable) {
    button->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(Get<Image>("Button/Icon")->material->grey, 1);

    button->interactable = true;
    // A blocking group stops clicks without greying. The missing material also shows that the
    // earlier grey was taken off again.
    root->GetComponent<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    EXPECT_FALSE(Get<Image>("Button/Icon")->material);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ShakesItsHeadAtAClickOnlyWhileItLooksUnusable) {
    int refusals = 0;
    button->OnRefusedClick.Subscribe(kNoOwner, [&] { ++refusals; });
    Node& node = button->GetNode();
    node.SetLocalRotation(10);
    button->interactable = false;
    Tap({0, 0});
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame, Frames(1))
        furthest = std::max(furthest, std::abs(node.LocalRotation() - 10));
    EXPECT_EQ(refusals, 1);
    EXPECT_GT(furthest, 1) << "the shake must be seen";
    EXPECT_EQ(node.LocalRotation(), 10) << "and it must come to rest where it began";

    // Not while a window above is on its way, nor for a button that is meant not to look unusable.
    root->GetComponent<CanvasGroup>()->interactable = false;
    Tap({0, 0});
    root->GetComponent<CanvasGroup>()->interactable = true;
    button->greysOut = false;
    Tap({0, 0});
    EXPECT_EQ(refusals, 1);

    // One that must stay still only says so.
    button->greysOut = true;
    button->pressedScale = 1;
    Tap({0, 0});
    EXPECT_EQ(node.LocalRotation(), 10);
    EXPECT_EQ(refusals, 2);

    // An animation that turns the button wins over the shake.
    button->pressedScale = 0.9f;
    Tap({0, 0});
    node.SetLocalRotation(45);
    Frames(30);
    EXPECT_EQ(node.LocalRotation(), 45);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, SurvivesListenersThatThrowOrDestroyIt) {
    // The listener from SetUp counts first; this one then destroys the tree from inside the event
    // and throws. The second tap finds no button, so clicks stays at 1.
    button->OnClick.Subscribe(kNoOwner, [this] {
        root->Destroy();
        throw Error("broken");
    });
    expectedExceptions = 1;
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, IsATapTargetOnlyWhereATapWouldReachIt) {
    root->Find("Cover")->SetActive(true);
    const std::vector<TapTarget> targets = ReachableTapTargets();
    // Cover spans x from -150 to 150 and hides the button's centre, so the target must lie in a
    // strip beside it.
    ASSERT_EQ(targets.size(), 1u);
    // Targets are in screen units; removing the centre and multiplying by 5 gives the canvas units
    // that Tap takes.
    Tap((targets[0].point - OnScreen({})) * 5.0f);
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    EXPECT_TRUE(ReachableTapTargets().empty());
    button->interactable = true;
    root->Find("Cover")->SetSize({900, 900});
    EXPECT_TRUE(ReachableTapTargets().empty());
}

TEST_F(PointerTest, EnterAndExitFireWhileHeldAndWhenCovered) {
    Show(
        R"(<Node name="Zone" size="200 200"><Image/><EventTrigger/><Node name="Icon" size="50 50"><Image/></Node></Node>
            <Node name="Cover" size="900 900" active="false"><Image/></Node>)");
    // Brackets record order and pairing. Crossing Icon adds none, since a child counts as part of
    // the zone.
    std::string log;
    Get<EventTrigger>("Zone")->On(EventTriggerType::PointerEnter).Subscribe(kNoOwner, [&] { log += '('; });
    Get<EventTrigger>("Zone")->On(EventTriggerType::PointerExit).Subscribe(kNoOwner, [&] { log += ')'; });

    Drag({-400, 0}, {400, 0});
    EXPECT_EQ(log, "()");
    MoveTo({0, 0});
    Release();
    // The pointer stays still here; the exit comes from the change in what lies under it.
    root->Find("Cover")->SetActive(true);
    Frames(1);
    EXPECT_EQ(log, "()()");
}

TEST_F(PointerTest, DropdownOpensAboveLaterSiblingsAndClosesOnAnyTap) {
    Show(R"(<Node name="Dropdown" from="Ui/Dropdown" Dropdown.options="A, B, C"/>
            <Node name="Below" pos="0 -400" size="900 600"><Image/><Button/></Node>)");
    const auto dropdown = Get<Dropdown>("Dropdown");
    std::vector<int> chosen;
    dropdown->OnValueChanged.Subscribe(kNoOwner, [&](int index) { chosen.push_back(index); });

    Tap({0, 0});
    Tap({800, 400});
    EXPECT_FALSE(dropdown->list->IsActive());
    Tap({0, 0});
    // Below spans y from -700 to -100 and would take this tap if the open list did not lie above
    // it.
    Tap({0, -290});
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(dropdown->caption->text, "C");
    EXPECT_FALSE(dropdown->list->IsActive());
}

TEST_F(PointerTest, InputFieldEditsWholeCharactersWhileFocused) {
    Show(R"(<Node name="Field" from="Ui/InputField" InputField.characterLimit="5"/>)");
    const auto field = Get<InputField>("Field");
    Input::Type("lost");
    Frames(1);
    Tap({0, 0});
    // The line break is dropped, giving ёжи. Left and Backspace remove ж, and then only three of
    // the five letters fit before the limit of 5.
    Input::Type("ёж\nи");
    Input::PressKey(Key::Left);
    Input::PressKey(Key::Backspace);
    Input::Type("абвгд");
    Frames(3);
    EXPECT_EQ(field->Value(), "ёабви");

    Input::PressKey(Key::Home);
    Input::PressKey(Key::Backspace);
    Input::PressKey(Key::Delete);
    Frames(3);
    Tap({0, 400});
    Input::Type("x");
    Frames(1);
    EXPECT_EQ(field->label->text, "абви");
}

TEST_F(PointerTest, SliderFollowsThePointerWithinItsRange) {
    Show(R"(<Node name="Slider" from="Ui/Slider"><Slider minValue="10" maxValue="20" wholeNumbers="true"/></Node>)");
    const auto slider = Get<Slider>("Slider");
    Tap({-140, 0});
    EXPECT_EQ(slider->Value(), 12);
    // 12 lies a fifth of the way from 10 to 20.
    EXPECT_FLOAT_EQ(slider->fill->AnchorMax().x, 0.2f);
    Drag({0, 0}, {900, 300});
    EXPECT_EQ(slider->Value(), 20);
}

TEST_F(PointerTest, FindsEveryEnabledColliderUnderAPoint) {
    // In world units Cup is a U over x 10 to 16 and y 0 to 6, open between x 12 and 14 above y 2,
    // so {13, 5} falls in its gap. Box spans x 6 to 14 and y 0 to 2. Off would cover all three
    // points if enabled, and Flat has no area.
    root = Build(
        R"(<Node name="Cup" pos="10 0" scale="2 2"><PolygonCollider points="0 0, 3 0, 3 3, 2 3, 2 1, 1 1, 1 3, 0 3"/></Node>
                    <Node name="Box" pos="10 0"><BoxCollider size="8 2" offset="0 1"/></Node>
                    <Node name="Off"><BoxCollider size="99 99" enabled="false"/></Node>
                    <Node name="Flat" scale="0 0"><BoxCollider/></Node>)");
    const auto namesAt = [](Vec2 point) {
        std::string names;
        for (const auto& collider : CollidersAt(point)) names += collider->Name();
        return names;
    };
    EXPECT_EQ(namesAt({13, 1.5f}), "CupBox");
    EXPECT_EQ(namesAt({15, 5}), "Cup");
    EXPECT_EQ(namesAt({13, 5}), "");
}

} // namespace
} // namespace engine
