#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

/// The player's last visit, and the device on which the record was made.
class DateSaveBaseData : public BaseData {
public:
    /// Describes this device, now.
    DateSaveBaseData();

    /// The last full save, by the device's clock.
    DateTime Time;
    std::string Platform, Os, Ipv4, Ipv6;

    DESCRIBE(DateSaveBaseData, (BaseData), Time, Platform, Os, Ipv4, Ipv6)
};

/// Dates every full save, so that the choice between a new game and the server's save can say how old that is.
class DateSaveDataController : public Controller<DateSaveDataController>,
                               public DataController<DateSaveBaseData>,
                               public IDataWithSavePrepare {
public:
    int LoadOrder() const override { return 10; }
    std::shared_ptr<BaseData> CreateNewData() override;
    /// A damaged text gives a new record.
    std::shared_ptr<BaseData> ParseData(const std::string& json) override;
    void PrepareToSave() override;

private:
    void AtDataLoaded() override;

    DESCRIBE(DateSaveDataController, (Component))
};

} // namespace qb
