#pragma once

#include "engine/animation/animator.hpp"
#include "framework/startup/control_entity.hpp"

namespace qb {

/// The curtain that covers every change of scene or room, in one of two designs picked at random. There is one, and it
/// outlives scenes; an animator moves it, because a scene switch kills all tweens.
class ChangeScreenRoll : public Component, public IAnimationListener {
public:
    /// Covers the screen. For a room change it opens again by itself. Over the scene, it closes over what is shown and
    /// the backdrop waits behind it until it has closed: for a switch that waits for that.
    static void DoRollIn(bool changeRoom = false, bool overTheScene = false);
    /// A curtain that is still closing finishes that first.
    static void DoRollOut();
    /// Whether the curtain is over the screen or on its way, taking the taps that it passes over.
    static bool IsDrawn();
    /// Whether it has closed over the whole screen since it began to close; so it stays while it opens again.
    static bool HasClosed();
    /// Made on first use, unless the scene has one.
    static Ref<ChangeScreenRoll> GetInstance();

    void SetBackGroundActive(bool isActive) { m_BackGround->SetActive(isActive); }

protected:
    void Awake() override { World::KeepAcrossScenes(GetNode()); }

private:
    /// The clips end with "_AnimInEnd" and "_AnimOutEnd".
    void OnAnimationEvent(std::string_view name) override;
    void RollOut();

    Ref<Node> m_Root;
    Ref<Animator> m_Anim;
    /// Fills the screen behind the curtain, hiding the scene and swallowing taps while it is closing or closed.
    Ref<Node> m_BackGround;
    int m_CurrentAnimationIndex = 0;
    /// For a room change, and for a scene that was ready before the curtain had closed.
    bool m_OpensWhenClosed = false;
    /// The backdrop comes once the curtain has closed.
    bool m_BackdropWhenClosed = false;
    bool m_HasClosed = false;

    DESCRIBE(ChangeScreenRoll, (Component), m_Root, m_Anim, m_BackGround)
};

/// Opens the curtain as the last step of a scene's start-up.
class AnimationRollOutController : public Component, public IControlEntity {
public:
    OperationStatus PostInit() override;
    void PlayRollOutAnimation() { ChangeScreenRoll::DoRollOut(); }

    DESCRIBE(AnimationRollOutController, (Component))
};

/// A simpler curtain, within one scene. Its clips may raise "AtAnimationComplete" and "Hide".
class RollEffect : public Component, public IAnimationListener {
public:
    void PlayRollIn() { Play("RollIn"); }
    void PlayRollOut() { Play("RollOut"); }
    void Hide() { SetActive(false); }

    /// Called at "AtAnimationComplete".
    Callback<> ChangeSceneCallback;

private:
    void OnAnimationEvent(std::string_view name) override;
    void Play(std::string_view state);

    Ref<Animator> animator;

    DESCRIBE(RollEffect, (Component), animator)
};

} // namespace qb
