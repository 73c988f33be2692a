#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

struct Lettering;

enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(TextAnchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// A label: assign to `text`, or to any other field, and it follows. Sizes are in canvas units; a line is 1.2 font
/// sizes high. What does not fit runs over the rectangle. The markup is described in text/rich_text.hpp.
class Text : public Graphic {
public:
    /// Unlike an image, a label lets the pointer through by default.
    Text() { raycastTarget = false; }

    std::string text;
    bool richText = true;
    float fontSize = 36;
    bool bold = false;
    bool italic = false;

    TextAnchor alignment = TextAnchor::Center;
    bool wrap = true;
    float lineSpacing = 1;
    /// Shrinks the text from `fontSize`, at most to `minFontSize`, until it fits the rectangle with no word broken.
    bool bestFit = false;
    float minFontSize = 20;

    /// A round outline, up to about a fifth of the font size wide.
    float outlineWidth = 0;
    Color outlineColor{0.357f, 0.227f, 0.161f};
    /// A shadow of the outlined letters; there is none while its colour is transparent.
    Color underlayColor{0, 0, 0, 0};
    Vec2 underlayOffset{0, -3};
    float underlaySoftness = 0;
    /// A gradient down each line, which multiplies the colour.
    Color topColor;
    Color bottomColor;

    // At `fontSize`: the width without wrapping, and the height when wrapped to a width.
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    /// Where each character and line stands, in local units; always up to date, and not changed by MoveCharacter.
    const TextLayout& Layout() const;
    /// Draws a character between other corners, until the text is next laid out.
    void MoveCharacter(std::size_t index, const Quad& corners);
    /// Raised after the text was laid out anew, before it is drawn.
    Event<> OnLayoutChanged;

    // For editing, in local units. An index counts characters, and may be one past the last.
    /// The middle of a caret that stands before the character.
    Vec2 CaretPosition(std::size_t index) const;
    std::size_t IndexAt(Vec2 point) const;

    void Draw(DrawList& list, float alpha) override;

    DESCRIBE(Text, (Graphic), text, richText, fontSize, bold, italic, alignment, wrap, lineSpacing, bestFit,
             minFontSize, outlineWidth, outlineColor, underlayColor, underlayOffset, underlaySoftness, topColor,
             bottomColor)

private:
    /// The fields, apart from the text, that shaping and measuring depend on.
    struct Format {
        bool richText = false;
        float fontSize = 0;
        bool bold = false;
        bool italic = false;
        float lineSpacing = 0;

        bool operator==(const Format&) const = default;
    };

    /// What was worked out from the fields, with what it was worked out for.
    struct Cache {
        std::string text;
        std::optional<Format> format;
        ShapedText shaped;
        Vec2 unwrappedSize;
        std::optional<float> measuredWidth;
        float measuredHeight = 0;
        std::optional<TextBox> box;
        TextLayout layout;
        std::vector<Quad> corners;
    };

    void UpdateShaping() const;
    TextBox Box() const;
    Lettering Look() const;

    mutable Cache m_Cache;
};

} // namespace engine
