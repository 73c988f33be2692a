/*
 * Takes at most one step in each unblocked frame: a release, a press, a drag move or the start of
 * a drag, tried in that order. A press stores its position, from which travel is measured and
 * which click and drag-start listeners receive later. The two flags carry the state from frame to
 * frame, and listeners are called directly, in the order that LinkControllers stored them.
 */
#include "board/input/input_controller.hpp"

#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"

namespace qb {

REGISTER(InputController, Stage{PhaseM2, 300}, Stage{PhaseC2, 450});

void InputController::LinkControllers(const std::vector<Ref<BaseController>>& controllers) {
    m_ClickListeners = WithRole<IClickController>(controllers);
    m_PointerListeners = WithRole<IPointerController>(controllers);
    m_DragListeners = WithRole<IDragController>(controllers);
}

void InputController::Update() {
    if (m_IsBlocked) return;
    const Vec2 position = Screen::ToWorld(Input::PointerPosition());
    if (Input::WasPointerReleased()) {
        AtMouseUp(position);
    } else if (Input::WasPointerPressed()) {
        AtMouseDown(position);
    } else if (m_IsMouseDown && m_IsDragging) {
        AtDrag(position);
    } else if (m_IsMouseDown && IsDragInited(position)) {
        AtDragInited(position);
    }
}

bool InputController::IsDragInited(Vec2 position) const {
    const Vec2 way = position - m_MouseDownPosition;
    // Squares are compared, which spares a root. With 0.1, a way of (0.3, 0) gives 0.09 and stays
    // a click, while (0.3, 0.2) gives 0.13 and becomes a drag.
    return glm::dot(way, way) > initDragDistance;
}

void InputController::AtMouseDown(Vec2 position) {
    m_IsMouseDown = true;
    m_MouseDownPosition = m_PrevPosition = position;
    for (const auto& listener : m_PointerListeners) listener->AtMouseDown(position);
}

void InputController::AtMouseUp(Vec2 position) {
    m_IsMouseDown = false;
    for (const auto& listener : m_PointerListeners) listener->AtMouseUp(position);
    // The flag is cleared before the listeners run, and it alone decides between click and end of
    // drag.
    if (std::exchange(m_IsDragging, false)) {
        for (const auto& listener : m_DragListeners) listener->AtEndDrag(position);
    } else {
        for (const auto& listener : m_ClickListeners) listener->AtClick(position, m_MouseDownPosition);
    }
}

void InputController::AtDragInited(Vec2 position) {
    m_IsDragging = true;
    for (const auto& listener : m_DragListeners) listener->AtStartDrag(position, m_MouseDownPosition);
}

void InputController::AtDrag(Vec2 position) {
    // The exchange yields the old position while storing the new one. AtDragInited leaves
    // m_PrevPosition alone, so the first delta is measured from the press and no travel is lost.
    const Vec2 delta = position - std::exchange(m_PrevPosition, position);
    for (const auto& listener : m_DragListeners) listener->AtDrag(position, delta);
}

} // namespace qb
