/*
 * Breaks styled characters into lines, shrinks them if the box asks for it, and gives each one its
 * pen position and ink corners. Characters and shapes are parallel lists, read by the same index
 * throughout. Rows are measured at full size in Wrap, and the scale comes in only when they are
 * compared with a box or placed. Arrange settles the scale first, wraps once more at that scale,
 * then walks the rows downwards from the top, as y grows upwards.
 */
#include "engine/text/text_layout.hpp"

#include <limits>

namespace engine {
namespace {

// In ems. Tighter than the font's own line, and balanced so that capitals and digits sit in the middle of a button.
constexpr float kAscent = 0.94f;
constexpr float kLineHeight = 1.2f;
constexpr float kItalicSlant = 0.2f;
// A box made from a measured size must hold its text in spite of rounding.
constexpr float kSlack = 0.05f;
// Each step halves the range, so six leave 1/64 of it: from a least scale of 0.5 the result is
// within 0.008 of the limit.
constexpr int kFittingSteps = 6;

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n' || code == U'\t' || code == U'\r'; }

} // namespace

ShapedText::ShapedText(std::vector<StyledCharacter> characters, float baseSize, const Font& font)
    : m_Characters(std::move(characters)), m_BaseSize(baseSize) {
    std::u32string codes;
    codes.reserve(m_Characters.size());
    // A tab is shaped as a space but keeps its own code in m_Characters. One code goes in for each
    // character, which keeps the indexes of both lists in step.
    for (const StyledCharacter& character : m_Characters) codes += character.code == U'\t' ? U' ' : character.code;
    m_Shapes = font.Shape(codes);
}

Vec2 ShapedText::Measure(std::optional<float> width, float lineSpacing) const {
    return Extent(Wrap(width), lineSpacing);
}

TextLayout ShapedText::Arrange(const TextBox& box) const {
    TextLayout layout;
    layout.characters.reserve(m_Characters.size());
    layout.scale = FittingScale(box);
    const std::vector<Row> rows = Wrap(box, layout.scale);
    const Vec2 size = Extent(rows, box.lineSpacing) * layout.scale;
    const Vec2 corner = box.rect.At(box.alignment) - size * box.alignment;
    layout.bounds = {corner, corner + size};

    float top = layout.bounds.max.y;
    for (const Row& row : rows) {
        const float em = row.fontSize * layout.scale;
        const float width = row.width * layout.scale;
        // A row narrower than the block is shifted by its share of the spare room: 60 in a block
        // of 100, centred, starts 20 in.
        Vec2 pen{corner.x + (size.x - width) * box.alignment.x, top - kAscent * em};
        const int line = static_cast<int>(layout.lines.size());
        layout.lines.push_back({row.begin, row.end, pen.y, {{pen.x, top - kLineHeight * em}, {pen.x + width, top}}});
        // Rows follow one another without gaps, so a character's index in the layout is its index
        // in m_Characters.
        for (std::size_t index = row.begin; index < row.end; ++index) {
            TextCharacter& character = layout.characters.emplace_back(Place(index, pen, layout.scale));
            character.line = line;
            pen.x += character.advance;
        }
        top -= kLineHeight * em * box.lineSpacing;
    }
    return layout;
}

Vec2 ShapedText::Extent(const std::vector<Row>& rows, float lineSpacing) {
    Vec2 extent;
    for (const Row& row : rows) {
        extent.x = std::max(extent.x, row.width);
        // The last row has nothing below it, so its height is not spread. Two rows of size 10 at a
        // spacing of 1.5 take 18 + 12 = 30.
        extent.y += kLineHeight * row.fontSize * (&row == &rows.back() ? 1 : lineSpacing);
    }
    return extent;
}

float ShapedText::Advance(std::size_t index) const {
    const auto& [code, style] = m_Characters[index];
    // Line breaks and other control characters take no room, whatever the font gives for them.
    if (code < U' ' && code != U'\t') return 0;
    return (m_Shapes[index].advance + (style.bold ? 2 * kBoldGrowth : 0)) * style.size;
}

bool ShapedText::MayBreakBefore(std::size_t index) const {
    const char32_t previous = m_Characters[index - 1].code;
    // Needs an index of at least 1. A hyphen after a blank is taken as the start of a word, so
    // "-5" stays whole while "well-known" may break after its hyphen.
    const bool followsHyphen = previous == U'-' && index >= 2 && !IsBlank(m_Characters[index - 2].code);
    // A dash stays with the word before it.
    return (IsBlank(previous) || followsHyphen) && m_Characters[index].code != U'—';
}

ShapedText::Row ShapedText::MakeRow(std::size_t begin, std::size_t end) const {
    Row row{begin, end, 0, begin == end ? m_BaseSize : 0};
    float pen = 0;
    for (std::size_t index = begin; index < end; ++index) {
        pen += Advance(index);
        // The pen passes over blanks but the width is noted only at visible characters, so
        // trailing blanks don't count and inner ones do.
        if (!IsBlank(m_Characters[index].code)) row.width = pen;
        row.fontSize = std::max(row.fontSize, m_Characters[index].style.size);
    }
    return row;
}

ShapedText::Row ShapedText::FillRow(std::size_t begin, float width) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t index = begin; index < m_Characters.size(); ++index) {
        if (m_Characters[index].code == U'\n') return MakeRow(begin, index + 1);
        pen += Advance(index);
        // The first character is always accepted, so a row is never empty and Wrap moves on even
        // in a box narrower than one letter. Blanks may hang over the edge.
        if (index == begin || IsBlank(m_Characters[index].code)) continue;
        // Comes before the width test, so that the very character that overflows can open the next
        // row.
        if (MayBreakBefore(index)) lastBreak = index;
        if (pen > width + kSlack) {
            const bool breaksWord = lastBreak == begin;
            Row row = MakeRow(begin, breaksWord ? index : lastBreak);
            row.breaksWord = breaksWord;
            return row;
        }
    }
    return MakeRow(begin, m_Characters.size());
}

