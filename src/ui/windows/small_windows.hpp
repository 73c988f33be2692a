#pragma once

#include "engine/ui/button.hpp"
#include "ui/windows/window.hpp"

namespace qb {

enum class RoomObjectSkin;

/// Asks whether to buy a room object's look.
class ConfirmationWindow : public Window {
public:
    /// Binds the buttons; the owner calls it once.
    void Init();
    ConfirmationWindow& SetWindow(int price, RoomObjectSkin state);

    int Price() const { return m_Price; }
    RoomObjectSkin State() const { return m_State; }

    /// Raised at most once for a showing, when the window has begun to close.
    Event<> OnConfirmClick;

private:
    void AtYesClick();

    Ref<Text> priceText;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    RoomObjectSkin m_State{};
    int m_Price = 0;

    DESCRIBE(ConfirmationWindow, (Window), priceText, yesButton, noButton)
};

/// A message and a button.
class DefaultWindowWithText : public Window {
public:
    /// The caller then shows the window.
    void Init(std::string message);

private:
    void Awake() override { m_OkButton->OnClick.Subscribe(this, &Window::Hide); }

    Ref<Text> m_Message;
    Ref<Button> m_OkButton;

    DESCRIBE(DefaultWindowWithText, (Window), m_Message, m_OkButton)
};

} // namespace qb
