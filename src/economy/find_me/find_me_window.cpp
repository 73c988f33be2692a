/*
 * Shows how to get an item: its picture and name, and a row of cards for the first route given.
 * The window hands the routes to the view, which refills the row from a pool and, a frame later,
 * scrolls it toward the wanted item. Offsets are worked out anew from the cards' places on each
 * use, and each scroll ends by setting the arrows. Init has to come first, because it makes the
 * pool.
 */
#include "economy/find_me/find_me_window.hpp"

#include <ranges>

#include "board/field/icon_provider.hpp"

namespace qb {

REGISTER(FindMeRouteView);
REGISTER(FindMeWindow);

void FindMeRouteView::Init() {
    m_Pool = SmartPool(m_CardTemplate, m_Scroll->content).ActivateDefaultTransformValidation();
    m_Scroll->OnValueChanged.Subscribe(this, [this](Vec2) { ShowArrows(); });
    m_MoreBefore->OnClick.Subscribe(this, [this] { Turn(-1); });
    m_MoreAfter->OnClick.Subscribe(this, [this] { Turn(1); });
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
    // A step's card is also given the key handled just before it: the wanted item for the first
    // step, then the previous step's key.
    GIKey previous = route.itemKey;
    // Only the first card handled, the rightmost, can lack an arrow, and it does when there are
    // several routes.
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

// As much of the route's end as the view holds shows first, from a card's edge: no card is cut at the left, and the
// arrows tell of the steps beyond.
Routine FindMeRouteView::CRT_ScrollToWanted() {
    co_await NextFrame{};
    m_IsScrollDue = false;
    m_Scroll->StopMovement();
    const std::vector<float> stops = CardStops();
    const float overflow = Overflow();
    // The largest stop within reach is taken: with stops 0, 100, 200 and an overflow of 150 the
    // row moves by 100. The half unit admits a stop that passes the overflow by rounding alone.
    const auto last =
        std::ranges::find_if(stops | std::views::reverse, [=](float stop) { return stop <= overflow + 0.5f; });
    ScrollTo(last == stops.rend() ? 0 : *last);
}

std::vector<float> FindMeRouteView::CardStops() const {
    const Node& content = *m_Scroll->content;
    const Rect row = content.WorldRect();
    const float scale = content.Size().x > 0 ? row.Width() / content.Size().x : 1;
    // A card meets the view's edge with the row's own margin before it, as the first card does.
    const float margin = content.ChildCount() > 0 ? (content.Child(0)->WorldRect().min.x - row.min.x) / scale : 0;
    std::vector<float> stops;
    for (const Ref<Node>& card : content.Children()) {
        // Dividing by the scale gives the row's own units: 60 in the world at scale 0.5 is 120,
        // and less a margin of 20 it makes 100.
        if (card->IsActiveSelf()) stops.push_back((card->WorldRect().min.x - row.min.x) / scale - margin);
    }
    std::ranges::sort(stops);
    return stops;
}

float FindMeRouteView::Overflow() const {
    return std::max(0.0f, m_Scroll->content->Size().x - m_Scroll->GetNode().Size().x);
}

void FindMeRouteView::ScrollTo(float offset) {
    const float overflow = Overflow();
    m_Scroll->SetHorizontalNormalizedPosition(overflow > 0 ? std::clamp(offset / overflow, 0.0f, 1.0f) : 0.0f);
    ShowArrows();
}

void FindMeRouteView::Turn(int direction) {
    const float now = m_Scroll->NormalizedPosition().x * Overflow();
    const std::vector<float> stops = CardStops();
    if (direction < 0) {
        // Half a unit of slack keeps the stop the row already rests on from being found again
        // through rounding.
        const auto before =
            std::ranges::find_if(stops | std::views::reverse, [now](float stop) { return stop < now - 0.5f; });
        ScrollTo(before == stops.rend() ? 0 : *before);
    } else {
        const auto after = std::ranges::find_if(stops, [now](float stop) { return stop > now + 0.5f; });
        // From 100, with stops 0, 100, 200 and an overflow of 150, the next is 200, which ScrollTo
        // clamps to the row's end.
        ScrollTo(after == stops.end() ? Overflow() : *after);
    }
}

void FindMeRouteView::ShowArrows() {
    const float overflow = Overflow(), now = m_Scroll->NormalizedPosition().x * overflow;
    m_MoreBefore->GetNode().SetActive(now > 0.5f);
    // A row that fits has an overflow of 0, so neither test holds and both arrows hide.
    m_MoreAfter->GetNode().SetActive(now < overflow - 0.5f);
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