std::vector<ShapedText::Row> ShapedText::Wrap(std::optional<float> width) const {
    std::vector<Row> rows;
    std::size_t next = 0;
    for (; next < m_Characters.size(); next = rows.back().end)
        rows.push_back(FillRow(next, width.value_or(std::numeric_limits<float>::infinity())));
    // An empty text, or one that ends in a line break, still has a last line for a caret or a
    // height.
    if (rows.empty() || m_Characters.back().code == U'\n') rows.push_back(MakeRow(next, next));
    return rows;
}

std::vector<ShapedText::Row> ShapedText::Wrap(const TextBox& box, float scale) const {
    // Rows are at full size, so the box is enlarged instead: 200 wide at a scale of 0.5 holds rows
    // of 400.
    return Wrap(box.wrap ? std::optional(box.rect.Width() / scale) : std::nullopt);
}

float ShapedText::FittingScale(const TextBox& box) const {
    const auto fits = [&](float scale) {
        const std::vector<Row> rows = Wrap(box, scale);
        const Vec2 excess = Extent(rows, box.lineSpacing) * scale - box.rect.Size();
        // A broken word fits the width once it is split, so the size alone would not reveal it.
        return excess.x <= kSlack && excess.y <= kSlack && std::ranges::none_of(rows, &Row::breaksWord);
    };
    if (box.leastScale >= 1 || fits(1)) return 1;

    float fitting = box.leastScale;
    float tooLarge = 1;
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    // This is the largest scale that passed, or the least scale, which is used untested even if
    // the text still overflows there.
    return fitting;
}

TextCharacter ShapedText::Place(std::size_t index, Vec2 pen, float scale) const {
    const auto& [code, style] = m_Characters[index];
    const ShapedCharacter& shape = m_Shapes[index];
    TextCharacter character{code, style, shape.glyph, 0, pen, Advance(index) * scale, {pen, pen, pen, pen}};
    character.style.size *= scale;
    if (!shape.glyph) return character;

    // Corners stay in ems around the pen until the last step. The offset goes in before the slant,
    // which depends on the height above the baseline: a corner 0.7 em up moves 0.14 em right. The
    // bold shift is half of the room that Advance adds, which centres the thicker letter.
    character.corners = CornersOf(shape.glyph->Ink());
    for (Vec2& corner : character.corners) {
        corner += shape.offset;
        if (style.bold) corner.x += kBoldGrowth;
        if (style.italic) corner.x += corner.y * kItalicSlant;
        corner = pen + corner * character.style.size;
    }
    return character;
}

} // namespace engine
