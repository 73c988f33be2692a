#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A countdown in frame time, stepped by its owner. It is not saved.
class MasterTimer {
public:
    MasterTimer(float timer, float maxTimer, int speed) : m_Timer(timer), m_Maxtimer(maxTimer), m_Speed(speed) {}

    void SetTimerToMax() { m_Timer = m_Maxtimer; }
    void Stop() { m_IsStopped = true; }
    void Start() { m_IsStopped = false; }

    /// Call once a frame. True from the moment the time has run out until it is refilled; never while stopped.
    bool Tick() {
        if (m_IsStopped) return false;
        m_Timer -= Time::Delta() * static_cast<float>(m_Speed);
        return m_Timer < 0;
    }

private:
    float m_Timer;
    float m_Maxtimer;
    int m_Speed;
    bool m_IsStopped = false;
};

} // namespace qb
