/*
 * Turns the label's fields into shaped text, then a layout, then drawn letters. The fields are
 * public and change without notice, so UpdateShaping and Layout compare them with the inputs kept
 * in m_Cache at each query and redo only what is outdated. New shaping resets the measured width
 * and the box, which forces the later steps to run again. Colours and outline are not cached: Look
 * gathers them at every Draw.
 */
#include "engine/ui/text.hpp"

#include "engine/core/reflection.hpp"
#include "engine/text/lettering.hpp"

namespace engine {
namespace {

Color Greyed(const Color& color, float share) {
    // The weights add up to 1, so white stays white, while pure red becomes a grey of 0.3. Alpha
    // is kept.
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Lerp(color, Color{brightness, brightness, brightness, color.a}, share);
}

} // namespace

REGISTER(Text);

float Text::PreferredWidth() const {
    UpdateShaping();
    return m_Cache.unwrappedSize.x;
}

float Text::PreferredHeight(float width) const {
    UpdateShaping();
    if (!wrap || width >= m_Cache.unwrappedSize.x) return m_Cache.unwrappedSize.y;
    // Only the last width is remembered; after new shaping it is unset and so differs from any
    // width.
    if (m_Cache.measuredWidth != width) {
        m_Cache.measuredWidth = width;
        m_Cache.measuredHeight = m_Cache.shaped.Measure(width, lineSpacing).y;
    }
    return m_Cache.measuredHeight;
}

const TextLayout& Text::Layout() const {
    UpdateShaping();
    if (const TextBox box = Box(); m_Cache.box != box) {
        m_Cache.box = box;
        m_Cache.layout = m_Cache.shaped.Arrange(box);
        m_Cache.corners.clear();
        // Drawing uses this copy, so MoveCharacter leaves the layout itself untouched and its
        // changes last until the next layout.
        for (const TextCharacter& character : m_Cache.layout.characters) m_Cache.corners.push_back(character.corners);
        // The box is already stored, so a listener may call Layout or MoveCharacter without
        // starting another layout.
        OnLayoutChanged();
    }
    return m_Cache.layout;
}

void Text::MoveCharacter(std::size_t index, const Quad& corners) {
    // Layout runs first; a layout still pending would otherwise overwrite the new corners later.
    // An index past the end is ignored.
    if (index < Layout().characters.size()) m_Cache.corners[index] = corners;
}

Vec2 Text::CaretPosition(std::size_t index) const {
    const TextLayout& layout = Layout();
    if (index < layout.characters.size()) {
        const TextCharacter& character = layout.characters[index];
        return {character.pen.x, layout.lines[character.line].bounds.Center().y};
    }
    const TextLine& line = layout.lines.back();
    if (line.begin == line.end) return line.bounds.Center();
    return {layout.characters.back().pen.x + layout.characters.back().advance, line.bounds.Center().y};
}

std::size_t Text::IndexAt(Vec2 point) const {
    const TextLayout& layout = Layout();
    const auto lastLine = layout.lines.end() - 1;
    // The search stops before the last line, so a point below all lines falls to the last one, and
    // a point above them to the first.
    const auto line = std::find_if(layout.lines.begin(), lastLine,
                                   [&](const TextLine& each) { return point.y >= each.bounds.min.y; });
    for (std::size_t index = line->begin; index < line->end; ++index) {
        // With the pen at 10 and an advance of 8, a point left of 14 stands before the character,
        // otherwise after it.
        if (point.x < layout.characters[index].pen.x + layout.characters[index].advance / 2) return index;
    }
    // The end of an inner line is also the start of the next, where the caret would jump down, so
    // the last character's index is used instead.
    return line == lastLine ? line->end : line->end - 1;
}

void Text::Draw(DrawList& list, float alpha) {
    if (text.empty() || color.a <= 0) return;
    const TextLayout& layout = Layout();
    const Color tint = material ? material->tint.WithAlpha(material->tint.a * material->Opacity()) : Color{};
    const Brush brush(list, GetNode().LocalToWorld(), tint.WithAlpha(tint.a * alpha));
    DrawLettering(brush, layout, m_Cache.corners, Look());
}

void Text::UpdateShaping() const {
    const Format format{richText, std::max(fontSize, 1.0f), bold, italic, lineSpacing};
    if (m_Cache.format == format && m_Cache.text == text) return;
    const TextStyle style{format.fontSize, std::nullopt, bold, italic};
    m_Cache.shaped = {richText ? ParseRichText(text, style) : ParsePlainText(text, style), style.size, Font::Main()};
    m_Cache.unwrappedSize = m_Cache.shaped.Measure(std::nullopt, lineSpacing);
    m_Cache.text = text;
    m_Cache.format = format;
    m_Cache.measuredWidth.reset();
    m_Cache.box.reset();
}

TextBox Text::Box() const {
    const int anchor = static_cast<int>(alignment);
    // Sizes 36 and 20 allow a scale down to about 0.56; 1 forbids shrinking.
    const float leastScale = bestFit && minFontSize < fontSize ? std::max(minFontSize, 1.0f) / fontSize : 1;
    // The enum runs row by row from the top: TopLeft (0) gives (0, 1), BottomRight (8) gives (1,
    // 0).
    return {GetNode().LocalRect(), Vec2{anchor % 3, 2 - anchor / 3} / 2.0f, wrap, lineSpacing, leastScale};
}

Lettering Text::Look() const {
    Lettering look{color,        topColor,      bottomColor,    outlineColor,
                   outlineWidth, underlayColor, underlayOffset, underlaySoftness};
    if (material && material->outlineWidth > 0) {
        look.outlineColor = material->outlineColor;
        look.outlineWidth = material->outlineWidth;
    }
    if (material) {
        for (Color* part : {&look.color, &look.outlineColor, &look.underlayColor})
            *part = Greyed(*part, material->grey);
    }
    return look;
}

} // namespace engine
