#pragma once

#include "framework/startup/controller.hpp"
#include "ui/windows/ui_hider.hpp"

namespace qb {

/// A controller that hears when a story dialog starts and ends.
class IDialogActiveListener {
public:
    virtual ~IDialogActiveListener() = default;
    virtual void AtDialogActiveChange(bool active) = 0;
};

/// Shows and hides the whole heads-up display: every hider that the scene holds at its start and that is a part of it.
/// While the story holds the windows, the display comes back only once it lets them go: a tap meant for a dialog, or
/// made as an order's dialog is about to start, cannot reach a button that opens one.
class InterfaceHider : public Controller<InterfaceHider> {
public:
    void SetInterfacesVisible(bool visible);

protected:
    void Awake() override;

private:
    void Apply(bool visible);
    Routine CRT_ShowWhenFree(int request);

    std::vector<Ref<UIHiderBase>> m_Hiders;
    /// Counts the calls, so that a show that waits gives way to any later call.
    int m_Requests = 0;

    DESCRIBE(InterfaceHider, (Component))
};

/// The room scene's, which also hides the display during story dialogs.
class MetaInterfaceHider : public InterfaceHider, public IDialogActiveListener {
public:
    void AtDialogActiveChange(bool active) override { StartRoutine(CRT_SetInterfacesVisible(!active)); }

private:
    Routine CRT_SetInterfacesVisible(bool visible);

    DESCRIBE(MetaInterfaceHider, (InterfaceHider))
};

} // namespace qb
