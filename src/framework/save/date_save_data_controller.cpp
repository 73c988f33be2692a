/*
 * Records when and on what device the game was last saved in full. A new record takes the time,
 * system and addresses from the device; PrepareToSave then renews only the time.
 */
#include "framework/save/date_save_data_controller.hpp"

#include "engine/device/device.hpp"

namespace qb {
namespace {

std::string OrError(std::string text) { return text.empty() ? "error" : text; }

} // namespace

REGISTER(DateSaveBaseData);
REGISTER(DateSaveDataController, Stage{Phase3, 0, kAnalyticProxy}, Stage{PhaseM2, 50}, Stage{PhaseC2, 0});

DateSaveBaseData::DateSaveBaseData()
    : Time(Clock::LocalNow()),
      Platform(OrError(Device::OperatingSystemFamily())),
      Os(OrError(Device::OperatingSystem())),
      Ipv4(Device::Address(IpVersion::V4)),
      Ipv6(Device::Address(IpVersion::V6)) {}

std::shared_ptr<BaseData> DateSaveDataController::CreateNewData() {
    Log::Info("Date Save: new data created");
    return DataController::CreateNewData();
}

std::shared_ptr<BaseData> DateSaveDataController::ParseData(const std::string& json) {
    try {
        const auto data = DataController::ParseData(json);
        Log::Info("Date Save: parse data completed");
        return data;
    } catch (const Error& failure) {
        Log::Info("{}", failure.what());
        // Handled here, a broken entry yields a new record, so DataManager sees a success and does
        // not try its next source.
        return CreateNewData();
    }
}

void DateSaveDataController::PrepareToSave() {
    // Data() throws while no record has arrived, so an early call does nothing.
    if (HasData()) Data().Time = Clock::LocalNow();
}

void DateSaveDataController::AtDataLoaded() { Log::Info("Date Save: new data loaded"); }

} // namespace qb
