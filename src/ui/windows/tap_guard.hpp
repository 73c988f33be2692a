#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// A screen-wide catch of taps that lives for a moment, so that the hurried taps meant for something that has just
/// gone, such as a dialog's last line, reach nothing that lay behind it. It stands over the windows.
class TapGuard : public Component {
public:
    /// Takes every tap for that long from now, or longer if it is holding already.
    void Hold(float seconds);
    bool IsHolding() const { return GetNode().IsActiveSelf(); }

private:
    void Update() override;

    float m_Left = 0;

    DESCRIBE(TapGuard, (Component))
};

} // namespace qb
