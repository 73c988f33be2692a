#pragma once

#include "framework/save/data_controller.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"

// The two ways in which an advertisement refills a producer.

namespace qb {

namespace ClickSpawnConstants {
/// A constant: when it changes, every producer's allowance of advertisements is renewed.
inline constexpr std::string_view VersionKey = "ClickSpawnRestoreVersion";
/// A flag: 1 chooses the restore service.
inline constexpr std::string_view RestoreClickSpawnMethod = "RestoreClickSpawnMethod";
} // namespace ClickSpawnConstants

/// Leaves the producer with one period's charges, as often as the player likes.
class StandardClickSpawnRestore : public Object, public IClickSpawnRestore {
public:
    bool CanRestore(const GIBox::ClickSpawn&) const override { return true; }
    void Restore(GIBox::ClickSpawn& box) override;
};

class ClickSpawnRestoreServiceData : public BaseData {
public:
    /// The version that was applied last.
    int m_CurrentVersion = -1;

    DESCRIBE(ClickSpawnRestoreServiceData, (BaseData), m_CurrentVersion)
};

/// Holds the service's record.
class ClickSpawnRestoreServiceSaver : public Component,
                                      public IControlEntity,
                                      public DataController<ClickSpawnRestoreServiceData> {
public:
    int LoadOrder() const override { return 710; }

    DESCRIBE(ClickSpawnRestoreServiceSaver, ())
};

/// Adds a set number of charges, a set number of times for each producer. That allowance is renewed when the producer
/// is full again, and for all of them when the version changes.
class ClickSpawnRestoreService : public Component, public IControlEntity, public IClickSpawnRestore {
public:
    OperationStatus Initing() override;

    bool CanRestore(const GIBox::ClickSpawn& box) const override { return box.Data().m_AmountRestoresAdsCharge > 0; }
    void Restore(GIBox::ClickSpawn& box) override;

private:
    Inject<ClickSpawnRestoreServiceSaver> m_Saver;

    DESCRIBE(ClickSpawnRestoreService, (), m_Saver)
};

} // namespace qb
