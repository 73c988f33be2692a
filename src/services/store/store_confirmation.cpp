/*
 * Shows a listing and reports the player's choice through OnAnswered. Both buttons and the back
 * key lead to Answer, which accepts the first choice and takes the window down.
 */
#include "services/store/store_confirmation.hpp"

#include "engine/input/input.hpp"
#include "framework/startup/mini_game_master.hpp"

namespace qb {

REGISTER(StoreConfirmation);

void StoreConfirmation::Awake() {
    MiniGameMaster::LendBackKey(this);
    buyButton->OnClick.Subscribe(this, [this] { Answer(true); });
    cancelButton->OnClick.Subscribe(this, [this] { Answer(false); });
}

void StoreConfirmation::Set(std::shared_ptr<Sprite> sprite, std::string_view amountText, std::string_view priceText) {
    icon->sprite = std::move(sprite);
    // A listing without a sprite shows no image at all.
    icon->SetActive(static_cast<bool>(icon->sprite));
    amount->text = amountText;
    price->text = priceText;
}

void StoreConfirmation::Update() {
    if (Input::WasPressed(Key::Back)) Answer(false);
}

void StoreConfirmation::Answer(bool bought) {
    // Two inputs can arrive before the node is gone, such as Buy and the back key in one frame.
    // Only the first counts, so OnAnswered fires once.
    if (m_IsAnswered) return;
    m_IsAnswered = true;
    SetActive(false);
    GetNode().Destroy();
    OnAnswered(bought);
}

} // namespace qb
