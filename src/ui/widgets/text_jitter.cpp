/*
 * Moves single letters of a label: their corners are read from the layout, changed and handed
 * back, while the string stays as it is. Each component turns a word or a tagged stretch into a
 * range of character indexes, then gives Displace that range and a function that answers for one
 * index. WaveJitter does so from Update, ScaryJitter at each step of an endless tween, and
 * NewWaveJitter in a routine that searches again before every step.
 */
#include "ui/widgets/text_jitter.hpp"

#include "engine/core/unicode.hpp"

namespace qb {
namespace {

int Length(std::string_view text) { return static_cast<int>(CharacterCount(text)); }

std::string WithoutTags(std::string_view text) {
    std::string plain;
    bool isInTag = false;
    for (const char byte : text) {
        // The append stands between the two checks so that both brackets are dropped: "a<b>c"
        // gives "ac".
        if (byte == '<') isInTag = true;
        if (!isInTag) plain += byte;
        if (byte == '>') isInTag = false;
    }
    return plain;
}

} // namespace

REGISTER(WaveJitter);
REGISTER(ScaryJitter);
REGISTER(NewWaveJitter);

IntFromTo JitterUtils::GetCertainStringRangeInText(std::string_view str, std::string_view text) {
    // The search works in bytes, so what precedes the match is stripped of tags and counted in
    // characters: "you" in "<b>Hi</b> you" is at byte 10 and gives 3 to 6.
    const std::size_t position = text.find(str);
    if (position == text.npos) return {};
    const int from = Length(WithoutTags(text.substr(0, position)));
    return {from, from + Length(str)};
}

std::optional<IntFromTo> JitterUtils::GetTaggedStringRangeInText(std::string_view str, std::string_view tag) {
    const std::string opening = fmt::format("<{}>", tag);
    const std::size_t from = str.find(opening), to = str.find(fmt::format("</{}>", tag));
    if (from == str.npos || to == str.npos) return std::nullopt;
    // The end still counts the opening tag, which is taken off: "Hi <wave>you</wave>" gives 3 and
    // 12 - 6 = 6.
    return IntFromTo{Length(str.substr(0, from)), Length(str.substr(0, to)) - Length(opening)};
}

void JitterBase::Displace(IntFromTo range, const std::function<Displacement(int)>& displacement) const {
    Text& label = Label();
    const std::vector<TextCharacter>& characters = label.Layout().characters;
    // WaveJitter keeps its range when the text changes, so it may reach past the letters there are
    // now.
    for (int index = std::max(range.From, 0); index < range.To && index < std::ssize(characters); ++index) {
        const auto [shift, degrees] = displacement(index);
        Quad corners = characters[index].corners;
        const Vec2 middle = (corners[0] + corners[2]) / 2.0f;
        for (Vec2& corner : corners) corner = middle + shift + Rotated(corner - middle, degrees);
        label.MoveCharacter(index, corners);
    }
}

void WaveJitter::Update() {
    if (Label().text != m_OperatedText) {
        Log::Info("Text changed");
        m_OperatedText = Label().text;
        return;
    }
    if (!m_Range) {
        m_Range = JitterUtils::GetTaggedStringRangeInText(m_OperatedText, "wave");
        if (!m_Range) return;
        Log::Info("Tag found from:{} to:{}", m_Range->From, m_Range->To);
    }
    // A time of 0 would make fmod and the division below yield NaN.
    if (time <= 0) return;

    m_Timer = std::fmod(m_Timer + Time::Delta(), time);
    Displace(*m_Range, [this](int index) {
        // Each letter runs delta ahead of the one before: with time 1, delta 0.1 and the timer at
        // 0.95, letter 2 wraps from 1.15 to 0.15.
        const float phase = std::fmod(m_Timer + delta * static_cast<float>(index), time) / time;
        return Displacement{{0, curve.Evaluate(phase) * amplitude}};
    });
}

void ScaryJitter::Start() {
    m_Range = JitterUtils::GetCertainStringRangeInText(textToJit, Label().text);
    // The sequence holds only a wait, so it serves as a timer that calls Shake after each delay.
    m_Tween = Tweens::NewSequence()
                  .AppendInterval(delay)
                  .SetLoops(Tween::kForever)
                  .OnStepComplete({this, &ScaryJitter::Shake});
}

// A point on a sphere, seen from the front.
void ScaryJitter::Shake() {
    Displace(m_Range, [this](int) {
        // The slice of the sphere at this depth sets how far the letter goes: depth 0.6 and radius
        // 4 give 4 * 0.8 = 3.2.
        const float depth = m_Random.Range(-1.0f, 1.0f);
        return Displacement{Rotated({radius * std::sqrt(1 - depth * depth), 0}, m_Random.Range(0.0f, 360.0f))};
    });
}

Routine NewWaveJitter::Tremble() {
    constexpr float kShift = 0.25f, kTilt = 5, kStepSeconds = 0.1f, kIdleSeconds = 0.2f;
    const auto tremor = [this](int) {
        const Vec2 shift{m_Random.Range(-kShift, kShift), m_Random.Range(-kShift, kShift)};
        return Displacement{shift * CurveScale, m_Random.Range(-kTilt, kTilt) * AngleMultiplier};
    };
    while (true) {
        // A word that is missing gives an empty range: nothing moves, and the next search comes
        // after the longer wait.
        const IntFromTo range = JitterUtils::GetCertainStringRangeInText(TextToJit, Label().text);
        Displace(range, tremor);
        co_await Seconds{range.Length() > 0 ? kStepSeconds : kIdleSeconds};
    }
}

} // namespace qb
