/*
 * Holds one Tesla as the current offer and passes the player's answer on through events. The held
 * box is the whole state: while it is set the offer is open, and once it is cleared Update hides
 * the window.
 */
#include "mechanics/tesla/ads_continue_booster.hpp"

#include "board/field/game_item.hpp"
#include "board/field/icon_provider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace qb {

REGISTER(AdsContinueBooster);

AdsContinueBooster& AdsContinueBooster::SetWindow(const Ref<GIBox::Tesla>& box) {
    m_Box = box;
    icon->sprite = IconProvider::GetGISprite(box->Parent()->Key());
    m_Title->text = box->Parent()->Key().LocalizedName();
    return *this;
}

void AdsContinueBooster::Awake() {
    close->OnClick.Subscribe(this, &Window::Hide);
    agree->OnClick.Subscribe(this, &AdsContinueBooster::AtAgreeClick);
}

void AdsContinueBooster::AtAgreeClick() {
    if (HasOffer()) OnAgreeClick(m_Box);
}

void AdsContinueBooster::Update() {
    if (!HasOffer() && FullVisible()) Hide();
}

void AdsContinueBooster::AtBecomeHide() {
    PopupWindow::AtBecomeHide();
    // The offer is emptied before OnClose runs, so a listener finds none open and hiding again
    // cannot decline it twice.
    if (const auto declined = std::exchange(m_Box, nullptr)) OnClose(declined);
}

} // namespace qb
