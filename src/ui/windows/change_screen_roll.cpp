/*
 * Plays the clips of a shared curtain and lets their end events drive what follows. DoRollIn picks
 * a design, stores in flags what shall happen once the curtain has closed and starts the closing
 * clip; OnAnimationEvent then acts on the flags. DoRollOut either opens the curtain or sets a flag
 * for that event, and a control entity calls it from PostInit. RollEffect stands apart: its clips'
 * events run a callback or hide it.
 */
#include "ui/windows/change_screen_roll.hpp"

#include <array>

namespace qb {
namespace {

struct RollAnimationInfo {
    std::string_view AnimationIn, AnimationOut;
};
constexpr std::array kRollAnimations{RollAnimationInfo{"Roll In", "Roll Out"},
                                     RollAnimationInfo{"NewIn_YelBlue", "NewOut_YelBlue"}};
constexpr std::string_view kPath = "Misc/ChangeScreenRoll";

Ref<ChangeScreenRoll> g_Curtain;

} // namespace

REGISTER(ChangeScreenRoll);
REGISTER(AnimationRollOutController, Stage{PhaseM3, 1000}, Stage{PhaseC3, 1000});
REGISTER(RollEffect);

void ChangeScreenRoll::DoRollIn(bool changeRoom, bool overTheScene) {
    ChangeScreenRoll& roll = *GetInstance();
    // Kept for the opening, which must use the clip of the same design.
    roll.m_CurrentAnimationIndex = Random::Range(0, static_cast<int>(kRollAnimations.size()));
    roll.m_OpensWhenClosed = changeRoom;
    roll.m_BackdropWhenClosed = overTheScene;
    roll.m_HasClosed = false;
    roll.SetBackGroundActive(!overTheScene);
    roll.m_Root->SetActive(true);
    roll.m_Anim->Play(kRollAnimations.at(roll.m_CurrentAnimationIndex).AnimationIn);
}

void ChangeScreenRoll::DoRollOut() {
    ChangeScreenRoll& roll = *GetInstance();
    // With the closing clip still current, the opening is left to "_AnimInEnd".
    roll.m_OpensWhenClosed =
        roll.m_Anim->CurrentState() == kRollAnimations.at(roll.m_CurrentAnimationIndex).AnimationIn;
    if (!roll.m_OpensWhenClosed) roll.RollOut();
}

bool ChangeScreenRoll::IsDrawn() {
    // GetInstance would make a curtain just to answer; without one the answer is false.
    const Ref<ChangeScreenRoll> roll = g_Curtain ? g_Curtain : World::Find<ChangeScreenRoll>();
    return roll && roll->m_Root && roll->m_Root->IsActive();
}

bool ChangeScreenRoll::HasClosed() {
    const Ref<ChangeScreenRoll> roll = g_Curtain ? g_Curtain : World::Find<ChangeScreenRoll>();
    return roll && roll->m_HasClosed;
}

Ref<ChangeScreenRoll> ChangeScreenRoll::GetInstance() {
    if (!g_Curtain) g_Curtain = World::Find<ChangeScreenRoll>();
    if (!g_Curtain) g_Curtain = Instantiate<ChangeScreenRoll>(kPath);
    return g_Curtain;
}

void ChangeScreenRoll::OnAnimationEvent(std::string_view name) {
    if (name == "_AnimInEnd") {
        m_HasClosed = true;
        // This precedes RollOut, which switches the backdrop off again; the other way round it
        // would stay behind the opening curtain.
        if (m_BackdropWhenClosed) SetBackGroundActive(true);
        if (m_OpensWhenClosed) RollOut();
    }
    if (name == "_AnimOutEnd") m_Root->SetActive(false);
}

void ChangeScreenRoll::RollOut() {
    m_Anim->Play(kRollAnimations.at(m_CurrentAnimationIndex).AnimationOut);
    SetBackGroundActive(false);
}

OperationStatus AnimationRollOutController::PostInit() {
    PlayRollOutAnimation();
    return {};
}

void RollEffect::OnAnimationEvent(std::string_view name) {
    if (name == "AtAnimationComplete") ChangeSceneCallback();
    if (name == "Hide") Hide();
}

void RollEffect::Play(std::string_view state) {
    SetActive(true);
    animator->Play(state);
}

} // namespace qb
