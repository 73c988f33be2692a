#pragma once

#include "content/resources/holidays.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/world.hpp"

namespace qb {

/// What the features that keep a part of a holiday's progress (the room, its orders, its room entry, its board and its
/// pocket) need of the holidays controller, which stands in the room scene only.
class IHolidayRuns {
public:
    /// Raised when the player first starts a holiday's run, before its room is made. Each keeper drops what it kept of
    /// that holiday's earlier run, and nothing of the story.
    virtual Event<Holidays>& OnNewRun() = 0;

    /// Subscribes `owner` to `OnNewRun`, at its Init; nothing where the scene has no holidays controller.
    template <class Owner, class Method>
    static void Listen(Owner* owner, Method atNewRun) {
        if (const auto holidays = World::Find<IHolidayRuns>(Search::All))
            holidays->OnNewRun().Subscribe(owner, atNewRun);
    }

protected:
    ~IHolidayRuns() = default;
};

} // namespace qb
