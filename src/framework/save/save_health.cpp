/*
 * Keeps the set of files whose last reported write failed, and two flags for what the player has
 * been told. Report changes the set, Untold derives the due notice from set and flags, and Told
 * sets a flag. Calling Untold alone changes nothing, so a notice stays due until Told.
 */
#include "framework/save/save_health.hpp"

#include <set>
#include <string>

#include "engine/core/run_state.hpp"

namespace qb::SaveHealth {
namespace {

struct Health {
    // The transparent comparison lets Report look up a string_view without building a string.
    std::set<std::string, std::less<>> failing;
    bool isFailureTold = false;
    bool isRecoveryTold = false;
};

engine::RunState<Health> g_Health;

} // namespace

void Report(std::string_view file, bool isWritten) {
    if (isWritten) {
        if (const auto found = g_Health->failing.find(file); found != g_Health->failing.end()) {
            g_Health->failing.erase(found);
        }
    } else {
        g_Health->failing.emplace(file);
    }
}

bool CanSave() { return g_Health->failing.empty(); }

std::optional<Notice> Untold() {
    const Health& health = *g_Health;
    if (!CanSave()) return health.isFailureTold ? std::nullopt : std::optional(Notice::CannotSave);
    // Recovery is announced only to a player who was told of the failure.
    if (health.isFailureTold && !health.isRecoveryTold) return Notice::SavesAgain;
    return std::nullopt;
}

void Told(Notice notice) { (notice == Notice::CannotSave ? g_Health->isFailureTold : g_Health->isRecoveryTold) = true; }

} // namespace qb::SaveHealth
