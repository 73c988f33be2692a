#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "framework/util/smart_pool.hpp"

// A column of two to five numbered tabs, with a column of markers over it. The template is "Ui/TabBar".

namespace qb {

/// One tab of a row of tabs; tells its id when it is pressed.
class Tab : public Component, public IPoolReturner {
public:
    void Init(int id, std::string_view tabNumber);
    int Id() const { return m_Id; }

    Event<int> TabPressed;

private:
    void Awake() override { m_TabButton->OnClick.Subscribe(this, &Tab::SendTabPressedEvent); }
    void SendTabPressedEvent() { TabPressed(m_Id); }

    Ref<Button> m_TabButton;
    Ref<Text> m_TabNumber;
    int m_Id = 0;

    DESCRIBE(Tab, (Component), m_TabButton, m_TabNumber)
};

/// The look of a tab while it is the chosen one.
class SelectedTab : public Component, public IPoolReturner {
public:
    void Init(bool isSelected, std::string_view tabNumber);
    void Enable() { m_Image->SetActive(true); }
    void Disable() { m_Image->SetActive(false); }

private:
    Ref<Text> m_TabNumber;
    Ref<Image> m_Image;

    DESCRIBE(SelectedTab, (Component), m_TabNumber, m_Image)
};

/// The measures of a bar with a certain number of tabs.
struct TabsScale {
    int m_TabsCount = 0;
    /// Of the tabs.
    Vec2 m_InteractiveSizeDelta;
    float m_InteractiveSpacing = 0;
    /// Of the markers.
    Vec2 m_SizeDelta;
    float m_Spacing = 0;

    DESCRIBE(TabsScale, (), m_TabsCount, m_InteractiveSizeDelta, m_InteractiveSpacing, m_SizeDelta, m_Spacing)
};

/// Fills the two columns from pools. A reused item keeps the size that it was made with.
class TabsCreator : public Component {
public:
    /// Once, before the first bar.
    void Init();

    // Each replaces the column made before; the count is held to 2..5.
    const std::vector<Ref<Tab>>& CreateTabs(int count);
    const std::vector<Ref<SelectedTab>>& CreateSelectedTabs(int count);

private:
    TabsScale ScaleFor(int count) const;

    Ref<Tab> m_TabTemplate;
    Ref<SelectedTab> m_SelectedTabTemplate;
    /// Their nodes are the parents of the items.
    Ref<VerticalLayoutGroup> m_TabsVerticalLayout;
    Ref<VerticalLayoutGroup> m_SelectedTabsVerticalLayout;
    std::vector<TabsScale> m_TabsScales;

    SmartPool<Tab> m_TabsPool;
    SmartPool<SelectedTab> m_SelectedTabsPool;
    std::vector<Ref<Tab>> m_Tabs;
    std::vector<Ref<SelectedTab>> m_SelectedTabs;

    DESCRIBE(TabsCreator, (Component), m_TabTemplate, m_SelectedTabTemplate, m_TabsVerticalLayout,
             m_SelectedTabsVerticalLayout, m_TabsScales)
};

/// Moves the marker.
class TabsView : public Component {
public:
    void Init(std::vector<Ref<SelectedTab>> selectedTabs) { m_SelectedTabs = std::move(selectedTabs); }
    void SwitchTab(int tabIdToShow, int tabIdToHide);

private:
    std::vector<Ref<SelectedTab>> m_SelectedTabs;

    DESCRIBE(TabsView, (Component))
};

/// One bar, with its first tab chosen. The window that needs tabs keeps it, at a fixed address.
class TabsController : public Object {
public:
    /// `switchTabArea` hears of every press, before the marker moves.
    TabsController(const Ref<TabsCreator>& creator, Ref<TabsView> view, int count, const Callback<int>& switchTabArea);
    TabsController(const TabsController&) = delete;

    void SwitchTab(int pressedTabId);

private:
    Ref<TabsView> m_TabsView;
    int m_CurrentTabIndex = 0;
};

} // namespace qb
