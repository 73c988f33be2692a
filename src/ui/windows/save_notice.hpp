#pragma once

#include "content/localization/localized_text.hpp"
#include "engine/ui/button.hpp"
#include "framework/save/save_health.hpp"
#include "ui/windows/window.hpp"

namespace qb {

/// Says that the player's progress cannot be saved, or that it is saved again.
class SaveNoticeWindow : public Window {
public:
    /// Shows it, or changes what it says while it is open.
    void Tell(SaveHealth::Notice notice);

private:
    void Awake() override;
    void AtEndShow() override;

    Ref<LocalizedText> title;
    Ref<LocalizedText> message;
    /// Marks on its picture, one for each notice.
    Ref<Node> failedMark;
    Ref<Node> savedMark;
    Ref<Button> okButton;
    SaveHealth::Notice m_Notice = SaveHealth::Notice::CannotSave;

    DESCRIBE(SaveNoticeWindow, (Window), title, message, failedMark, savedMark, okButton)
};

/// Opens the window whenever a notice of the saves is due and no curtain covers the scene, so that one that comes up
/// as the scene is left is told in the next.
class SaveNotice : public Component {
    void Update() override;

    Ref<SaveNoticeWindow> window;

    DESCRIBE(SaveNotice, (Component), window)
};

} // namespace qb
