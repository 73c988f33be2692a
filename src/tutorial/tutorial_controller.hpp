#pragma once

namespace qb {

/// There is no tutorial yet: every player counts as having finished it.
class TutorialController {
public:
    static bool SecondTaskComplite() { return true; }
};

} // namespace qb
