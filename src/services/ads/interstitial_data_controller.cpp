/*
 * Keeps the daily interstitial count, replacing a record that fails to parse and clearing one from
 * an earlier day.
 */
#include "services/ads/interstitial_data_controller.hpp"

namespace qb {

REGISTER(InterstitialBaseData);
REGISTER(InterstitialDataController, Stage{Phase3, -10}, Stage{PhaseM2, -10}, Stage{PhaseC2, -10});

// Date and count change together; otherwise Init would clear the count again at the next start.
void InterstitialBaseData::ResetDay() {
    m_TodayDate = TimeMaster::StartOfDay();
    m_InterstitialTodayViews = 0;
}

std::shared_ptr<BaseData> InterstitialDataController::ParseData(const std::string& json) {
    try {
        return DataController::ParseData(json);
    } catch (const Error& failure) {
        Log::Info("{}", failure.what());
        return CreateNewData();
    }
}

void InterstitialDataController::Init() {
    if (TimeMaster::IsNewDay(Data().m_TodayDate)) Data().ResetDay();
}

} // namespace qb
