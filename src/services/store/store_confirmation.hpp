#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// Covers the screen while the local store asks whether to buy: the listing, a note that nothing is charged, Buy and
/// Cancel. The back key cancels. It removes itself.
class StoreConfirmation : public Component {
public:
    /// With whether the player bought.
    Event<bool> OnAnswered;

    void Set(std::shared_ptr<Sprite> icon, std::string_view amount, std::string_view price);

private:
    void Awake() override;
    void Update() override;
    void Answer(bool bought);

    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Text> price;
    Ref<Button> buyButton;
    Ref<Button> cancelButton;
    bool m_IsAnswered = false;

    DESCRIBE(StoreConfirmation, (), icon, amount, price, buyButton, cancelButton)
};

} // namespace qb
