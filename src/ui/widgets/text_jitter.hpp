#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/time/min_max.hpp"

namespace qb {

/// Ranges count the characters that a label lays out, and exclude their end.
namespace JitterUtils {

/// The first occurrence of `str`, which holds no markup; 0 to 0 without one.
IntFromTo GetCertainStringRangeInText(std::string_view str, std::string_view text);
/// What stands between `<tag>` and `</tag>`, given that no other markup comes before its end.
std::optional<IntFromTo> GetTaggedStringRangeInText(std::string_view str, std::string_view tag);

} // namespace JitterUtils

/// Moves some letters of the label on its node. The text itself never changes.
class JitterBase : public Component {
protected:
    /// A letter is shifted, and turned about its middle.
    struct Displacement {
        Vec2 shift;
        float degrees = 0;
    };

    Text& Label() const { return *GetComponent<Text>(); }
    /// Draws each letter of the range that still exists away from its place.
    void Displace(IntFromTo range, const std::function<Displacement(int index)>& displacement) const;

    DESCRIBE(JitterBase, (Component))
};

/// Sends a wave through the part of the text that is tagged `<wave>`.
class WaveJitter : public JitterBase {
    void Start() override { m_OperatedText = Label().text; }
    void Update() override;

    /// One cycle, from 0 to 1, as shares of the amplitude.
    Curve curve;
    float amplitude = 0;
    /// Seconds for a cycle, and between neighbouring letters.
    float time = 1;
    float delta = 0;

    std::string m_OperatedText;
    /// Found once, and kept through changes of the text.
    std::optional<IntFromTo> m_Range;
    float m_Timer = 0;

    DESCRIBE(WaveJitter, (JitterBase), curve, amplitude, time, delta)
};

/// Shakes a word, found once at the start, until it is disabled.
class ScaryJitter : public JitterBase {
    void Start() override;
    void OnDisable() override { m_Tween.Kill(); }
    void Shake();

    float radius = 4;
    float delay = 0.07f;
    std::string textToJit;

    IntFromTo m_Range;
    Tween m_Tween;
    RandomStream m_Random{1};

    DESCRIBE(ScaryJitter, (JitterBase), radius, delay, textToJit)
};

/// Makes a word tremble with small shifts and tilts, wherever it stands in the present text.
class NewWaveJitter : public JitterBase {
public:
    float AngleMultiplier = 1;
    float CurveScale = 1;
    std::string TextToJit;

private:
    void OnEnable() override { m_Trembling = StartRoutine(Tremble()); }
    void OnDisable() override { m_Trembling.Stop(); }
    Routine Tremble();

    RoutineHandle m_Trembling;
    RandomStream m_Random{1};

    DESCRIBE(NewWaveJitter, (JitterBase), AngleMultiplier, CurveScale, TextToJit)
};

} // namespace qb
