#pragma once

#include "engine/ui/text.hpp"
#include "framework/time/tween_timer.hpp"
#include "shop/hub/shop_types.hpp"

namespace qb {

class ShopLotOperator;

/// One module's section of a shop page. The window lists every section; a module fills its own.
class ShopWindowUnit : public Component {
public:
    /// The module whose section it is.
    virtual ShopModuleType Type() const = 0;

    /// A listing of the section was bought.
    Event<Ref<ShopLotOperator>> OnBuy;
    /// A listing could not be paid: the window turns it into a shortage request.
    Event<Ref<ShopLotOperator>> OnNotEnoughToBuy;

    /// Refreshes the section when the window opens.
    virtual void UpdateWindowUnit() {}
    /// How many rows of its table the section shows at once, each in a view of its own; none for a section that shows
    /// one row at a time, or a draw of its rows. The content check holds each table to the room of its section.
    virtual std::optional<std::size_t> Room() const { return std::nullopt; }

    /// The section's rectangle.
    Node& RT() { return GetNode(); }

protected:
    /// Shows the time left of `countdown` in `label`, at once and at each tick, until another countdown or none (null)
    /// is followed. True when it starts to follow another one.
    bool FollowCountdown(const std::shared_ptr<TweenTimer>& countdown, const Ref<Text>& label);

    /// Passes each listing's purchase and shortage on as the section's own.
    template <class Lot>
    void PassOn(const std::vector<Ref<Lot>>& lots) {
        for (const auto& lot : lots) {
            if (!lot) continue;
            lot->OnBuy.Subscribe(this, [this](const Ref<ShopLotOperator>& bought) { OnBuy(bought); });
            lot->OnNotEnoughToBuy.Subscribe(this,
                                            [this](const Ref<ShopLotOperator>& lacking) { OnNotEnoughToBuy(lacking); });
        }
    }
    /// Binds as many views as there are rows, logs the rows left over and hides the views without a row. Gives how
    /// many were bound.
    template <class View, class Row>
    static int BindViews(const std::vector<Ref<View>>& views, const std::vector<Row>& rows, std::string_view section,
                         const std::function<void(const Ref<View>&, const Row&)>& bind);

private:
    std::shared_ptr<TweenTimer> m_Countdown;

    DESCRIBE(ShopWindowUnit, (Component))
};

/// Not inline in the class, so that the header reads as a manual.
template <class View, class Row>
int ShopWindowUnit::BindViews(const std::vector<Ref<View>>& views, const std::vector<Row>& rows,
                              std::string_view section, const std::function<void(const Ref<View>&, const Row&)>& bind) {
    const std::size_t bound = std::min(views.size(), rows.size());
    if (rows.size() > views.size())
        Log::Error("{} has {} listings and room for {}: the rest are not shown", section, rows.size(), views.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (!views[i]) continue;
        views[i]->GetNode().SetActive(i < bound);
        if (i < bound) bind(views[i], rows[i]);
    }
    return static_cast<int>(bound);
}

} // namespace qb
