#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The badge on a listing that says its purchase also advances another feature. Setters return the view.
class Indicator : public Component {
public:
    /// Replaces every listener of the badge's button.
    Indicator& SetCallback(Callback<> action);
    Indicator& SetIndicatorSprite(std::shared_ptr<Sprite> sprite);
    Indicator& SetActive();
    Indicator& SetDiactive();

private:
    Ref<Button> m_ButtonIndicator;
    Ref<Image> m_ImageIndicator;

    DESCRIBE(Indicator, (Component), m_ButtonIndicator, m_ImageIndicator)
};

} // namespace qb
