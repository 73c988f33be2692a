#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

// The roles of controllers that receive the pointer, in scene order. Positions are in the world.

/// A press and release without a drag.
class IClickController {
public:
    virtual void AtClick(Vec2 position, Vec2 downPosition) = 0;

protected:
    ~IClickController() = default;
};

/// Every press and release.
class IPointerController {
public:
    virtual void AtMouseDown(Vec2 position) = 0;
    virtual void AtMouseUp(Vec2 position) = 0;

protected:
    ~IPointerController() = default;
};

class IDragController {
public:
    /// `initDragPosition` is where the press was.
    virtual void AtStartDrag(Vec2 position, Vec2 initDragPosition) = 0;
    virtual void AtDrag(Vec2 /*position*/, Vec2 /*delta*/) {}
    virtual void AtEndDrag(Vec2 /*position*/) {}

protected:
    ~IDragController() = default;
};

/// Polls the pointer in every frame and turns it into clicks and drags; a release is one or the other, never both.
/// It takes no notice of the interface: receivers ask the scene's input blockers.
class InputController : public Controller<InputController>, public IMasterController {
public:
    /// While blocked nothing is delivered, not even the end of a drag.
    void SetBlockedByTutorial(bool blocked) { m_IsBlocked = blocked; }

    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;

private:
    void Update() override;

    bool IsDragInited(Vec2 position) const;
    void AtMouseDown(Vec2 position);
    void AtMouseUp(Vec2 position);
    void AtDragInited(Vec2 position);
    void AtDrag(Vec2 position);

    /// The square of the distance that a press must travel to become a drag.
    float initDragDistance = 0.1f;

    std::vector<Ref<IClickController>> m_ClickListeners;
    std::vector<Ref<IPointerController>> m_PointerListeners;
    std::vector<Ref<IDragController>> m_DragListeners;
    Vec2 m_MouseDownPosition;
    Vec2 m_PrevPosition;
    bool m_IsMouseDown = false;
    bool m_IsDragging = false;
    bool m_IsBlocked = false;

    DESCRIBE(InputController, (Component), initDragDistance)
};

} // namespace qb
