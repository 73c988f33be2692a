#pragma once

#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// A progress bar with a "7/10" label. The template is "Ui/FillBar".
class FillBar : public Component {
public:
    /// Without a maximum the bar is empty.
    void UpdateIndicator(float currentValue, float maxValue);

private:
    Ref<Node> m_Bar;
    Ref<Text> m_Indicator;

    DESCRIBE(FillBar, (Component), m_Bar, m_Indicator)
};

} // namespace qb
