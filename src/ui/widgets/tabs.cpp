/*
 * Builds a bar of numbered tabs and a matching column of markers, and moves the marker when a tab
 * is pressed. `TabsCreator` takes both kinds of item from pools, sized by the preset for the
 * count. `TabsController` joins the parts: it subscribes to the new tabs, gives the markers to the
 * view and remembers which tab is chosen. A tab's id is its index in both columns, so they must be
 * made with the same count.
 */
#include "ui/widgets/tabs.hpp"

#include <array>

namespace qb {
namespace {

constexpr std::array kTabNumbers{"I", "II", "III", "IV", "V"};
constexpr int kMinTabCount = 2;
constexpr int kMaxTabCount = kTabNumbers.size();
/// The whole column, where no preset fits.
constexpr Vec2 kDefaultColumnSize{100, 750};

template <class Item>
std::vector<Ref<Item>> Refill(SmartPool<Item>& pool, int count, Vec2 size) {
    pool.ReturnAllItems();
    // The size is set in the callback handed to the pool, not in the loop below, which sees to
    // order and scale for every item.
    const auto items = pool.PopMany(count, [size](const Ref<Item>& item) { item->GetNode().SetSizeDelta(size); });
    for (const Ref<Item>& item : items) {
        // Moving each item to the end in turn makes the order under the parent match the order of
        // the ids, whatever order the pooled nodes were in.
        item->GetNode().SetAsLastSibling();
        item->GetNode().SetLocalScale(1);
    }
    return items;
}

} // namespace

REGISTER(Tab);
REGISTER(SelectedTab);
REGISTER(TabsCreator);
REGISTER(TabsView);

void Tab::Init(int id, std::string_view tabNumber) {
    m_Id = id;
    m_TabNumber->text = tabNumber;
}

void SelectedTab::Init(bool isSelected, std::string_view tabNumber) {
    m_Image->SetActive(isSelected);
    m_TabNumber->text = tabNumber;
}

void TabsCreator::Init() {
    m_TabsPool = SmartPool(m_TabTemplate, m_TabsVerticalLayout->GetNode()).ActivateDefaultTransformValidation();
    m_SelectedTabsPool =
        SmartPool(m_SelectedTabTemplate, m_SelectedTabsVerticalLayout->GetNode()).ActivateDefaultTransformValidation();
}

const std::vector<Ref<Tab>>& TabsCreator::CreateTabs(int count) {
    const TabsScale scale = ScaleFor(count);
    // Pooled tabs are used again, so handlers of the previous bar would still hear their presses.
    // This must come before `m_Tabs` is replaced, while the old tabs are still known.
    for (const Ref<Tab>& tab : m_Tabs) tab->TabPressed.Clear();
    m_TabsVerticalLayout->spacing = scale.m_InteractiveSpacing;
    m_Tabs = Refill(m_TabsPool, scale.m_TabsCount, scale.m_InteractiveSizeDelta);
    // `ScaleFor` returns the clamped count, so the index stays inside `kTabNumbers`.
    for (int id = 0; id < scale.m_TabsCount; ++id) m_Tabs[id]->Init(id, kTabNumbers[id]);
    return m_Tabs;
}

const std::vector<Ref<SelectedTab>>& TabsCreator::CreateSelectedTabs(int count) {
    const TabsScale scale = ScaleFor(count);
    m_SelectedTabsVerticalLayout->spacing = scale.m_Spacing;
    m_SelectedTabs = Refill(m_SelectedTabsPool, scale.m_TabsCount, scale.m_SizeDelta);
    // The first marker starts shown, in step with the controller's initial index of 0.
    for (int id = 0; id < scale.m_TabsCount; ++id) m_SelectedTabs[id]->Init(id == 0, kTabNumbers[id]);
    return m_SelectedTabs;
}

TabsScale TabsCreator::ScaleFor(int count) const {
    count = std::clamp(count, kMinTabCount, kMaxTabCount);
    // Only a preset for exactly this count will do; there is no nearest match.
    const auto preset = std::ranges::find(m_TabsScales, count, &TabsScale::m_TabsCount);
    if (preset != m_TabsScales.end()) return *preset;
    // Shares the column's height out evenly: three tabs get 100 by 250 each, with no spacing.
    return {.m_TabsCount = count, .m_InteractiveSizeDelta = kDefaultColumnSize / Vec2{1, count}};
}

void TabsView::SwitchTab(int tabIdToShow, int tabIdToHide) {
    // Hiding comes first so that pressing the chosen tab again leaves its marker shown; the other
    // way round it would vanish. An id without a marker makes `at` throw.
    m_SelectedTabs.at(tabIdToHide)->Disable();
    m_SelectedTabs.at(tabIdToShow)->Enable();
}

TabsController::TabsController(const Ref<TabsCreator>& creator, Ref<TabsView> view, int count,
                               const Callback<int>& switchTabArea)
    : m_TabsView(std::move(view)) {
    for (const Ref<Tab>& tab : creator->CreateTabs(count)) {
        // The caller's handler is subscribed ahead of the controller's own, which is what lets it
        // hear first.
        tab->TabPressed.Subscribe(switchTabArea);
        tab->TabPressed.Subscribe(this, &TabsController::SwitchTab);
    }
    m_TabsView->Init(creator->CreateSelectedTabs(count));
}

void TabsController::SwitchTab(int pressedTabId) {
    m_TabsView->SwitchTab(pressedTabId, m_CurrentTabIndex);
    // Updated last, since the call above needs the old index to know which marker to hide.
    m_CurrentTabIndex = pressedTabId;
}

} // namespace qb
