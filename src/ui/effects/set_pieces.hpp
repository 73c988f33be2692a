#pragma once

#include "ui/tweens/tween_helper.hpp"

// Fixed animations that play by themselves when their node starts.

namespace qb {

/// A finished order glows away, and its rewards fly one by one into the play button.
class Glow : public Component {
    void Start() override;
    Sequence Fly(const Ref<Node>& reward) const;

    Ref<SpriteRenderer> glow1sr, glow2sr, taskssr;
    std::vector<Ref<SpriteRenderer>> rewards;
    Ref<Node> buttonPlay, target;
    /// Of each step.
    float time = 0;

    DESCRIBE(Glow, (Component), glow1sr, glow2sr, taskssr, rewards, buttonPlay, target, time)
};

/// Seven clouds of dust swell, and fade with the litter behind them.
class CleanUp : public Component {
    void Start() override;

    std::vector<Ref<SpriteRenderer>> items;
    std::vector<Ref<SpriteRenderer>> fogs;
    /// Of each swell, and of each fade.
    float time = 0, time2 = 0;

    DESCRIBE(CleanUp, (Component), items, fogs, time, time2)
};

/// A wave of pulses that runs through its items and back, endlessly.
class OpenWindow1 : public Component {
    void Start() override;

    std::vector<Ref<Node>> items;
    float time = 0;

    DESCRIBE(OpenWindow1, (Component), items, time)
};

} // namespace qb
