/*
 * Lays the letters of a label along an arc by replacing their corners. Init subscribes Bend to the
 * label's layout changes and bends at once; Set stores a new shape and goes the same way, so it
 * may come before Start. TitleAdapter picks a stored shape by word type and passes it to Set.
 */
#include "ui/widgets/text_on_circle.hpp"

namespace qb {

REGISTER(TextOnCircle);
REGISTER(TitleAdapter);

void TextOnCircle::Init() {
    // Both Start and Set come through here, and the check keeps Bend from being subscribed twice.
    if (!m_TextComponent) {
        m_TextComponent = GetComponent<Text>();
        if (!m_TextComponent) return Log::Error("Text Component is missing");
        m_TextComponent->OnLayoutChanged.Subscribe(this, &TextOnCircle::Bend);
    }
    Bend();
}

void TextOnCircle::Set(float radius, float arcDegrees, float angularOffset, int maxDegreesPerLetter) {
    m_Radius = radius;
    m_ArcDegrees = arcDegrees;
    m_AngularOffset = angularOffset;
    m_MaxDegreesPerLetter = maxDegreesPerLetter;
    Init();
}

void TextOnCircle::Bend() const {
    const TextLayout& layout = m_TextComponent->Layout();
    // Without width there is nothing to bend, and the angle below would divide by zero.
    if (layout.bounds.Width() <= 0) return;
    const auto lettersPerLine = static_cast<float>(layout.characters.size() / layout.lines.size());
    // Five letters of at most 10 degrees span 50, even if the arc allows 90.
    const float arc = std::min(m_ArcDegrees, lettersPerLine * static_cast<float>(m_MaxDegreesPerLetter));

    for (std::size_t index = 0; index < layout.characters.size(); ++index) {
        const TextCharacter& character = layout.characters[index];
        if (!character.IsVisible()) continue;
        Quad corners = character.corners;
        const Vec2 foot{(corners[0].x + corners[2].x) / 2, character.pen.y};
        // With an arc of 90 and an offset of -90, the right edge gets 0.5 * 90 - 90 = -45, and a
        // letter there tilts by 45 - 90 = -45; the middle gets -90 and stays upright.
        const float angle = (foot.x - layout.bounds.Center().x) / layout.bounds.Width() * arc + m_AngularOffset;
        const float radius = m_Radius - layout.lines.front().bounds.Height() * static_cast<float>(character.line);
        const Vec2 place = Rotated({radius, 0}, -angle) - Vec2{0, m_SubstractFromY};
        for (Vec2& corner : corners) corner = place + Rotated(corner - foot, -angle - 90);
        m_TextComponent->MoveCharacter(index, corners);
    }
}

void TitleAdapter::Adaptate(WordType wordType, const Ref<TextOnCircle>& arcText) {
    const auto title = std::ranges::find(m_StarPositions, wordType, &TitlePosition::m_WordType);
    if (title == m_StarPositions.end()) return Log::Error("logoPosition was not found");
    GetNode().SetAnchoredPosition(title->m_Position);
    arcText->Set(title->m_Radius, title->m_ArcDegrees, title->m_AngularOffset, title->m_MaxDegreesPerLetter);
}

} // namespace qb
