#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/event_trigger.hpp"
#include "framework/prelude.hpp"

namespace engine {
class ScrollRect;
}

namespace qb {

namespace ButtonExtention {

inline void AddClickCallback(const Ref<Button>& button, Callback<> callback) {
    button->OnClick.Subscribe(std::move(callback));
}
/// Replaces all the listeners that the button has.
inline void SetClickCallback(const Ref<Button>& button, Callback<> callback) {
    button->OnClick.Clear();
    AddClickCallback(button, std::move(callback));
}

} // namespace ButtonExtention

namespace EventTriggerExtention {

inline void AddCallback(const Ref<EventTrigger>& trigger, Callback<PointerEvent> callback, EventTriggerType type) {
    trigger->On(type).Subscribe(std::move(callback));
}
inline void AddClickCallback(const Ref<EventTrigger>& trigger, Callback<PointerEvent> callback) {
    AddCallback(trigger, std::move(callback), EventTriggerType::PointerClick);
}

} // namespace EventTriggerExtention

enum class DragDropState { PotentionalDrag, BeginDrag, Drag, EndDrag };

/// An element that takes drags and announces each of their steps.
class IUIDraggable : public IDragHandler {
public:
    Event<PointerEvent, DragDropState> DragDropAction;

    void OnPotentialDrag(const PointerEvent& event) override { DragDropAction(event, DragDropState::PotentionalDrag); }
    void OnBeginDrag(const PointerEvent& event) override { DragDropAction(event, DragDropState::BeginDrag); }
    void OnDrag(const PointerEvent& event) override { DragDropAction(event, DragDropState::Drag); }
    void OnEndDrag(const PointerEvent& event) override { DragDropAction(event, DragDropState::EndDrag); }
};

/// Lets a scroll view follow the drags that its elements take. The links last as long as the view.
class ItemToScrollLinker {
public:
    explicit ItemToScrollLinker(Ref<ScrollRect> scroll, const std::vector<Ref<IUIDraggable>>& items = {});

    void Add(const Ref<IUIDraggable>& item);

    const Ref<ScrollRect>& Scroll() const { return m_Scroll; }
    const std::vector<Ref<IUIDraggable>>& Items() const { return m_Items; }

private:
    Ref<ScrollRect> m_Scroll;
    std::vector<Ref<IUIDraggable>> m_Items;
};

} // namespace qb
