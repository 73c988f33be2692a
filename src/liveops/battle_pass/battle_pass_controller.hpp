#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

/// There is no battle pass yet: no scene holds this controller.
class BattlePassController : public Controller<BattlePassController> {
public:
    void OpenEndBattlePassWindow() {}
};

} // namespace qb
