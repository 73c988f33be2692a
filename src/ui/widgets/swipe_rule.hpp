#pragma once

#include <deque>

#include "framework/prelude.hpp"

namespace qb {

/// Decides where a horizontal swipe of a row of pages goes: far enough, and not taken back at its end. Distances are
/// in interface units.
struct SwipeRule {
    /// The shortest swipe that turns a page.
    float totalDragTrashold = 150;
    /// A turn back at the end cancels the swipe only when the latest steps sum to this much.
    float reversCheckDragTrashold = 30;
    /// How many of the latest steps count towards the turn back.
    int reversCheckFramesCount = 5;
    /// Smaller steps do not count towards it, so a slow settling does not cancel a swipe.
    float reversRegistrationMinValue = 2;

    void Start();
    void Step(float dx);
    /// 1 for a swipe to the right, -1 to the left, 0 for one too short or taken back.
    int Direction() const;

    float TotalDragSum() const { return m_TotalDragSum; }

private:
    float m_TotalDragSum = 0;
    /// The latest steps, oldest first.
    std::deque<float> m_ReversCheckQueue;

    DESCRIBE(SwipeRule, (), totalDragTrashold, reversCheckDragTrashold, reversCheckFramesCount,
             reversRegistrationMinValue)
};

} // namespace qb
