#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Vibrates when the button on its node is clicked, unless the player has switched that off.
class VibrateButton : public Component {
    void Start() override;

    DESCRIBE(VibrateButton, (Component))
};

} // namespace qb
