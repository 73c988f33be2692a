#pragma once

#include "board/model/gi_data.hpp"
#include "framework/save/data_controller.hpp"

namespace qb {

/// The saved boards: the story's, one for each live event, and the current holiday's.
struct GeneralData : BaseData {
    /// The name under which it is saved, and so that of its controllers' nodes.
    static constexpr const char* kName = "GameItems";

    GIDataList datas;
    /// By the event's name, from its first visit until it ends.
    OrderedMap<std::string, GIDataList> eventDatas;
    GIDataList holidayDatas;

    bool HasEventData(const std::string& eventName) const { return eventDatas.Contains(eventName); }
    /// An event without a board gets an empty one.
    GIDataList& GetEventGameItems(const std::string& eventName) { return eventDatas[eventName]; }
    bool HasHolidayData() const { return !holidayDatas.empty(); }

    // These mark the record.
    void SetEventGameItems(const std::string& eventName, GIDataList items);
    void SetHolidayItem(GIDataList items);
    void RemoveEventData(const std::string& eventName);

    DESCRIBE(GeneralData, (BaseData), datas, eventDatas, holidayDatas)
};

/// The producers of a saved board that stand free: neither locked nor in a bubble.
std::vector<GIKey> OpenProducersOf(const GIDataList& items);

/// The owner of the saved boards: the field in the board scene, its mirror in the room scene.
class BoardDataController : public DataController<GeneralData> {
public:
    /// After the play type and the events.
    int LoadOrder() const override { return 10; }
    /// A new player's, with the story's default field.
    std::shared_ptr<BaseData> CreateNewData() override;

protected:
    ~BoardDataController() = default;

    /// A default field; an empty one, with an error, when its sheet is missing.
    static GIDataList OrEmptyField(const std::shared_ptr<GIDataList>& defaultField);

    DESCRIBE(BoardDataController, (DataController<GeneralData>))
};

} // namespace qb
