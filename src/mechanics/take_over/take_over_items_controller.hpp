#pragma once

#include "board/field/field_roles.hpp"
#include "board/input/selection_controller.hpp"
#include "board/merge/merge_roles.hpp"
#include "framework/util/priority.hpp"
#include "mechanics/take_over/take_over_box.hpp"

namespace qb {

/// A merged building goes on with the recipe of the parent that had been fed more, the dragged one on a tie. If
/// neither had been fed, it keeps its own.
class TakeOverMerger final : public ITakeOverMerger {
public:
    void Merge(const Ref<GameItem>& from, const Ref<GameItem>& to, const Ref<GameItem>& created) override;
};

/// Gives buildings their recipes, feeds them what is dropped on them, and marks what they want on the board.
class TakeOverItemsController : public Controller<TakeOverItemsController>,
                                public ICreateItemListener,
                                public IRecipeFeeder,
                                public IClickInteractionController {
public:
    void Init() override;
    void AtItemCreated(Ref<GameItem> item) override;
    int Priority() const override { return Priority::High; }

    bool CanToTakeOverMerge(const Ref<GameItem>& dragged, const Ref<GameItem>& target) override;
    bool TryAddRecipeInTakeOverItem(const Ref<GameItem>& building, const Ref<GameItem>& ingredient) override;
    ITakeOverMerger& Merger() override { return m_Merger; }

    /// Taps come here under the module that a waiting building still allows, so this controller must follow those of
    /// producers and collectables in the scene.
    GIModuleType ModuleType() const override { return GIModuleType::Sell; }
    ClickResult Interact(Ref<GameItem> item) override;

private:
    struct Mark {
        Ref<GameItem> item;
        TypeTask colour;
    };

    /// Marks every free item that a free building wants, and lights the frames of those buildings.
    void ValidateFieldTasksMark();

    /// Read when the first building appears.
    std::shared_ptr<const TakeOverRecipeConfig> m_Recipes;
    TakeOverMerger m_Merger;
    /// The marks that this controller has set; orders have their own.
    std::vector<Mark> m_Marks;

    DESCRIBE(TakeOverItemsController, ())
};

} // namespace qb
