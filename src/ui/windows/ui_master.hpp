#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/windows/interface_hider.hpp"

namespace qb {

/// Links to a scene's heads-up elements, for features that point at or copy them.
class UIContainer : public Component {
    DESCRIBE(UIContainer, (Component))
};

/// The room scene's. Each feature's scene file links its own element; one that the game lacks stays empty.
class UIContainerMeta : public UIContainer {
public:
    /// Leads to the board.
    Ref<Button> coreButton;
    Ref<Button> eventButton;
    Ref<Button> settingsButton;
    Ref<Button> roomsButton;
    Ref<Button> supportButton;
    Ref<Button> smartInappButton;
    Ref<Node> currencyLine;

    DESCRIBE(UIContainerMeta, (UIContainer), coreButton, eventButton, settingsButton, roomsButton, supportButton,
             smartInappButton, currencyLine)
};

/// The hub of a play scene's interface.
class UIMaster : public Controller<UIMaster> {
public:
    static Ref<Canvas> GeneralUiCanvas() { return Instance()->generalUiCanvas; }
    /// Over everything: the parent for flying and highlighted copies.
    static Ref<Canvas> OverlayUiCanvas() { return Instance()->overlayUiCanvas; }
    static Ref<Camera> MainCamera() { return Instance()->mainCamera; }
    static Ref<qb::InterfaceHider> InterfaceHider() { return Instance()->interfaceHider; }
    /// Empty when the scene's container is of another class.
    template <class T>
    static Ref<T> GetUIContainer() {
        return Instance()->uiContainer.As<T>();
    }

    /// At the end of the frame, switches off what must disappear as soon as the scene is being left.
    Routine HideObjects();

private:
    Ref<Canvas> generalUiCanvas;
    Ref<Canvas> overlayUiCanvas;
    Ref<Camera> mainCamera;
    Ref<qb::InterfaceHider> interfaceHider;
    Ref<UIContainer> uiContainer;
    std::vector<Ref<Node>> objectsToHide;

    DESCRIBE(UIMaster, (Component), generalUiCanvas, overlayUiCanvas, mainCamera, interfaceHider, uiContainer,
             objectsToHide)
};

} // namespace qb
