#pragma once

#include "board/model/gi_data.hpp"
#include "board/model/play_type.hpp"
#include "framework/save/migrations.hpp"

namespace qb {

/// The waiting items of each play type; the first leaves first.
class PocketData_160 : public BaseData {
public:
    /// Throws for a number that is no play type.
    GIDataList& Queue(PlayType playType);

    GIDataList pocketItemsQueue;
    GIDataList pocketEventItemsQueue;
    GIDataList pocketHolidayItems;

    DESCRIBE(PocketData_160, (BaseData), pocketItemsQueue, pocketEventItemsQueue, pocketHolidayItems)
};

/// The record as it was before holidays.
class PocketData : public BaseData {
public:
    GIDataList PocketItemsQueue;
    GIDataList PocketEventItemsQueue;

    DESCRIBE(PocketData, (BaseData), PocketItemsQueue, PocketEventItemsQueue)
};

/// Turns the older record into the present one, and leaves any other alone.
class PoketControllerBinaryBrige : public BinaryBrigeConfig {
public:
    std::shared_ptr<BaseData> Brige(std::shared_ptr<BaseData> data) override;

    DESCRIBE(PoketControllerBinaryBrige, (BinaryBrigeConfig))
};

} // namespace qb
