#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Shows a tap once, when it starts: a squeeze and two bounces.
class TapItem : public Component {
    void Start() override;

    Ref<Node> item;
    /// At rest.
    float scale = 1;
    float min_scale = 1, max_scale = 1;
    float min_size_time = 0, max_size_time = 0;

    DESCRIBE(TapItem, (Component), item, scale, min_scale, max_scale, min_size_time, max_size_time)
};

} // namespace qb
