/*
 * Translates attribute text into calls on a node's setters. Each call applies at once, so order
 * matters: a margin overwrites position and size delta, and is worked out with the pivot the node
 * has at that moment.
 */
#include "engine/scene/node_attributes.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/parse.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Rect anchors;
};

// Each entry gives the lower-left and upper-right anchors, with y growing upwards. Where the two
// agree on an axis the node is pinned; where they differ it stretches.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},
    {"top", {{0.5, 1}, {0.5, 1}}},        {"top-left", {{0, 1}, {0, 1}}},       {"top-right", {{1, 1}, {1, 1}}},
    {"bottom", {{0.5, 0}, {0.5, 0}}},     {"bottom-left", {{0, 0}, {0, 0}}},    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},        {"stretch-x", {{0, 0.5}, {1, 0.5}}},  {"stretch-y", {{0.5, 0}, {0.5, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},    {"stretch-bottom", {{0, 0}, {1, 0}}}, {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// A preset's name, one point, or the lower-left and upper-right points.
Rect ParseAnchors(std::string_view text) {
    for (const AnchorPreset& preset : kAnchorPresets) {
        if (preset.name == text) return preset.anchors;
    }
    const std::vector<float> n = ParseFloats(text);
    if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
    if (n.size() == 4) return {{n[0], n[1]}, {n[2], n[3]}};
    throw Error("\"{}\" is not an anchor", text);
}

/// "all", "sides ends" or "left top right bottom", measured inwards from the anchors.
void SetMargins(Node& node, std::string_view text) {
    const std::vector<float> n = ParseFloats(text);
    // One, two or four numbers pass; three fail, as 4 % 3 is 1. The empty check must come first,
    // or the remainder would divide by zero.
    if (n.empty() || 4 % n.size() != 0) throw Error("\"{}\" is not a margin", text);
    const auto side = [&](std::size_t index) { return n[index % n.size()]; };
    // Right and top are negated because offsets point right and up. "10 20" gives min (10, 20) and
    // max (-10, -20).
    node.SetOffsets({side(0), side(3)}, {-side(2), -side(1)});
}

} // namespace

// Values are parsed before the setter is called, so a value that fails to parse leaves the node
// unchanged.
bool SetNodeAttribute(Node& node, std::string_view name, std::string_view value) {
    if (name == "active") {
        node.SetActive(ParseBool(value));
    } else if (name == "pos") {
        node.SetAnchoredPosition(ParseVec2(value));
    } else if (name == "size") {
        // This is the size itself only on an axis where the anchors coincide.
        node.SetSizeDelta(ParseVec2(value));
    } else if (name == "scale") {
        node.SetLocalScale(ParseVec2(value));
    } else if (name == "rotation") {
        node.SetLocalRotation(static_cast<float>(ParseReal(value)));
    } else if (name == "pivot") {
        // Accepts the anchor names too: "top-left" gives (0, 1), and a stretched preset counts as
        // its middle.
        node.SetPivot(ParseAnchors(value).Center());
    } else if (name == "anchor") {
        const Rect anchors = ParseAnchors(value);
        node.SetAnchors(anchors.min, anchors.max);
    } else if (name == "margin") {
        SetMargins(node, value);
    } else if (name == "index") {
        node.SetSiblingIndex(ToInt(ParseReal(value)));
    } else {
        return false;
    }
    return true;
}

} // namespace engine
