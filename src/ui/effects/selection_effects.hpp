#pragma once

#include "engine/render/sprite.hpp"
#include "ui/tweens/tween_helper.hpp"

namespace qb {

/// An item's answer to a tap.
class SelectObjectTweenBuilder : public Component {
public:
    struct LockedTweenInfo {
        float moveTime = 0.12f;
        float moveDistance = 0.2f;
        float decayFactor = 0.8f;
        float movesCount = 4;
        Ease ease = Ease::InOutSine;

        DESCRIBE(LockedTweenInfo, (), moveTime, moveDistance, decayFactor, movesCount, ease)
    };

    /// The ping of a selected item: squeeze, bounce, settle.
    Tween BuildNormalTween(const Ref<Node>& node) const;
    /// The head-shake of a locked one, which must rest at local x 0.
    Tween BuildLockTween(const Ref<Node>& node) const;

private:
    float time = 0;
    float max_size_time = 0;
    float min_size_time = 0;
    float min_scale = 1;
    float max_scale = 1;
    LockedTweenInfo lockedTweenInfo;

    DESCRIBE(SelectObjectTweenBuilder, (Component), time, max_size_time, min_size_time, min_scale, max_scale,
             lockedTweenInfo)
};

/// The frame around the selected item, which shows whether the item can still merge.
class SelectionFrame : public Component {
public:
    void SetSpritePack(bool mergable);

private:
    std::vector<Ref<SpriteRenderer>> renderers;
    /// A sprite for each renderer.
    std::vector<std::shared_ptr<Sprite>> mergablePack;
    std::vector<std::shared_ptr<Sprite>> finalPack;

    DESCRIBE(SelectionFrame, (Component), renderers, mergablePack, finalPack)
};

/// The hint that an item has a partner to merge with.
class PulsationTweenBuilder : public Component {
public:
    /// After a second, two pulses and a rest, over and over until the caller kills it.
    Tween BuildTween(const Ref<Node>& node) const;

private:
    float delayTme = 0.5f;
    float max_scale = 1.05f;
    float pingTime = 0.2f;
    Ease ease = Ease::InOutSine;

    DESCRIBE(PulsationTweenBuilder, (Component), delayTme, max_scale, pingTime, ease)
};

} // namespace qb
