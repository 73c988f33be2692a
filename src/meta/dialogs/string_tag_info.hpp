#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// A text with paired markup, which can be cut after any visible character without breaking a tag.
class StringTagInfo {
public:
    explicit StringTagInfo(std::string_view text);

    /// The first `length` visible characters, inside their tags.
    std::string GetSubstring(std::size_t length) const;

private:
    /// Plain text, or an outermost pair of tags with all that it holds. Inner tags spread over the whole part.
    struct StringPart {
        std::vector<std::string> tags;
        std::string normalized;

        std::string GetSubstring(std::size_t count) const;
        std::string GetFullString() const { return GetSubstring(normalized.size()); }
    };

    /// Takes one part off the front of the text.
    static StringPart TakePart(std::string_view& text);

    std::vector<StringPart> m_Parts;
};

} // namespace qb
