#pragma once

#include "framework/prelude.hpp"

namespace engine {
class Animator;
}

namespace qb {

/// The curtain that covers every change of scene or room, in one of two designs picked at random. There is one, and it
/// outlives scenes; an animator moves it, because a scene switch kills all tweens.
class ChangeScreenRoll : public Component {
public:
    /// Covers the screen. For a room change it opens again by itself.
    static void DoRollIn(bool changeRoom = false);
    static void DoRollOut();
    /// Made on first use, unless the scene has one.
    static Ref<ChangeScreenRoll> GetInstance();

    void SetBackGroundActive(bool isActive) { m_BackGround->SetActive(isActive); }

protected:
    void Awake() override;

private:
    // The clips raise these at their ends.
    void AtAnimInEnd();
    void AtAnimOutEnd();

    void RollOut();

    Ref<Node> m_Root;
    Ref<Animator> m_Anim;
    /// Fills the screen behind the curtain, and so swallows taps while it is closing or closed.
    Ref<Node> m_BackGround;
    int m_CurrentAnimationIndex = 0;
    bool m_IsRoomChanged = false;

    DESCRIBE(ChangeScreenRoll, (Component), m_Root, m_Anim, m_BackGround)
};

} // namespace qb
