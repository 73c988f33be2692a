#pragma once

#include "framework/injection/markers.hpp"
#include "framework/startup/controller.hpp"

namespace qb {

class SceneController;
class TweenTimer;

/// The board's end of a holiday. The board has no holidays controller, so in holiday play this one watches for the
/// run's end, whatever moves the clock, and then takes the player to the story's room, where the run ends.
class HolidayBoardController : public BaseController {
public:
    void Init() override;

private:
    void AtHolidayOver();

    Inject<SceneController> m_SceneController;

    std::shared_ptr<TweenTimer> m_Timer;

    DESCRIBE(HolidayBoardController, (Component), m_SceneController)
};

} // namespace qb
