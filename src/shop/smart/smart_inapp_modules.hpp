#pragma once

#include "shop/smart/smart_inapp_box.hpp"

namespace qb {

/// Offers raised at player levels: the level at index i arms offer i, until any of them has been bought. None shows on
/// the holiday board.
class ShopModuleLevel : public SmartInapModule {
public:
    /// The first look with that id, or else the first of all, with an error.
    std::shared_ptr<const ISmartInappConfig> GetSmartInappConfig(int id) const override;
    void Init() override;
    std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll) override;

    void AtLevelChange(int level);

private:
    std::vector<int> levelsToOnSmartIapps;
    std::vector<std::shared_ptr<SmartInappConfig>> m_Configs;

    DESCRIBE(ShopModuleLevel, (SmartInapModule), levelsToOnSmartIapps, m_Configs)
};

/// Offers that come round for ever from a target level on: armed once, one after another `timeDiff` apart, and each
/// armed again a cooldown after its show window ends, bought or not. One cycle moves on at each gathering.
class ShopTaskModule : public SmartInapModule {
public:
    /// The first look with that id, or else the first of all, with an error.
    std::shared_ptr<const ISmartInappConfig> GetSmartInappConfig(int id) const override;
    void Init() override;
    std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll) override;

    void AtLevelChange(int level);

private:
    /// Arms again each offer whose show window is over, one cooldown after its end, and clears its purchase.
    void SetRepeateTimer();

    int targetlevel = 10;
    float timeDiff = 21600;
    std::vector<std::shared_ptr<SmartInappConfig>> m_Configs;

    DESCRIBE(ShopTaskModule, (SmartInapModule), targetlevel, timeDiff, m_Configs)
};

/// Offers of a holiday: armed at its start, in two staggered groups (the holiday board's and the story board's), and
/// shown each on its own board while the holiday runs. Only the offers whose look names the present holiday are armed
/// and shown.
class ShopModuleHoliday : public SmartInapModule {
public:
    /// The first look with that id, or else the first of all, with an error.
    std::shared_ptr<const ISmartInappConfig> GetSmartInappConfig(int id) const override;
    void Init() override;
    std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll) override;

    void AddSmartOffer();

private:
    /// Whether the offer's look is of the holiday that runs now.
    bool IsOfCurrentHoliday(const ShopSmartIapps::BoxSmartInapp& box) const;

    float timeDiff = 21600;
    std::vector<std::shared_ptr<SmartInappHolidayConfig>> m_Configs;

    DESCRIBE(ShopModuleHoliday, (SmartInapModule), timeDiff, m_Configs)
};

} // namespace qb
