#pragma once

#include "framework/util/smart_pool.hpp"
#include "mechanics/actions/module_action_operator.hpp"
#include "mechanics/info_panel/panel_lines.hpp"

namespace qb {

/// The panel under the board: the selected item's name and description or recipe, and up to three of its actions.
/// Right after a sale it offers to undo that instead. It follows its item's timers, and empties when the item goes.
class InfoPanel : public Component {
public:
    /// With the box whose button was pressed.
    Event<std::shared_ptr<GIBox::Base>> OnAction;
    Event<> OnUnsell;

    /// An empty item, or one that has been removed, gives the empty panel.
    void SetItem(Ref<GameItem> item);
    void SetDefault();
    /// Shows the item that was sold, and the undo button.
    void SetUnsellState(const GameItem& sold);
    const Ref<GameItem>& SelectedItem() const { return m_SelectedItem; }

private:
    void Awake() override;
    void LateUpdate() override;

    void Clear();
    void SetRecipe(const IRecipeHolder& building);
    void ShowActions(const GameItem& item);
    Ref<ModuleActionOperator> OperatorFor(GIModuleType type) const;

    void AtBlockAction(const Ref<ModuleActionOperator>& sender);
    void AtInfoClick() const;
    void RequestRefresh() { m_NeedsRefresh = true; }

    Ref<Node> normalState, unsellState;
    Ref<Image> icon, placeholderIcon, soldIcon;
    Ref<Text> nameLabel, descriptionLabel, soldNameLabel;
    Ref<Button> infoButton, unsellButton;
    Ref<RewindInfoPanelLine> rewindLine;
    /// The recipe's entries are made from the template, under the line that stands in for the description.
    Ref<RecipeItem> m_Prefab;
    Ref<Node> m_LineRecipe;

    /// All that lie under the panel; each feature adds its own to the scene.
    std::vector<Ref<ModuleActionOperator>> m_Operators;
    SmartPool<RecipeItem> m_SmartPool;
    Ref<GameItem> m_SelectedItem;
    bool m_NeedsRefresh = false;

    DESCRIBE(InfoPanel, (), normalState, unsellState, icon, placeholderIcon, soldIcon, nameLabel, descriptionLabel,
             soldNameLabel, infoButton, unsellButton, rewindLine, m_Prefab, m_LineRecipe)
};

} // namespace qb
