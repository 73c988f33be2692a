#pragma once

namespace qb {

/// A controller whose timers a time-skip item advances.
class ITimeBoostListener {
public:
    /// The skip's effect has begun: shake whatever it is about to advance.
    virtual void AtPlayAnim() = 0;
    virtual void AtTimeBoost(float seconds) = 0;

protected:
    ~ITimeBoostListener() = default;
};

} // namespace qb
