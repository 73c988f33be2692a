#pragma once

#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Bends the label on its node along a circle around the node, and keeps it bent when the text changes.
class TextOnCircle : public Component {
public:
    void Init();
    void Set(float radius, float arcDegrees, float angularOffset, int maxDegreesPerLetter);

private:
    void Start() override { Init(); }
    void Bend() const;

    float m_Radius = 10;
    /// The most that the label spans; a short one spans no more than its letters may.
    float m_ArcDegrees = 90;
    int m_MaxDegreesPerLetter = 360;
    /// Clockwise from the right, of the label's middle: -90 is the top.
    float m_AngularOffset = -90;
    /// Lowers the circle.
    float m_SubstractFromY = 0;
    Ref<Text> m_TextComponent;

    DESCRIBE(TextOnCircle, (Component), m_Radius, m_ArcDegrees, m_MaxDegreesPerLetter, m_AngularOffset,
             m_SubstractFromY)
};

enum class WordType { Short, Long };
DESCRIBE_ENUM(WordType, Short, Long)

/// The place and the arc of a title of one length.
struct TitlePosition {
    WordType m_WordType = WordType::Short;
    Vec2 m_Position;
    float m_Radius = 10;
    float m_ArcDegrees = 90;
    float m_AngularOffset = -90;
    int m_MaxDegreesPerLetter = 360;

    DESCRIBE(TitlePosition, (), m_WordType, m_Position, m_Radius, m_ArcDegrees, m_AngularOffset, m_MaxDegreesPerLetter)
};

/// Places its node and shapes an arc title for a short or a long wording.
class TitleAdapter : public Component {
public:
    void Adaptate(WordType wordType, const Ref<TextOnCircle>& arcText);

private:
    std::vector<TitlePosition> m_StarPositions{{WordType::Short}, {WordType::Long}};

    DESCRIBE(TitleAdapter, (Component), m_StarPositions)
};

} // namespace qb
