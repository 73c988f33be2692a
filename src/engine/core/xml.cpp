/*
 * Turns XML text into a tree of XmlElements, and an element into the members of a Value. Parse
 * lets pugixml read the whole text, then Convert copies the nodes depth first. One LineCounter is
 * shared by the whole walk to give each element its line for error messages.
 */
#include "engine/core/xml.hpp"

#include <pugixml.hpp>

#include "engine/core/class_info.hpp"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

/// Finds the line of each of a rising series of offsets.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : m_Text(text) {}

    int At(std::size_t offset) {
        // Carries on from the previous offset, so the text is scanned once in all. This needs
        // rising offsets, which Convert provides by asking for an element before its children.
        for (; m_Offset < std::min(offset, m_Text.size()); ++m_Offset) m_Line += m_Text[m_Offset] == '\n';
        return m_Line;
    }

private:
    std::string_view m_Text;
    std::size_t m_Offset = 0;
    int m_Line = 1;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines, int depth) {
    XmlElement element{node.name(), lines.At(node.offset_debug())};
    // The root has depth 0, so depth 64 is still accepted and 65 throws.
    if (depth > kMaxDepth) throw Error("line {}: elements are nested too deeply", element.line);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (element.attributes.Contains(attribute.name())) {
            throw Error("line {}: \"{}\" is given twice", element.line, attribute.name());
        }
        element.attributes.Add(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        // Text and other nodes that are not elements are dropped.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines, depth + 1));
    }
    return element;
}

} // namespace

XmlElement XmlElement::Parse(std::string_view text) {
    pugi::xml_document document;
    LineCounter lines(text);
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw Error("line {}: {}", lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines, 0);
}

// The view points into this element, and a missing attribute looks the same as an empty one.
std::string_view XmlElement::Attribute(std::string_view name) const {
    const std::string* value = attributes.Find(name);
    return value ? *value : std::string_view{};
}

Value::Members XmlElement::ToMembers() const {
    // Attributes come first, each as text.
    Value::Members members(attributes.begin(), attributes.end());
    Value::List list;
    for (const XmlElement& child : children) list.push_back(child.ToValue());
    members.emplace_back(kTagMember, tag);
    members.emplace_back(kChildrenMember, std::move(list));
    return members;
}

} // namespace engine
