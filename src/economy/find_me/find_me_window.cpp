#include "economy/find_me/find_me_window.hpp"

#include "board/field/icon_provider.hpp"

namespace qb {

REGISTER(FindMeRouteView);
REGISTER(FindMeWindow);

void FindMeRouteView::Init() {
    m_Pool = SmartPool(m_CardTemplate, m_Scroll->content).ActivateDefaultTransformValidation();
}

void FindMeRouteView::SetRoutes(const FindMeRoutes& routes) {
    if (routes.empty()) return Log::Error("findMeConfigs is Null or empty");
    SetItemInfo(routes.front());
    SetHowToGet(routes.front(), routes.size() > 1);
}

void FindMeRouteView::SetItemInfo(const FindMeConfig& route) {
    icon->sprite = IconProvider::GetGISprite(route.itemKey);
    lvlItem->text = std::to_string(route.itemKey.id);
    nameItem->text = route.itemKey.LocalizedName();
}

void FindMeRouteView::SetHowToGet(const FindMeConfig& route, bool isMultiple) {
    ReturnItemsInPool();
    GIKey previous = route.itemKey;
    bool hasArrow = !isMultiple;
    // The route is read from where it starts, on the left, to the wanted item on the right; each new card goes first.
    for (const FindMeNode& step : route.findMeNodes) {
        const Ref<FindMeStepCard> card = m_Pool.Pop();
        card->SetItem(step, previous, hasArrow);
        card->GetNode().SetAsFirstSibling();
        previous = step.key;
        hasArrow = true;
    }
    m_IsScrollDue = true;
    if (GetNode().IsActive()) StartRoutine(CRT_ScrollToWanted());
}

void FindMeRouteView::OnEnable() {
    if (m_IsScrollDue) StartRoutine(CRT_ScrollToWanted());
}

// The last step, next to the wanted item, shows first; the earlier ones lie to the left.
Routine FindMeRouteView::CRT_ScrollToWanted() {
    co_await NextFrame{};
    m_IsScrollDue = false;
    m_Scroll->StopMovement();
    m_Scroll->SetHorizontalNormalizedPosition(1);
}

void FindMeWindow::Init() {
    m_Close->OnClick.Subscribe(this, &Window::Hide);
    m_FindMe->Init();
}

FindMeWindow& FindMeWindow::Set(const FindMeRoutes& routes) {
    if (routes.empty()) {
        Log::Error("findMeConfigs is null or empty");
    } else {
        m_FindMe->SetRoutes(routes);
    }
    return *this;
}

void FindMeWindow::AtEndHide() {
    m_FindMe->ReturnItemsInPool();
    Window::AtEndHide();
}

} // namespace qb
