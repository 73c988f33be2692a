#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

class GameItem;
class GIGhost;
class ItemClock;

/// The label over two rewinds that join, on which the old store turns into the new one.
class RewindPairEffect : public Component {
public:
    /// Starts from a hidden label, and ends with one.
    Tween BuildTween(const std::string& startTime, const std::string& endTime);

private:
    void SetDefault();
    Tween BuildChange(const std::string& endTime);
    Tween BuildPulse() const;

    Ref<Node> back;
    Ref<Node> clock;
    Ref<Node> root;
    Ref<Text> timeLabel;
    /// The text's colour before the change, and after it.
    Color col1, col2;

    DESCRIBE(RewindPairEffect, (Component), back, clock, root, timeLabel, col1, col2)
};

// The builders' animations end with their target, and destroy the ghost of a rewind that was used up.

/// Plays a rewind joined with a rewind: the used one's ghost flies into the item, which shakes under the label of its
/// new store.
class RewindPairTweenBuilder : public Component {
public:
    void BuildMergeRewindPairTween(const Ref<GameItem>& target, const Ref<GIGhost>& ghost, const std::string& startTime,
                                   const std::string& endTime) const;

private:
    Ref<RewindPairEffect> pairEffect;

    DESCRIBE(RewindPairTweenBuilder, (Component), pairEffect)
};

/// Shows a timer's leap on an enlarged copy of its item's clock, one item at a time.
class RewindClockTweenBuilder : public Component {
public:
    // `from` and `to` are shares of the dial; one that has not moved forward has finished, and runs to full.
    /// For a rewind that was used up.
    void BuildDestryClockTween(const Ref<GameItem>& target, const Ref<GIGhost>& ghost, float from, float to);
    /// For one that has seconds left.
    void BuildPartialClockTween(const Ref<GameItem>& target, float from, float to) { BuildMainTween(target, from, to); }

private:
    void BuildMainTween(const Ref<GameItem>& target, float from, float to);
    Tween BuildShine(const ItemClock& dial) const;

    Ref<Image> shineEffectPrefab;

    Tween m_Tween;

    DESCRIBE(RewindClockTweenBuilder, (Component), shineEffectPrefab)
};

} // namespace qb
