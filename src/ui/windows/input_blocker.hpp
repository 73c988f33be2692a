#pragma once

namespace qb {

/// A controller that can make the board and the room ignore taps and drags.
class IInputBlocker {
public:
    virtual ~IInputBlocker() = default;
    virtual bool BlocksClick() const = 0;
};

} // namespace qb
