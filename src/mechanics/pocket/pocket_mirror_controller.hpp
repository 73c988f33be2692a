#pragma once

#include "board/field/holiday_runs.hpp"
#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "mechanics/pocket/pocket.hpp"
#include "mechanics/pocket/pocket_data.hpp"

namespace qb {

/// What the board's pocket and its mirror share: the record and the anchor. The record is never marked; it is written
/// by the full saves.
class PocketHolder : public DataController<PocketData_160>, public IPocket {
public:
    int LoadOrder() const override { return 10; }

    void AddItemToQueue(const ItemPattern& item, PlayType playType) override;
    const GIDataList& GetQueue(PlayType playType) const { return Data().Queue(playType); }

    Ref<Node> GetAnchorTransform() const { return spawnAnchor; }
    Vec2 AnchorPosition() const { return spawnAnchor->Position(); }

protected:
    ~PocketHolder() = default;

private:
    Ref<Node> spawnAnchor;

    DESCRIBE(PocketHolder, (DataController<PocketData_160>), spawnAnchor)
};

/// The room scene's end of the pocket. It shows nothing, and only takes items in.
class PocketMirrorController : public Controller<PocketMirrorController>, public PocketHolder, public IHolidayRunPart {
public:
    void ClearEventData() { Data().pocketEventItemsQueue.clear(); }

    /// The pocket keeps one holiday's items, those of the run that the player played last.
    std::string_view RunPartName() const override { return "Pocket"; }
    Value PutRunAside(Holidays holiday) override;
    void TakeRunBack(Holidays holiday, const Value& part) override;

    DESCRIBE(PocketMirrorController, (PocketHolder))
};

} // namespace qb
