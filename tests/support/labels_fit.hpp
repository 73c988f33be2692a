#pragma once

#include <limits>

#include "engine/ui/text.hpp"

namespace qb::test {

/// The upright box, in the world, around a label's letters.
inline Rect Ink(const Text& label) {
    const Rect bounds = label.Layout().bounds;
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Vec2& corner :
         {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y}, Vec2{bounds.max.x, bounds.min.y}}) {
        const Vec2 world = label.GetNode().ToWorld(corner);
        box = {glm::min(box.min, world), glm::max(box.max, world)};
    }
    return box;
}

/// Each shown label under the node whose text runs out of its own frame, with the text and by how much.
inline std::vector<std::string> LabelsOutsideTheirFrames(const Node& root) {
    constexpr float kSlack = 1;
    std::vector<std::string> outside;
    for (const Ref<Text>& label : root.GetComponentsInChildren<Text>()) {
        if (!label->GetNode().IsActive() || label->text.empty()) continue;
        const Vec2 frame = label->GetNode().Size();
        const Rect& bounds = label->Layout().bounds;
        if (bounds.Width() > frame.x + kSlack || bounds.Height() > frame.y + kSlack) {
            outside.push_back(fmt::format("{} \"{}\": {:.0f}x{:.0f} in {:.0f}x{:.0f}", label->GetNode().Path(),
                                          label->text, bounds.Width(), bounds.Height(), frame.x, frame.y));
        }
    }
    return outside;
}

} // namespace qb::test
