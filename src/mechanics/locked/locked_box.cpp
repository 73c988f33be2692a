/*
 * Builds and removes the two covers of a locked item, and tells other modules what stays possible
 * beneath them. Attaching adds the web and then, if the data still has a crate, the crate, which
 * hides both web and icon. From there the states run one way: RemoveMergeLocker breaks the crate
 * and reveals the web, and RemoveMoveLocker shrinks the web and takes the module off. The filters
 * follow the flag in the item's data, not the covers.
 */
#include "mechanics/locked/locked_box.hpp"

#include "board/effects/destruction_tween_builder.hpp"
#include "board/field/game_item.hpp"
#include "board/field/gi_ghost.hpp"
#include "board/field/icon_provider.hpp"
#include "engine/render/material.hpp"
#include "ui/tweens/tween_helper.hpp"
#include "ui/widgets/resolution_adapter.hpp"

namespace qb::GIBox {
namespace {

using TweenHelper::TweenDoScale;

constexpr int kCrateSkins = 3;
constexpr float kRevealTime = 0.6f;
constexpr float kClearTime = 0.3f;

float GetWebSize() {
    const ResolutionType shape = ResolutionAdapterMaster::Resolution();
    return shape == ResolutionType::Wide ? 0.86f : shape == ResolutionType::Old ? 0.83f : 1.05f;
}

Ref<SpriteRenderer> AddCover(GameItem& item, std::string_view templatePath) {
    const auto cover = Instantiate<SpriteRenderer>(templatePath, item.GetNode());
    item.AddChild(cover->GetNode());
    return cover;
}

} // namespace

std::shared_ptr<Sprite> Locked::CratePicture() const {
    return IconProvider::GetSprite(fmt::format("Images/LockBox{}", Data().randomSkin));
}

ModuleFilter Locked::InteractionsFilter() const {
    return IsCrated() ? ModuleFilter::Full() : ModuleFilter{FilterType::White, {GIModuleType::Merge}};
}

ModuleFilter Locked::ActionsFilter() const {
    return IsCrated() ? ModuleFilter::Full()
                      : ModuleFilter{FilterType::White, {GIModuleType::Locked, GIModuleType::Ads}};
}

void Locked::AtAttach() {
    Parent()->SetClocksAlpha(0);
    AddMoveLocker();
    // The web has to exist by now, because AddMergeLocker hides it through ShowItem.
    if (IsCrated()) AddMergeLocker();
}

void Locked::AddMoveLocker() {
    m_MoveLocker = AddCover(*Parent(), "Board/Web");
    m_MoveLocker->GetNode().SetLocalScale(GetWebSize());
    Parent()->SetOverrideMaterial(Resources().Load<Material>("Materials/LockedMat"));
}

void Locked::AddMergeLocker() {
    // Zero means that no skin is picked yet. The pick is kept in the data, so the same data gives
    // the same crate again: skin 2 loads Images/LockBox2.
    if (Data().randomSkin == 0) Data().randomSkin = Random::Range(1, kCrateSkins + 1);
    m_MergeLocker = AddCover(*Parent(), "Board/LockBox");
    m_MergeLocker->sprite = CratePicture();
    ShowItem(false);
}

void Locked::ShowItem(bool isShown) const {
    m_MoveLocker->SetActive(isShown);
    Parent()->IconRenderer()->SetEnabled(isShown);
}

void Locked::RemoveMergeLocker(DestructionTweenBuilder& destruction) {
    const Ref<GameItem> item = Parent();
    // The ghost copies the crate's picture, size and order before the crate is destroyed, so the
    // breaking plays apart from the item that appears underneath.
    const Ref<GIGhost> ghost = GIGhost::CreateGhost(item);
    ghost->IconRenderer()->sprite = m_MergeLocker->sprite;
    ghost->IconRenderer()->size = m_MergeLocker->size;
    ghost->IconRenderer()->sortingOrder = m_MergeLocker->sortingOrder + 1;
    ghost->Animate(destruction.BuildTween(ghost));
    m_MergeLocker->GetNode().Destroy();

    ShowItem(true);
    item->GetNode().SetLocalScale(0);
    item->AppendOuterTween(TweenDoScale(item->GetNode(), 1.0f, kRevealTime).SetEase(Ease::InOutSine));

    // The flag changes before the two events, as a listener that asks the filters again gets its
    // answer from IsCrated.
    Data().blocksWisible = false;
    OnBlockInteractionChange();
    OnBlockActionChange();
}

void Locked::RemoveMoveLocker() {
    const Ref<GameItem> item = Parent();
    const Ref<Node> web = m_MoveLocker->GetNode();
    // The web is destroyed when the tween is killed, not when it completes, so a tween cut short
    // does not leave it behind.
    item->AppendOuterTween(TweenDoScale(web, 0.0f, kClearTime).OnKill({web, &Node::Destroy}));
    item->SetDefaultMaterial();
    item->SetClocksAlpha(1);
    item->RemoveModule(GIModuleType::Locked);
}

} // namespace qb::GIBox
