#include "framework/util/input_ex.hpp"

#include "engine/ui/scroll_rect.hpp"

namespace qb {

ItemToScrollLinker::ItemToScrollLinker(Ref<ScrollRect> scroll, const std::vector<Ref<IUIDraggable>>& items)
    : m_Scroll(std::move(scroll)) {
    for (const auto& item : items) Add(item);
}

void ItemToScrollLinker::Add(const Ref<IUIDraggable>& item) {
    m_Items.push_back(item);
    item->DragDropAction.Subscribe(m_Scroll, [scroll = m_Scroll](const PointerEvent& event, DragDropState state) {
        ItemToScrollLinker(scroll).SendDragActionToSCroll(event, state);
    });
}

void ItemToScrollLinker::SendDragActionToSCroll(const PointerEvent& event, DragDropState state) const {
    switch (state) {
        case DragDropState::PotentionalDrag: return m_Scroll->OnPotentialDrag(event);
        case DragDropState::BeginDrag: return m_Scroll->OnBeginDrag(event);
        case DragDropState::Drag: return m_Scroll->OnDrag(event);
        case DragDropState::EndDrag: return m_Scroll->OnEndDrag(event);
    }
}

} // namespace qb
