#pragma once

namespace qb {

/// The start screen's play button, which waits while the start-up cannot go on. `PlayButtonEnabler` implements it;
/// only the start scene has one.
class IStartButton {
public:
    virtual void Disable() const = 0;

protected:
    ~IStartButton() = default;
};

} // namespace qb
