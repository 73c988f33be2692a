#pragma once

#include "engine/ui/text.hpp"

namespace qb::test {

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
