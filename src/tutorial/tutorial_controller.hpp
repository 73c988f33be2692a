#pragma once

namespace qb {

/// There is no tutorial yet: every player counts as having finished it.
class TutorialController {
public:
    static void ClearEventData(std::string_view /*block*/) {}
    static bool SecondTaskComplite() { return true; }
    static bool IsBlockCompleted(std::string_view /*block*/) { return true; }
};

} // namespace qb
