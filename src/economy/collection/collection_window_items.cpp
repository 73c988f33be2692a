/*
 * Fills the cards of the collection window and spaces the produced ones. Each card remembers the
 * key it was last filled with and sends it out on a tap, so the one subscription made in Awake
 * serves it through every reuse.
 */
#include "economy/collection/collection_window_items.hpp"

#include "board/field/icon_provider.hpp"
#include "board/model/module_datas.hpp"
#include "content/localization/localization.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/layout.hpp"

namespace qb {

REGISTER(CollectionWindowItem);
REGISTER(ContainerWindowItem);
REGISTER(ContainerWindowGrid);

void CollectionWindowItem::SetCItem(const CollectionData::CItem& node, bool showAll) {
    const bool isOpened = node.opened || showAll;
    m_Key = node.key;
    // An undiscovered level shakes its head at a tap.
    m_Button->interactable = isOpened;
    // `showAll` affects only the look and the tap here; the record's opened flag is not touched.
    icon->sprite = isOpened ? IconProvider::GetGISprite(node.key) : nullptr;
    countLabel->text = std::to_string(node.key.id);
    SetOpened(isOpened);
}

void CollectionWindowItem::SetOpened(bool isOpened) {
    icon->SetActive(isOpened);
    lockedIcon->SetActive(!isOpened);
    countLabel->color = counterColors.GetColor(isOpened);
}

void CollectionWindowItem::Awake() {
    m_Button->OnClick.Subscribe(this, [this] { OnClick(m_Key); });
}

void CollectionWindowItem::SetArrow(bool isShown, bool isActive) {
    arrow->SetActive(isShown);
    arrow->sprite = isActive ? activeArrow : passiveArrow;
}

void ContainerWindowItem::SetItem(const GIData& data, bool clock) {
    const auto lock = data.GetModule<ModuleDatas::Locked>();
    // A lock whose strength has come down to 0 counts as open.
    const bool isLocked = lock && lock->strength > 0;
    m_Key = data.key;
    nameLabel->text = m_Key.LocalizedName();
    // The no-break space keeps the word and its number on one line.
    levelLabel->text = fmt::format("{}\u00a0{}", Localize("Level"), m_Key.id);
    icon->sprite = IconProvider::GetGISprite(m_Key);
    // Null has to be set too, or a reused card would keep the locked look of its former item.
    icon->material = isLocked ? Resources().Load<Material>("Materials/LockedMat") : nullptr;
    lockedIcon->SetActive(isLocked);
    clockImage->SetActive(clock);
}

void ContainerWindowItem::Awake() {
    m_Button->OnClick.Subscribe(this, [this] { OnClick(m_Key); });
}

void ContainerWindowGrid::SetSizeByItemsCount(int count) {
    // The threshold itself still counts as few: at 4, four items take the small state and five the
    // big one.
    const State& state = count > smallTreshold ? bigState : smallState;
    target->padding.left = target->padding.right = state.padding;
    target->spacing.x = state.spacing;
    MarkLayoutForRebuild();
}

} // namespace qb
