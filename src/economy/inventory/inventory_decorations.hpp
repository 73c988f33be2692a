#pragma once

#include "board/tiles/decorations.hpp"

namespace qb {

// Small animations for scenery. Each plays by itself when it starts.

/// Scales and fades at once.
class Inventory : public Objects {
    DESCRIBE(Inventory, (Objects))
};

/// Fades in while it swells, and then settles.
class inventoryTool : public Component {
    void Start() override;

    Ref<Node> tr;
    Ref<SpriteRenderer> sr;
    float time = 0, size = 1, max_size = 1;

    DESCRIBE(inventoryTool, (Component), tr, sr, time, size, max_size)
};

} // namespace qb
