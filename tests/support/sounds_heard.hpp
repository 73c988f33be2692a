/*
 * Learns which sounds are played from the debug messages that start with SoundController's log
 * prefix, so it hears only what is logged after its construction.
 */
#pragma once

#include "services/sound/sound_controller.hpp"

namespace qb::test {

/// The sound effects played while it lives, by name, in order.
class SoundsHeard {
public:
    SoundsHeard() {
        Log::OnMessage().Subscribe(&m_Ears, [this](LogLevel level, const std::string& message) {
            if (level != LogLevel::Debug || !message.starts_with(SoundController::kLogPrefix)) return;
            const std::string_view name = std::string_view(message).substr(SoundController::kLogPrefix.size());
            // The name ends at the first space: "Click 0.5" after the prefix gives "Click".
            // Without a space, the whole rest is the name.
            m_Names.emplace_back(name.substr(0, name.find(' ')));
        });
    }
    bool Has(std::string_view name) const { return std::ranges::find(m_Names, name) != m_Names.end(); }
    const std::vector<std::string>& Names() const { return m_Names; }
    void Clear() { m_Names.clear(); }

private:
    Object m_Ears;
    std::vector<std::string> m_Names;
};

} // namespace qb::test
