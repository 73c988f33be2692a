#pragma once

#include <string_view>

namespace engine {

class Node;

/// Applies one of a <Node> element's own attributes: active, pos, size, scale, rotation, pivot, anchor, margin, index.
/// Returns false for any other name; throws for a bad value.
bool SetNodeAttribute(Node& node, std::string_view name, std::string_view value);

} // namespace engine
