#include "engine/ui/pointer_events.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"

namespace engine {
namespace {

/// How far a finger may slip, in canvas units, and still be tapping.
constexpr float kDragThreshold = 14;

bool Takes(const IPointerClickHandler& handler) { return handler.TakesClicks(); }
bool Takes(const IPointerPressHandler& handler) { return handler.TakesPresses(); }
bool Takes(const IDragHandler& handler) { return handler.TakesDrags(); }
bool Takes(const IPointerHoverHandler&) { return true; }
bool Takes(const IWheelHandler&) { return true; }

/// The component in this role, if it plays it now.
template <class Role>
Role* AsHandler(Component* component) {
    Role* handler = dynamic_cast<Role*>(component);
    return handler && component->IsActiveAndEnabled() && Takes(*handler) ? handler : nullptr;
}

template <class Role>
Ref<Node> NearestWith(Ref<Node> node) {
    const auto isHandler = [](const auto& component) { return AsHandler<Role>(component.get()) != nullptr; };
    while (node && std::ranges::none_of(node->OwnedComponents(), isHandler)) node = node->Parent();
    return node;
}

template <class Role, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Role::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
        if (Role* handler = AsHandler<Role>(component.Get())) RunIsolated([&] { (handler->*method)(argument); });
    }
}

Ref<Node> NodeAt(Vec2 screenPoint) {
    const Ref<Graphic> graphic = GraphicAt(screenPoint);
    return graphic ? &graphic->GetNode() : nullptr;
}

/// Turns the polled pointer into events.
class Dispatcher {
public:
    void Step() {
        m_Event.delta = Input::PointerPosition() - m_Event.position;
        m_Event.position = Input::PointerPosition();
        if (IsIdle()) return;

        m_Event.hit = NodeAt(m_Event.position);
        Hover();
        if (Input::WasPointerPressed()) {
            Press();
        } else if (m_Event.delta != Vec2{}) {
            Move();
        }
        if (Input::WasPointerReleased()) Release();
        if (Input::WheelDelta() != 0) {
            Send(NearestWith<IWheelHandler>(m_Event.hit), &IWheelHandler::OnWheel, Input::WheelDelta());
        }
    }

private:
    /// Spares the hit test, which walks the whole interface.
    bool IsIdle() const {
        return m_Event.delta == Vec2{} && !Input::IsPointerHeld() && !Input::WasPointerReleased() &&
               Input::WheelDelta() == 0 && m_Hovered.empty();
    }

    void Hover() {
        for (std::size_t i = m_Hovered.size(); i-- > 0;) {
            const Ref<Node> node = m_Hovered[i];
            if (node && m_Event.hit && (m_Event.hit == node || m_Event.hit->IsInside(*node))) continue;
            m_Hovered.erase(m_Hovered.begin() + static_cast<std::ptrdiff_t>(i));
            Send(node, &IPointerHoverHandler::OnPointerExit, m_Event);
        }
        for (Ref<Node> node = m_Event.hit; (node = NearestWith<IPointerHoverHandler>(node)); node = node->Parent()) {
            if (std::ranges::count(m_Hovered, node) > 0) continue;
            m_Hovered.push_back(node);
            Send(node, &IPointerHoverHandler::OnPointerEnter, m_Event);
        }
    }

    void Press() {
        EndPress();
        EndDrag();
        m_Event.pressPosition = m_Event.position;
        m_Pressed = NearestWith<IPointerPressHandler>(m_Event.hit);
        m_Clicked = NearestWith<IPointerClickHandler>(m_Event.hit);
        m_ClickedRect = m_Clicked ? m_Clicked->WorldRect() : Rect{};
        m_Dragged = NearestWith<IDragHandler>(m_Event.hit);
        Send(m_Pressed, &IPointerPressHandler::OnPointerDown, m_Event);
        Send(m_Dragged, &IDragHandler::OnPotentialDrag, m_Event);
    }

    static float DragThreshold() { return kDragThreshold * Screen::Size().y / Canvas::kHeight; }

    void Move() {
        if (!m_Dragged) return;
        if (!m_IsDragging && glm::distance(m_Event.position, m_Event.pressPosition) > DragThreshold()) BeginDrag();
        if (m_IsDragging) Send(m_Dragged, &IDragHandler::OnDrag, m_Event);
    }

    void BeginDrag() {
        m_IsDragging = true;
        if (m_Clicked != m_Dragged) m_Clicked = nullptr;
        if (m_Pressed != m_Dragged) EndPress();
        // The first step carries the slip that was still a tap, so that the steps add up to the whole movement.
        m_Event.delta = m_Event.position - m_Event.pressPosition;
        Send(m_Dragged, &IDragHandler::OnBeginDrag, m_Event);
    }

    void Release() {
        // A button is back at its full size before the click is tested, or a tap on its rim would miss it.
        EndPress();
        const Ref<Node> clicked = std::exchange(m_Clicked, nullptr);
        if (clicked && (clicked == ClickTargetAt(m_Event.position) || HasSlidAway(*clicked))) {
            Send(clicked, &IPointerClickHandler::OnPointerClick, m_Event);
        }
        EndDrag();
    }

    /// A finger that kept still while the node moved from under it, as a button does in a window that is still
    /// growing, tapped the node all the same. What comes to cover a node that stays where it is takes the tap.
    bool HasSlidAway(const Node& clicked) const {
        constexpr float kUnmoved = 0.5f;
        const Rect now = clicked.WorldRect();
        const bool hasMoved = glm::distance(now.min, m_ClickedRect.min) > kUnmoved ||
                              glm::distance(now.max, m_ClickedRect.max) > kUnmoved;
        return hasMoved && glm::distance(m_Event.position, m_Event.pressPosition) <= DragThreshold();
    }

    void EndPress() { Send(std::exchange(m_Pressed, nullptr), &IPointerPressHandler::OnPointerUp, m_Event); }

    void EndDrag() {
        const Ref<Node> dragged = std::exchange(m_Dragged, nullptr);
        if (std::exchange(m_IsDragging, false)) Send(dragged, &IDragHandler::OnEndDrag, m_Event);
    }

    PointerEvent m_Event;
    /// The nodes that were told of an entry and not yet of the exit.
    std::vector<Ref<Node>> m_Hovered;
    /// Who takes each part of the present gesture.
    Ref<Node> m_Pressed, m_Clicked, m_Dragged;
    /// Where the clicked node was at the press.
    Rect m_ClickedRect;
    bool m_IsDragging = false;
};

RunState<Dispatcher> g_Dispatcher;

const FrameHook kPointerHook(FramePhase::Input, [] {
    Input::Poll();
    g_Dispatcher->Step();
});

} // namespace

bool IsPointerOverInterface() { return static_cast<bool>(GraphicAt(Input::PointerPosition())); }

Ref<Node> ClickTargetAt(Vec2 screenPoint) { return NearestWith<IPointerClickHandler>(NodeAt(screenPoint)); }

} // namespace engine
