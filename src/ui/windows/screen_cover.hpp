#pragma once

#include "framework/prelude.hpp"

namespace qb {

/// Marks a panel that covers the scene as a window does while it shows, though the window stack does not hold it:
/// the dialog, the look chooser. What a lesson points at outside it waits under it.
class ScreenCover : public Component {
public:
    /// The panels that cover the scene now.
    static std::vector<Ref<Node>> Shown();
    /// Whether a window, or a panel that covers, is shown that does not hold the node.
    static bool Covers(const Node& node);

    DESCRIBE(ScreenCover, (Component))
};

} // namespace qb
