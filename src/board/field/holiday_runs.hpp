#pragma once

#include "content/resources/holidays.hpp"
#include "engine/core/value.hpp"
#include "engine/scene/world.hpp"

namespace qb {

/// A feature that keeps a part of a holiday's run (the room, its orders, its room entry, its board, its pocket, its
/// offers). The parts that the features hold are those of one run, the last that the player played; the holidays
/// controller, which stands in the room scene only, puts them aside with that run when the player goes on with
/// another, and hands back those of a run that the player comes back to, so that every run is kept whole.
class IHolidayRunPart {
public:
    /// The name under which a kept run holds the part.
    virtual std::string_view RunPartName() const = 0;
    /// What the record holds of the holiday's run, which it then forgets.
    virtual Value PutRunAside(Holidays holiday) = 0;
    /// What a kept run of the holiday held, or null for a run that starts empty. Nothing of the story changes.
    virtual void TakeRunBack(Holidays holiday, const Value& part) = 0;

    /// Every part that the open scene holds.
    static std::vector<Ref<IHolidayRunPart>> All() { return World::FindAll<IHolidayRunPart>(Search::All); }

protected:
    ~IHolidayRunPart() = default;
};

} // namespace qb
