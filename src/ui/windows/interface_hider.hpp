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
class InterfaceHider : public Controller<InterfaceHider> {
public:
    void SetInterfacesVisible(bool visible);

protected:
    void Awake() override;

private:
    std::vector<Ref<UIHiderBase>> m_Hiders;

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
