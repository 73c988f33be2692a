#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Destroys its node some time after it starts, unless the node is switched off first.
class DestoyAfter : public Component {
    void Start() override { StartRoutine(DestroyLater()); }
    Routine DestroyLater();

    float seconds = 0;

    DESCRIBE(DestoyAfter, (Component), seconds)
};

/// Destroys its node some time after it starts, active or not.
class Destroy : public Component {
    void Start() override;

    float destroyTime = 3;

    DESCRIBE(Destroy, (Component), destroyTime)
};

} // namespace qb
