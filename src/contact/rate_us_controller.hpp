#pragma once

#include "framework/save/data_controller.hpp"
#include "framework/startup/controller.hpp"
#include "meta/orders/task_key.hpp"
#include "services/settings/support_contact.hpp"

namespace qb {

class DefaultWindowWithText;
class RateUsWindow;

struct RateUsData : BaseData {
    /// The player has rated, written, declined or asked never to be reminded.
    bool Completed = false;
    /// Orders delivered while the prompt was not over.
    int TasksCompleted = 0;
    /// The count at which the next prompt is due.
    int ShowAtTask = 0;

    DESCRIBE(RateUsData, (BaseData), Completed, TasksCompleted, ShowAtTask)
};

/// Asks whether the player likes the game after every few delivered orders, once the dialog that follows has ended.
/// It also writes the support e-mail, for the prompt and for the settings window's button.
class RateUsController : public Controller<RateUsController>,
                         public DataController<RateUsData>,
                         public ISupportContact {
public:
    static constexpr std::string_view m_RateUsTaskKey = "RateUsTask";
    static constexpr int m_DefaultTasksDelta = 4;

    /// Empty on the board.
    const Ref<RateUsWindow>& GetWindow() const { return window; }
    /// Opens a pre-filled e-mail to support; the prompt stays as it is.
    void SupportOpen() override;
    /// The link that SupportOpen hands to the system.
    static std::string SupportLink(std::string_view address, std::string_view playerId);
    /// Percent-escapes all but the unreserved characters of UTF-8 text; a space becomes "%20".
    static std::string EscapeForUrl(std::string_view text);

    int LoadOrder() const override { return 10; }
    std::shared_ptr<BaseData> CreateNewData() override;

private:
    void Preload() override;
    void Init() override;
    void AtTaskCompleted(TaskKey task);
    void AtDialogComplete();
    void AtComplete();
    void AtRateUsNow();
    void AtSupport();
    void WriteToSupport(const std::string& playerId);
    void AtIdentity(bool isObtained);

    /// None on the board.
    Ref<RateUsWindow> window;
    /// Shown while the player's identity is on its way.
    Ref<DefaultWindowWithText> m_DefaultWindowWithText;
    int m_ShowAtTask = m_DefaultTasksDelta;

    DESCRIBE(RateUsController, (DataController<RateUsData>), window, m_DefaultWindowWithText)
};

} // namespace qb
