#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "framework/time/time_master.hpp"

namespace qb {

struct InterstitialBaseData : BaseData {
    void IncreaseViews() { ++m_InterstitialTodayViews; }
    void ResetDay();

    DateTime m_TodayDate = TimeMaster::StartOfDay();
    int m_InterstitialTodayViews = 0;

    DESCRIBE(InterstitialBaseData, (BaseData), m_TodayDate, m_InterstitialTodayViews)
};

/// Counts the day's interstitials for analytics. A new day begins with the first scene that starts in it.
class InterstitialDataController : public Controller<InterstitialDataController>,
                                   public DataController<InterstitialBaseData> {
public:
    void AddView() { Data().IncreaseViews(); }
    int GetViews() const { return Data().m_InterstitialTodayViews; }

    int LoadOrder() const override { return 5; }
    /// An unreadable entry is not worth more than a new record.
    std::shared_ptr<BaseData> ParseData(const std::string& json) override;

private:
    void Init() override;

    DESCRIBE(InterstitialDataController, ())
};

} // namespace qb
