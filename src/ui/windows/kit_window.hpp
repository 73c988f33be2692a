#pragma once

#include "ui/widgets/container_blocks.hpp"
#include "ui/widgets/tabs.hpp"
#include "ui/windows/unbound_window_tweener.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// The window of the scene "Kit" that shows the widgets which need an owner: tabs and pages, here turning together.
class KitWindow : public Window, public IPages {
    void Awake() override;
    void AtBecomeShow() override;
    Tween CreateShowTween() override { return GetComponent<UnboundWindowTweener>()->DoShowTween(); }
    Tween CreateHideTween() override { return GetComponent<UnboundWindowTweener>()->DoHideTween(); }

    int GetCountPages() const override { return row->ChildCount(); }
    Ref<PageBlock> GetBlockAtIndex(int index) const override { return row->Child(index)->GetComponent<PageBlock>(); }
    Ref<Node> GetRectTransform() const override { return row; }

    Ref<Button> openButton, closeButton;
    Ref<TabsCreator> tabs;
    Ref<ContainerBlocks> pages;
    Ref<Node> row;
    std::optional<TabsController> m_TabsController;

    DESCRIBE(KitWindow, (Window), openButton, closeButton, tabs, pages, row)
};

} // namespace qb
