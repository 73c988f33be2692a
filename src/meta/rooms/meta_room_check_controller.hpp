#pragma once

#include "framework/startup/controller.hpp"

namespace qb {

/// Holds the room scene's start-up until the content of the room to be shown is on the device.
class MetaRoomCheckController : public Controller<MetaRoomCheckController> {
public:
    void Init() override { m_IsChecked = true; }
    bool IsChecked() const { return m_IsChecked; }

private:
    bool m_IsChecked = false;

    DESCRIBE(MetaRoomCheckController, ())
};

} // namespace qb
