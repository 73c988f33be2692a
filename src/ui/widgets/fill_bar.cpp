/*
 * Shows a value against its maximum by rewriting the label and moving the bar's right anchor.
 */
#include "ui/widgets/fill_bar.hpp"

namespace qb {

REGISTER(FillBar);

void FillBar::UpdateIndicator(float currentValue, float maxValue) {
    m_Indicator->text = fmt::format("{}/{}", ToInt(currentValue), ToInt(maxValue));
    // 7 of 10 gives 0.7 and 12 of 10 gives 1; the check keeps out a division by zero.
    const float fill = maxValue > 0 ? Clamp01(currentValue / maxValue) : 0;
    m_Bar->SetAnchors(m_Bar->AnchorMin(), {fill, m_Bar->AnchorMax().y});
}

} // namespace qb
