#pragma once

#include <string>
#include <vector>

#include "framework/prelude.hpp"

namespace qb {

struct PushText {
    /// Splits a translation written as "title/text". Whatever follows a second slash is dropped.
    static PushText FromPair(std::string_view pair);

    std::string title;
    std::string text;
};

/// One reminder: `PushInfo{Clock::LocalNow().AddDays(1), PushText::FromPair(Localize("notification/comeback"))}`.
struct PushInfo {
    PushInfo(DateTime date, PushText message)
        : Date(date), Title(std::move(message.title)), Text(std::move(message.text)) {}

    /// By the device's own clock, not the game's.
    DateTime Date;
    std::string Title;
    std::string Text;
};

/// A scene component with reminders to schedule. It is asked each time the player leaves the game.
class IPushNotificationsController {
public:
    virtual std::vector<PushInfo> GetPushes() = 0;

protected:
    ~IPushNotificationsController() = default;
};

} // namespace qb
