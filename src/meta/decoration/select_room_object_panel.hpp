#pragma once

#include "framework/injection/markers.hpp"
#include "meta/decoration/room_object.hpp"
#include "meta/decoration/select_room_object_item.hpp"
#include "ui/windows/window.hpp"

namespace qb {

class ConfirmationWindow;
class HardCurrencyController;
class HolidayTasksBox;
class IButtonConfigureService;
class InterstitialController;

/// The look chooser, which slides up from the bottom of the room. A tap previews a look and accepting saves it; rubbish
/// is simply cleared. In a holiday's room the second and the third look are each paid for once.
class SelectRoomObjectPanel : public Component, public IShowCompletableUI, public IHideCompletableUI {
public:
    void Init();

    Tween DoShow();
    Tween DoHide();
    bool FullVisible() const override { return m_IsFullVisible; }

    /// In holiday play, before SetTargetObject: the order that holds the object's price and what has been paid.
    void SetHolidayTasksBox(std::shared_ptr<HolidayTasksBox> box) { m_HolidayTasksBox = std::move(box); }
    /// The callback runs after OnAccept.
    void SetTargetObject(const Ref<RoomObject>& targetObject, Callback<> acceptCallback);
    Ref<RoomObject> TargetObject() const { return m_TargetObject; }

    // An opening ends in one of the first two, once.
    Event<RoomObjectSkin> OnAccept;
    Event<> OnCancel;
    Event<> OnClose;

private:
    Tween Slide(Vec2 from, Vec2 to);
    Vec2 HiddenAnchor() const { return startAnchor - Vec2{0, GetNode().Size().y}; }

    Ref<SelectRoomObjectItem> InitialItem() const;
    void AtItemClick(const Ref<SelectRoomObjectItem>& sender);
    void AtAccept();
    void AtCancel();
    void TakeLook();

    // Paying for the selected look of a holiday's object.
    const HolidayTasksBox& HolidayTask() const;
    int Price() const;
    bool& WasInstalled() const;
    bool ValidateInstalle() const;
    void BuyInstalleObject();
    void BuyForAds();
    void BuyForCrystals();
    void TryGetCurrentRoomObject();
    void GetCurrentRoomObject();

    Ref<Node> trashState;
    Ref<Image> trashIcon;
    Ref<Node> normalState;
    std::vector<Ref<SelectRoomObjectItem>> items;
    Ref<ConfirmationWindow> confirmationWindow;
    Ref<Button> acceptBtn;
    Ref<Button> cancelBtn;
    /// Behind the panel, over the whole screen.
    Ref<Button> m_CancelArea;
    std::shared_ptr<Sprite> activeBack, passiveBack;
    std::shared_ptr<Sprite> adsSprite, hardSprite;
    /// A festive trim.
    Ref<Node> topPanel;
    /// Where it stands when shown.
    Vec2 startAnchor{};
    float showTime = 0.3f;
    Inject<IButtonConfigureService> m_ButtonConfigureService;
    Inject<HardCurrencyController> m_HardCurrencyController;
    Inject<InterstitialController> m_InterstitialController;

    Ref<RoomObject> m_TargetObject;
    /// The look to go back to on cancelling.
    RoomObjectSkin m_CachedSkin = RoomObjectSkin::Default;
    Ref<SelectRoomObjectItem> m_ActiveItem;
    Callback<> m_AcceptCallback;
    std::shared_ptr<HolidayTasksBox> m_HolidayTasksBox;
    Tween m_ShowTween;
    bool m_IsFullVisible = false;
    /// Off from the player's answer on, though the buttons are still there while the panel slides out.
    bool m_IsChoosing = false;

    DESCRIBE(SelectRoomObjectPanel, (Component), trashState, trashIcon, normalState, items, confirmationWindow,
             acceptBtn, cancelBtn, m_CancelArea, activeBack, passiveBack, adsSprite, hardSprite, topPanel, startAnchor,
             showTime, m_ButtonConfigureService, m_HardCurrencyController, m_InterstitialController)
};

} // namespace qb
