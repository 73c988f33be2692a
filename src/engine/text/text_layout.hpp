#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/text/font.hpp"
#include "engine/text/rich_text.hpp"

namespace engine {

/// One character in its place. Blanks and line breaks have an entry too, so indexes count every character but markup.
struct TextCharacter {
    char32_t code = 0;
    /// With the size at which it is really set.
    TextStyle style;
    const Glyph* glyph = nullptr;
    int line = 0;
    /// Where it starts on its baseline, and how far it moves the pen.
    Vec2 pen;
    float advance = 0;
    /// The box around its ink.
    Quad corners;

    bool IsVisible() const { return glyph != nullptr; }
};

struct TextLine {
    /// Its characters: `end` is one past the last.
    std::size_t begin = 0;
    std::size_t end = 0;
    float baseline = 0;
    /// Without trailing blanks.
    Rect bounds;
};

/// A text set in a box. There is always at least one line.
struct TextLayout {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    Rect bounds;
    /// Below 1 when the text was shrunk to fit.
    float scale = 1;
};

/// Where and how a text is to be set.
struct TextBox {
    Rect rect;
    /// (0, 0) is the lower left, (1, 1) the upper right.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    float lineSpacing = 1;
    /// The text shrinks down to this share of its size until it fits with no word broken.
    float leastScale = 1;

    bool operator==(const TextBox&) const = default;
};

/// Styled characters with their glyphs and kerning, ready to be measured and set in any box.
/// Lines break at blanks and after hyphens; a word that is longer than a line breaks anywhere.
class ShapedText {
public:
    ShapedText() = default;
    /// `baseSize` gives an empty line its height.
    ShapedText(std::vector<StyledCharacter> characters, float baseSize, const Font& font);

    /// The room that the text takes at full size, wrapped to the width if there is one.
    Vec2 Measure(std::optional<float> width, float lineSpacing) const;
    TextLayout Arrange(const TextBox& box) const;

private:
    /// A line before it has a place, at full size.
    struct Row {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float fontSize = 0;
        bool breaksWord = false;
    };

    static Vec2 Extent(const std::vector<Row>& rows, float lineSpacing);
    float Advance(std::size_t index) const;
    bool MayBreakBefore(std::size_t index) const;
    Row MakeRow(std::size_t begin, std::size_t end) const;
    Row FillRow(std::size_t begin, float width) const;
    std::vector<Row> Wrap(std::optional<float> width) const;
    std::vector<Row> Wrap(const TextBox& box, float scale) const;
    float FittingScale(const TextBox& box) const;
    TextCharacter Place(std::size_t index, Vec2 pen, float scale) const;

    std::vector<StyledCharacter> m_Characters;
    std::vector<ShapedCharacter> m_Shapes;
    float m_BaseSize = 0;
};

/// How much a bold letter grows on each side, in ems.
inline constexpr float kBoldGrowth = 0.016f;

} // namespace engine
