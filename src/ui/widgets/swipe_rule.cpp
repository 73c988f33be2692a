/*
 * Adds up the steps of one swipe and, at its end, turns them into a page direction. Call `Start`
 * before each swipe, or the last one's sum and steps carry over, then `Step` for each movement and
 * `Direction` for the result.
 */
#include "ui/widgets/swipe_rule.hpp"

#include <numeric>

namespace qb {
namespace {

/// Zero counts as a swipe to the right.
int Sign(float value) { return value >= 0 ? 1 : -1; }

} // namespace

void SwipeRule::Start() {
    m_TotalDragSum = 0;
    m_ReversCheckQueue.clear();
}

void SwipeRule::Step(float dx) {
    m_TotalDragSum += dx;
    // Small steps still count in the total above. As they are skipped here, the queue can reach
    // further back than the latest calls.
    if (std::abs(dx) > reversRegistrationMinValue) m_ReversCheckQueue.push_back(dx);
    if (std::ssize(m_ReversCheckQueue) > reversCheckFramesCount) m_ReversCheckQueue.pop_front();
}

int SwipeRule::Direction() const {
    Log::Info("Total Drag Sum = {}", m_TotalDragSum);
    if (std::abs(m_TotalDragSum) < totalDragTrashold) {
        Log::Info("Ease stay at place");
        return 0;
    }
    const float recent = std::accumulate(m_ReversCheckQueue.begin(), m_ReversCheckQueue.end(), 0.0f);
    const int direction = Sign(m_TotalDragSum);
    Log::Info("lastFramesSign = {}, totalDragSign = {}, lastFramesDrag = {}", Sign(recent), direction, recent);
    // With the defaults, a total of 200 whose latest steps sum to -40 gives 0, but with -20 it
    // still gives 1. An empty queue sums to 0, which is too little to cancel a swipe to the left.
    if (Sign(recent) != direction && std::abs(recent) >= reversCheckDragTrashold) {
        Log::Info("Stay by revers");
        return 0;
    }
    Log::Info("Ease move next");
    return direction;
}

} // namespace qb
