#pragma once

#include "economy/find_me/find_me_step_card.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "framework/util/smart_pool.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// The wanted item, and after it a card for each step of a route.
class FindMeRouteView : public Component {
public:
    void Init();
    /// Shows the first.
    void SetRoutes(const FindMeRoutes& routes);
    void ReturnItemsInPool() { m_Pool.ReturnAllItems(); }

private:
    void SetItemInfo(const FindMeConfig& route);
    void SetHowToGet(const FindMeConfig& route, bool isMultiple);
    void OnEnable() override;
    /// The row has its width only after a frame's layout.
    Routine CRT_ScrollToWanted();
    /// How far the row moves for each card's left edge to meet the view's, in the row's units, from the first card.
    std::vector<float> CardStops() const;
    /// How far the row can move at all.
    float Overflow() const;
    void ScrollTo(float offset);
    /// One card toward the route's start (-1) or its end (+1).
    void Turn(int direction);
    /// Where cards lie beyond an end of the view, that end's arrow shows.
    void ShowArrows();

    Ref<Image> icon;
    Ref<Text> lvlItem;
    Ref<Text> nameItem;
    Ref<FindMeStepCard> m_CardTemplate;
    /// The cards are its content.
    Ref<ScrollRect> m_Scroll;
    /// At the row's ends, shown while cards lie beyond them.
    Ref<Button> m_MoreBefore;
    Ref<Button> m_MoreAfter;

    SmartPool<FindMeStepCard> m_Pool;
    bool m_IsScrollDue = false;

    DESCRIBE(FindMeRouteView, (Component), icon, lvlItem, nameItem, m_CardTemplate, m_Scroll, m_MoreBefore, m_MoreAfter)
};

/// Tells the ways to get an item, one card for each route that leads back to its source.
class FindMeWindow : public Window {
public:
    void Init();
    FindMeWindow& Set(const FindMeRoutes& routes);

private:
    void AtEndHide() override;

    Ref<FindMeRouteView> m_FindMe;
    Ref<Button> m_Close;

    DESCRIBE(FindMeWindow, (Window), m_FindMe, m_Close)
};

} // namespace qb
