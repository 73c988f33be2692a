#pragma once

#include "framework/save/data_controller.hpp"
#include "mechanics/click_spawn/click_spawn_box.hpp"

// The ways to refill a producer without waiting.

namespace qb {

namespace ClickSpawnConstants {
/// A constant: when it changes, every producer's allowance of advertisements is renewed.
inline constexpr std::string_view VersionKey = "ClickSpawnRestoreVersion";
/// A flag: 1 chooses the restore service.
inline constexpr std::string_view RestoreClickSpawnMethod = "RestoreClickSpawnMethod";
} // namespace ClickSpawnConstants

/// What crystals buy: a set number of charges. A period that is still needed runs on.
namespace ClickSpawnSpeedUpDymanic {
void BuyCallback(GIBox::ClickSpawn& box);
}

/// What a watched advertisement does for a producer.
class IClickSpawnRestore {
public:
    virtual void Restore(const Ref<GameItem>& item) = 0;
    virtual std::shared_ptr<const IClickSpawnRestoreValidator> GetRestoreValidator() const = 0;

protected:
    ~IClickSpawnRestore() = default;
};

/// Leaves the producer with one period's charges, as often as the player likes.
class StandardClickSpawnRestore final : public IClickSpawnRestore {
public:
    void Restore(const Ref<GameItem>& item) override;
    std::shared_ptr<const IClickSpawnRestoreValidator> GetRestoreValidator() const override;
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
    ClickSpawnRestoreServiceData& GetRestoreData() const { return Data(); }

    DESCRIBE(ClickSpawnRestoreServiceSaver, ())
};

/// Adds a set number of charges, a set number of times for each producer. That allowance is renewed when the producer
/// is full again, and for all of them when the version changes.
class ClickSpawnRestoreService : public Component, public IControlEntity, public IClickSpawnRestore {
public:
    OperationStatus Initing() override;

    void Restore(const Ref<GameItem>& item) override;
    std::shared_ptr<const IClickSpawnRestoreValidator> GetRestoreValidator() const override;

private:
    bool CheckVersionAsNew() const;
    void ResetClickSpawners();

    Inject<ClickSpawnRestoreServiceSaver> m_Saver;

    DESCRIBE(ClickSpawnRestoreService, (), m_Saver)
};

} // namespace qb
