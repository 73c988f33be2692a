#pragma once

#include "board/field/board_data.hpp"
#include "board/field/holiday_runs.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

/// Lets the room scene, which has no field, count and take the items of the saved board. Only items that are neither
/// locked nor in a bubble count. Holiday play uses the holiday's board, any other play the story's.
class GameItemsMirrorController : public Controller<GameItemsMirrorController>,
                                  public BoardDataController,
                                  public IHolidayRunPart {
public:
    int GetItemsCount(const GIKey& key) const;
    /// Takes all of them or none. The next forced save writes the change.
    bool TryRemoveGameItems(const GIKey& key, int count);
    /// Always those of the story's board.
    std::vector<GIKey> FindAllOpendSpawnerOnField() const;

    /// The board keeps one holiday's items, those of the run that the player played last.
    std::string_view RunPartName() const override { return "Board"; }
    Value PutRunAside(Holidays holiday) override;
    void TakeRunBack(Holidays holiday, const Value& part) override;

private:
    GIDataList& SelectedList() const;

    DESCRIBE(GameItemsMirrorController, (Component, BoardDataController))
};

} // namespace qb
