#pragma once

#include "engine/ui/text.hpp"
#include "framework/prelude.hpp"

namespace qb {

/// The last lines of the log over the scene, for testers. The cheat button switches it on and the developer panel off;
/// it shows only in developer mode. The lines outlive scenes.
class LogConsole : public Component {
public:
    static bool IsShown();
    static void SetShown(bool shown);

private:
    void Awake() override;
    void Update() override;
    void Refresh();

    /// Shown and hidden; the console's own node stays active to watch the switch.
    Ref<Node> root;
    Ref<Text> lines;
    bool m_IsDirty = true;

    DESCRIBE(LogConsole, (), root, lines)
};

} // namespace qb
