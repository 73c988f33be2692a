#pragma once

#include "shop/smart/smart_inapp_box.hpp"

namespace qb {

/// A module that keeps the looks of its offers, of class `Look`, in its own list.
template <class Look>
class SmartInappLookModule : public SmartInapModule {
public:
    /// The first look with that id, or else the first of all, with an error.
    std::shared_ptr<const ISmartInappConfig> GetSmartInappConfig(int id) const override;

protected:
    std::vector<std::shared_ptr<Look>> m_Configs;

    DESCRIBE(SmartInappLookModule, (SmartInapModule), m_Configs)
};

/// A module whose offers the player's level arms: it hears of every level passed.
class LevelArmedModule : public SmartInappLookModule<SmartInappConfig> {
public:
    void Init() override;
    virtual void AtLevelChange(int level) = 0;

    DESCRIBE(LevelArmedModule, (SmartInappLookModule<SmartInappConfig>))
};

/// Offers raised at player levels: the level at index i arms offer i, until any of them has been bought. None shows on
/// the holiday board.
class ShopModuleLevel : public LevelArmedModule {
public:
    std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll) override;
    void AtLevelChange(int level) override;

private:
    std::vector<int> levelsToOnSmartIapps;

    DESCRIBE(ShopModuleLevel, (LevelArmedModule), levelsToOnSmartIapps)
};

/// Offers that come round for ever from a target level on: armed once, one after another `timeDiff` apart, and each
/// armed again a cooldown after its show window ends, bought or not. One cycle moves on at each gathering.
class ShopTaskModule : public LevelArmedModule {
public:
    std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll) override;
    /// At the target level the cycle is armed.
    void AtLevelChange(int level) override;

private:
    /// Arms again each offer whose show window is over, one cooldown after its end, and clears its purchase.
    void SetRepeateTimer();

    int targetlevel = 10;
    float timeDiff = 21600;

    DESCRIBE(ShopTaskModule, (LevelArmedModule), targetlevel, timeDiff)
};

/// Offers of a holiday: armed at its start, in two staggered groups (the holiday board's and the story board's), and
/// shown each on its own board while the holiday runs. Only the offers whose look names the present holiday are armed
/// and shown.
class ShopModuleHoliday : public SmartInappLookModule<SmartInappHolidayConfig> {
public:
    void Init() override;
    std::optional<Boxes> GetNeededInapps(bool showAll, bool hideAll) override;

    void AddSmartOffer();
    /// Whether the look of offer `id` is of that holiday.
    bool IsOfHoliday(int id, Holidays holiday) const;

private:
    /// Whether the offer's look is of the holiday that runs now.
    bool IsOfCurrentHoliday(const ShopSmartIapps::BoxSmartInapp& box) const;

    float timeDiff = 21600;

    DESCRIBE(ShopModuleHoliday, (SmartInappLookModule<SmartInappHolidayConfig>), timeDiff)
};

} // namespace qb
