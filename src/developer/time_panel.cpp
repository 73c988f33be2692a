/*
 * Each row holds a number and converts it to seconds; the panel sums the rows, passes the sum to
 * TimeMaster and loads the Meta scene. The offset itself is kept by TimeMaster, so the label and
 * the clear button are redrawn from it after a change.
 */
#include "developer/time_panel.hpp"

#include "content/localization/time_text.hpp"
#include "engine/input/input.hpp"
#include "framework/startup/scene_controller.hpp"
#include "framework/time/time_master.hpp"

namespace qb {
namespace {

constexpr float kControlStep = 10;

} // namespace

REGISTER(TimeNode);
REGISTER(TimePanel);

void TimeNode::Awake() {
    plusBtn->OnClick.Subscribe(this,
                               [this] { SetValue(m_Value + (Input::IsHeld(Key::LeftControl) ? kControlStep : 1)); });
    // There is no lower bound: a row below zero takes its seconds off the sum of the others.
    minusBtn->OnClick.Subscribe(this, [this] { SetValue(m_Value - 1); });
    Clear();
}

void TimeNode::SetValue(float value) {
    m_Value = value;
    label->text = fmt::format("{}{}", m_Value, strFormat);
    OnValueChange();
}

void TimePanel::Awake() {
    appendBtn->OnClick.Subscribe(this, &TimePanel::Append);
    clearBtn->OnClick.Subscribe(this, &TimePanel::Clear);
    ShowState();
}

void TimePanel::ShowState() {
    const bool hasOffset = TimeMaster::HasOffset();
    label->text = hasOffset ? "Offset: +" + SecondsText::ToLabeledString(
                                                static_cast<float>(TimeMaster::GetOffset().TotalSeconds()), false, true)
                            : "No time offset";
    clearBtn->SetActive(hasOffset);
}

void TimePanel::Append() {
    double seconds = 0;
    // Rows of 3600 and 60 seconds set to 1 and 30 add 5400 seconds. Each row returns to zero, so
    // the next Append starts afresh.
    for (const Ref<TimeNode>& node : nodes) {
        seconds += node->Seconds();
        node->Clear();
    }
    TimeMaster::AddOffset(TimeSpan::FromSeconds(seconds));
    ShowState();
    LoadRoom();
}

void TimePanel::Clear() {
    TimeMaster::ClearOffset();
    ShowState();
    LoadRoom();
}

void TimePanel::LoadRoom() {
    if (const auto scenes = World::Find<SceneController>()) scenes->LoadScene(Scenes::Meta);
}

} // namespace qb
