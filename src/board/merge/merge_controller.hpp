#pragma once

#include "board/field/field_roles.hpp"
#include "board/merge/merge_roles.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class DragManager;
class GIGhost;
class MergeCreateTweenBuilder;
class PulsationManager;
class PulsationTweenBuilder;
class ShineCircleCreator;

/// A rule of the tutorial that keeps items from being merged away.
struct BlockMergeNode {
    std::vector<GIKey> keysList;
    /// Is given the dragged item and the target of a merge that was refused.
    Callback<Ref<GameItem>, Ref<GameItem>> callback;
    /// Lets a merge through while a third such item is on the field.
    bool allowIfAtLeastOneLeft = true;
};

/// Decides what may merge, carries out ordinary merges, and keeps the hints that point the player to them.
class MergeController : public Controller<MergeController>, public IMasterController, public ICreateItemListener {
public:
    /// With the item that a merge has created.
    Event<Ref<GameItem>> OnMerge;

    // The rule.
    static bool IsMergable(const Ref<GameItem>& item);
    /// Equal items, an ingredient and its building, or a booster other than a rewind and its target.
    bool CanBeMerged(const Ref<GameItem>& target, const Ref<GameItem>& dragged) const;
    /// The first booster's controller that accepts this drop, if there is one.
    Ref<IBoosterController> FindBooster(const Ref<GameItem>& dragged, const Ref<GameItem>& target,
                                        bool includeRewind) const;

    /// Replaces two items with the next of their chain, or feeds one to a building. It does not ask CanBeMerged; a
    /// merge that cannot be done sends `from` back to its tile.
    void Merge(Ref<GameItem> from, Ref<GameItem> to);

    // For boosters that end like a merge.
    /// The ghosts shrink into the new item and are destroyed. The tween is killed if that item is removed meanwhile.
    Tween PlayCreation(const Ref<GIGhost>& dragged, const Ref<GIGhost>& placed, const Ref<GameItem>& created);
    static void PlayMergeSound(const GameItem& created);

    void AddBlockMergeNode(std::shared_ptr<BlockMergeNode> node) { m_BlockMergeNodes.push_back(std::move(node)); }
    void RemoveBlockMergeNode(const std::shared_ptr<BlockMergeNode>& node) { std::erase(m_BlockMergeNodes, node); }

    // What the hints must hear of from the mechanics.
    /// The joker's glow stays on its target until this.
    void HideJokerMergeEffect();
    void AtItemUnlocked();
    void AtChestBecomeOpening(const Ref<GameItem>& chest);
    /// The two items that are pulsing, or none.
    std::vector<Ref<GameItem>> HintedItems() const;

    void LinkControllers(const std::vector<Ref<BaseController>>& controllers) override;
    void Init() override;
    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override;

private:
    /// The rule that blocks this key now, or null.
    std::shared_ptr<BlockMergeNode> IsMergeBlockedByNode(const GIKey& key) const;
    bool TryFeed(const Ref<GameItem>& ingredient, const Ref<GameItem>& building);
    void Combine(const Ref<GameItem>& from, const Ref<GameItem>& to);
    void PassOnState(const Ref<GameItem>& from, const Ref<GameItem>& to, const Ref<GameItem>& created) const;
    void CreateBonus(const ModuleConfigs::Merge& config, Point around, Vec2 start) const;

    Ref<MergeCreateTweenBuilder> creationTweenBuilder;
    Ref<PulsationTweenBuilder> pulsationTweenBuilder;
    Ref<ShineCircleCreator> m_MergeEffectCreator;
    Ref<ShineCircleCreator> m_JokerMergeEffectCreator;
    /// The light on the tile where a dragged item would land.
    Ref<SpriteRenderer> dropTile;

    std::vector<Ref<IBoosterController>> m_Boosters;
    Ref<IRecipeFeeder> m_RecipeFeeder;
    Ref<IBubbleSource> m_BubbleSource;
    Ref<IMergeBonusGate> m_BonusGate;
    std::shared_ptr<DragManager> m_DragManager;
    std::shared_ptr<PulsationManager> m_PulsationManager;
    std::vector<std::shared_ptr<BlockMergeNode>> m_BlockMergeNodes;
    /// A merged producer that does not refill starts with the charges of both parents.
    bool m_SaveParentCount = false;

    DESCRIBE(MergeController, (Component), creationTweenBuilder, pulsationTweenBuilder, m_MergeEffectCreator,
             m_JokerMergeEffectCreator, dropTile)
};

} // namespace qb
