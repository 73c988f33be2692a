#pragma once

#include "engine/ui/button.hpp"
#include "mechanics/tesla/tesla_box.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Offers to keep a spent Tesla going for an advertisement. Closing it in any way declines.
class AdsContinueBooster : public PopupWindow {
public:
    /// The window stays until Settle is called, for the advertisement may fail.
    Event<Ref<GIBox::Tesla>> OnAgreeClick;
    /// Once for an offer.
    Event<Ref<GIBox::Tesla>> OnClose;

    AdsContinueBooster& SetWindow(const Ref<GIBox::Tesla>& box);
    /// The offer was taken: the window goes as soon as it can, and declines nothing.
    void Settle() { m_Box = nullptr; }
    bool HasOffer() const { return static_cast<bool>(m_Box); }

private:
    void Awake() override;
    void Update() override;
    void AtAgreeClick();
    void AtBecomeHide() override;
    bool IsValidateShowWindow() override { return HasOffer(); }

    Ref<Button> close;
    Ref<Button> agree;
    Ref<Image> icon;
    Ref<Text> m_Title;
    Ref<GIBox::Tesla> m_Box;

    DESCRIBE(AdsContinueBooster, (PopupWindow), close, agree, icon, m_Title)
};

} // namespace qb
