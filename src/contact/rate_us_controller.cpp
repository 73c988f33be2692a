/*
 * Counts delivered orders, decides when the rating prompt is due and writes the support e-mail. A
 * due order makes AtTaskCompleted wait for the next dialog's end, after which AtDialogComplete
 * opens the window with a short delay. The window's answers come back as events, and those handled
 * here end the prompt for good through AtComplete. SupportOpen stands apart from that count and
 * may run twice: once to ask for the player's identity, and again from AtIdentity when it has
 * come.
 */
#include "contact/rate_us_controller.hpp"

#include "contact/rate_us_window.hpp"
#include "contact/support_mail_controller.hpp"
#include "content/resources/balance_master.hpp"
#include "framework/save/player_identity.hpp"
#include "framework/settings.hpp"
#include "meta/dialogs/dialog_controller.hpp"
#include "meta/orders/tasks_mirror_controller.hpp"
#include "services/web/no_internet_controller.hpp"
#include "ui/windows/small_windows.hpp"
#include "ui/windows/windows_controller.hpp"

namespace qb {
namespace {

/// After the dialog that follows the due order has ended.
constexpr double kShowDelay = 1;

constexpr std::string_view kSubject = "Quill Brook support";
constexpr std::string_view kBodyStart =
    "Describe a problem that is preventing you from playing or your proposal to improve the game:\n";

std::string DeviceBlock() {
    return fmt::format("\n\n\n\n\n\n\n\n\n\n\n\n\nVersion: {}\nDevice: {}\nOS Family: {}\nOS: {}\nPlatform: Android\n",
                       Device::AppVersion(), Device::Name(), Device::OperatingSystemFamily(),
                       Device::OperatingSystem());
}

// Spelled out as ASCII ranges, so the bytes of a multi-byte UTF-8 character never pass as letters.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

REGISTER(RateUsData);
REGISTER(RateUsController, Stage{PhaseM2, 150}, Stage{PhaseC2, 220});

// The first prompt is due after one full step: at the 4th order, unless Preload has read another
// number.
std::shared_ptr<BaseData> RateUsController::CreateNewData() {
    auto data = std::make_shared<RateUsData>();
    data->ShowAtTask = m_ShowAtTask;
    return data;
}

void RateUsController::Preload() {
    Controller::Preload();
    // Without the sheet the default step stays.
    if (const ConstantsSheet constants = BalanceMaster::GetConstantsConfig()) {
        m_ShowAtTask = constants->GetInt(m_RateUsTaskKey, m_DefaultTasksDelta);
    }
}

void RateUsController::Init() {
    if (!m_Data) {
        m_Data = std::static_pointer_cast<RateUsData>(CreateNewData());
        Log::Info("RateUs: Data was empty");
    }
    // Once the prompt is over, neither orders nor the window are listened to; SupportOpen still
    // works.
    if (m_Data->Completed) return;
    // Comes before the window check, so orders are counted even where there is no window.
    if (const auto tasks = TasksMirrorController::Instance()) {
        tasks->OnTaskCompleted.Subscribe(this, &RateUsController::AtTaskCompleted);
    }
    if (!window) {
        Log::Info("RateUs: window was empty");
        return;
    }
    window->OnSupport.Subscribe(this, &RateUsController::AtSupport);
    window->OnComplete.Subscribe(this, &RateUsController::AtComplete);
    window->OnRateUsNow.Subscribe(this, &RateUsController::AtRateUsNow);
}

void RateUsController::AtTaskCompleted(TaskKey) {
    RateUsData& data = Data();
    ++data.TasksCompleted;
    data.SetHasChanges(true);
    const auto dialogs = DialogController::Instance();
    // Without a dialog controller the count still rises but the due count stays, so the prompt
    // comes with a later order.
    if (!dialogs || data.TasksCompleted < data.ShowAtTask) return;
    // With a step of 4, a prompt due at 4 moves the next one to 8.
    data.ShowAtTask += m_ShowAtTask;
    // Removing first keeps a single subscription when a second order falls due before a dialog has
    // ended; otherwise the prompt would be scheduled twice.
    dialogs->OnDialogComplete.Unsubscribe(this, &RateUsController::AtDialogComplete);
    dialogs->OnDialogComplete.Subscribe(this, &RateUsController::AtDialogComplete);
}

void RateUsController::AtDialogComplete() {
    // Serves one dialog only; the next due order subscribes again.
    DialogController::Instance()->OnDialogComplete.Unsubscribe(this, &RateUsController::AtDialogComplete);
    Tweens::DelayedCall(kShowDelay, {this, [this] {
                                         if (!window) return;
                                         WindowsController::OpenByItself(window, {this, [this] {
                                                                                      // Checked when the window's turn comes, not when it
                                                                                      // is requested, since the prompt may have been
                                                                                      // completed in between.
                                                                                      if (!Data().Completed)
                                                                                          window->Show();
                                                                                  }});
                                     }});
}

// A dialog subscription or delayed call may still be pending here; the check of Completed before
// showing stops it.
void RateUsController::AtComplete() {
    Data().Completed = true;
    Data().SetHasChanges(true);
    if (const auto tasks = TasksMirrorController::Instance()) {
        tasks->OnTaskCompleted.Unsubscribe(this, &RateUsController::AtTaskCompleted);
    }
}

void RateUsController::AtRateUsNow() {
    // Runs first, so the prompt is over even when no store address is set.
    AtComplete();
    if (const std::string& store = Settings::Current().storeUrl; !store.empty()) Device::OpenUrl(store);
    Log::Info("AtRateUs");
}

void RateUsController::AtSupport() {
    AtComplete();
    SupportOpen();
}

void RateUsController::SupportOpen() {
    if (Settings::Current().supportMail.empty()) return;
    // The board has no mailbox; there the e-mail names whatever player id there is.
    const auto mailbox = SupportMailController::Instance();
    if (!mailbox) return WriteToSupport(PlayerIdController().GetPlayerId());
    // If the id is at hand, the e-mail opens at once. Otherwise AtIdentity carries on later, and
    // the code below only tells the player to wait or that there is no connection.
    if (mailbox->CheckExistingUserId({this, &RateUsController::AtIdentity})) return WriteToSupport(mailbox->PlayerID());
    if (NoInternetController::NoInternet()) {
        if (const auto noInternet = NoInternetController::Instance()) noInternet->ShowNoInternetWindow();
    } else if (m_DefaultWindowWithText) {
        m_DefaultWindowWithText->Init("Waiting response");
        m_DefaultWindowWithText->Show();
    }
}

// Hides the waiting window on either outcome. Success starts SupportOpen afresh, which then takes
// the id from the mailbox.
void RateUsController::AtIdentity(bool isObtained) {
    if (m_DefaultWindowWithText) m_DefaultWindowWithText->Hide();
    if (isObtained) {
        SupportOpen();
    } else if (const auto noInternet = NoInternetController::Instance()) {
        noInternet->ShowNoInternetWindow();
    }
}

void RateUsController::WriteToSupport(const std::string& playerId) {
    Log::Info("AtSupport");
    Device::OpenUrl(SupportLink(Settings::Current().supportMail, playerId));
}

// The address goes in as it is; only subject and body are escaped, so their spaces, line breaks
// and "&" cannot break up the link.
std::string RateUsController::SupportLink(std::string_view address, std::string_view playerId) {
    const std::string device = DeviceBlock();
    Log::Info("{}", device);
    const std::string body = fmt::format("{}{}\nUserID: {}", kBodyStart, device, playerId);
    return fmt::format("mailto:{}?subject={}&body={}", address, EscapeForUrl(kSubject), EscapeForUrl(body));
}

std::string RateUsController::EscapeForUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += "%20";
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers, and the
            // padding gives two digits: a line break becomes "%0A", "é" becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

} // namespace qb
