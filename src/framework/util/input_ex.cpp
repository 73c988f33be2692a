/*
 * Passes the drag steps announced by UI elements on to a scroll view, each state to its matching
 * handler.
 */
#include "framework/util/input_ex.hpp"

#include "engine/ui/scroll_rect.hpp"

namespace qb {
namespace {

void SendDragActionToSCroll(ScrollRect& scroll, const PointerEvent& event, DragDropState state) {
    switch (state) {
        case DragDropState::PotentionalDrag: return scroll.OnPotentialDrag(event);
        case DragDropState::BeginDrag: return scroll.OnBeginDrag(event);
        case DragDropState::Drag: return scroll.OnDrag(event);
        case DragDropState::EndDrag: return scroll.OnEndDrag(event);
    }
}

} // namespace

ItemToScrollLinker::ItemToScrollLinker(Ref<ScrollRect> scroll, const std::vector<Ref<IUIDraggable>>& items)
    : m_Scroll(std::move(scroll)) {
    // Add() subscribes with m_Scroll, so the view must be set before this loop.
    for (const auto& item : items) Add(item);
}

void ItemToScrollLinker::Add(const Ref<IUIDraggable>& item) {
    m_Items.push_back(item);
    // The handler captures the view and not this linker, so forwarding does not depend on the
    // linker staying alive.
    item->DragDropAction.Subscribe(m_Scroll, [scroll = m_Scroll](const PointerEvent& event, DragDropState state) {
        SendDragActionToSCroll(*scroll, event, state);
    });
}

} // namespace qb
