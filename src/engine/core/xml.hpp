#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "engine/core/value.hpp"

namespace engine {

/// An element of an authored file. Only tags and attributes carry meaning.
struct XmlElement {
    std::string tag;
    int line = 0;
    OrderedMap<std::string, std::string> attributes;
    std::vector<XmlElement> children;

    /// The root element; throws with the line of a syntax error.
    static XmlElement Parse(std::string_view text);

    /// Empty when the attribute is absent.
    std::string_view Attribute(std::string_view name) const;
    /// The form that described classes read: see kTagMember.
    Value ToValue() const { return ToMembers(); }
    Value::Members ToMembers() const;
};

} // namespace engine
