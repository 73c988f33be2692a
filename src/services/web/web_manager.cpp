/*
 * Sends the game's requests and watches the state of the network. A GET runs through several
 * Attempts, a POST through one; each Attempt sends as it is constructed and keeps its record
 * listed until it is destroyed. A finished transfer goes to a Reader, which calls the caller back,
 * and its verdict then completes the record. Settings, the clock, the list and the observers share
 * one State, and the package manager takes its time from that clock.
 */
#include "services/web/web_manager.hpp"

#include "content/resources/balance_master.hpp"
#include "engine/net/follow_transfer.hpp"
#include "engine/storage/prefs.hpp"
#include "framework/startup/start_button.hpp"
#include "framework/startup/start_managers.hpp"
#include "services/web/no_internet_controller.hpp"

namespace qb {
namespace {

constexpr double kInternetStatementCheckDelay = 1;
constexpr std::string_view kEmulationKey = "network_reachability_emulation";
constexpr std::string_view kEmulatedStateKey = "emulated_network_reachability";

struct State {
    int timeout = WebManager::DefaultRequestTimeout;
    int maxTries = WebManager::DefaultTries;
    std::vector<std::weak_ptr<WebRequestInfo>> activeRequests;
    std::function<DateTime()> dateTimeNow = &Clock::LocalNow;
    Event<NetworkReachability> connectionStatementChanged;
    RoutineHandle watcher;
};
RunState<State> g_State;

/// One try. Its record is listed for as long as it lives, so a routine that dies with its scene leaves none behind.
class Attempt {
public:
    // The record's time is the clock plus the default time-out, even for a later try that may wait
    // longer.
    explicit Attempt(HttpOptions options)
        : m_Request(HttpRequest::Send(std::move(options))),
          m_Info(std::make_shared<WebRequestInfo>(
              m_Request, g_State->dateTimeNow().AddSeconds(WebManager::DefaultRequestTimeout))) {
        g_State->activeRequests.push_back(m_Info);
    }
    // A copy would take the original's record off the list when destroyed.
    Attempt(const Attempt&) = delete;
    ~Attempt() {
        std::erase_if(g_State->activeRequests, [this](const auto& listed) { return listed.lock() == m_Info; });
    }

    const HttpRequest& Request() const { return *m_Request; }
    void Complete(bool succeeded) const { m_Info->InvokeOnCompleted(succeeded); }

    Routine Follow(Callback<float> onProgress) const {
        // Holds the record itself rather than the Attempt, so the callback stays valid whatever
        // becomes of the Attempt.
        const auto report = [onProgress, info = m_Info](float progress) {
            onProgress(progress);
            info->InvokeOnProgress(progress);
        };
        return FollowTransfer(m_Request, {kNoOwner, report});
    }

private:
    // Must be declared before `m_Info`, which is constructed from it.
    std::shared_ptr<HttpRequest> m_Request;
    std::shared_ptr<WebRequestInfo> m_Info;
};

// Looks once a second while anyone is subscribed, then ends by itself. A change that reverts
// between two looks goes unnoticed.
Routine WatchConnection() {
    // The starting state is only a baseline: observers hear of changes from it, not of the state
    // itself.
    NetworkReachability known = WebManager::InternetReachability();
    while (g_State->connectionStatementChanged.HasSubscribers()) {
        const NetworkReachability current = WebManager::InternetReachability();
        if (std::exchange(known, current) != current) g_State->connectionStatementChanged(current);
        co_await Seconds{kInternetStatementCheckDelay};
    }
}

void RestartPreviousStage() {
    if (const auto manager = SceneStartManager::OfStartScene()) manager->RestartPreviousStage();
}

} // namespace

REGISTER(WebManager);

Ref<WebManager> WebManager::Instance() {
    const auto found = World::Find<WebManager>();
    return found ? found : World::SceneRoot().AddChild("WebManager")->AddComponent<WebManager>();
}

void WebManager::SetValuesFromFlags() {
    const ConstantsSheet flags = BalanceMaster::GetFlagsConfig();
    g_State->timeout = flags->GetInt("WebManagerTimeout", DefaultRequestTimeout);
    g_State->maxTries = flags->GetInt("WebManagerMaxTries", DefaultTries);
    Log::Info("WebManager.SetValuesFromFlags: m_Timeout = {} m_MaxTries = {}", g_State->timeout, g_State->maxTries);
}

std::string WebManager::Combine(std::string_view url, std::string_view api) { return fmt::format("{}/{}", url, api); }

// Tries until one succeeds or `maxTries` is used up. The caller is called back once, at the end,
// and the records of earlier failed tries are dropped without being completed.
Routine WebManager::GetRoutine(std::string url, Callback<float> onProgress, Reader deliver) {
    double timeout = g_State->timeout > 0 ? g_State->timeout : DefaultRequestTimeout;
    // Used when `maxTries` is 0 or less. It must not be empty, since the reader takes an empty
    // error for success.
    std::string error = "No try is allowed";
    std::optional<Attempt> attempt;
    // The wide counter cannot overflow even if `maxTries` is the largest int. The limit is read
    // again before every try.
    for (std::int64_t number = 1; number <= g_State->maxTries; ++number) {
        // The factor builds on the previous result: from 5 seconds the tries wait 5, 10, 30 and
        // 120. The cap keeps many tries within an int.
        timeout = std::min<double>(timeout * static_cast<double>(number), INT32_MAX);
        // The previous try is destroyed, and so unlisted, before the new one is sent.
        attempt.emplace(HttpOptions{.url = url, .body = std::nullopt, .timeout = timeout});
        co_await attempt->Follow(onProgress);
        if (attempt->Request().Succeeded()) {
            co_await NextFrame{};
            // The reader calls back first; a reply that cannot be read completes the record as
            // failed but is not requested again.
            attempt->Complete(deliver(attempt->Request().Body(), ""));
            co_return;
        }
        error = attempt->Request().ErrorText();
        Log::Error("SERVER MANAGER ERROR: Request is failed by url [{}]! by url [{}] trying: {}", error, url, number);
    }

    Log::Error("SERVER MANAGER ERROR: Request is failed by url [{}]! by url [{}]", error, url);
    deliver("", error);
    if (attempt) attempt->Complete(false);
    // Unlisted before the window opens, so the failed request is no longer found as a running one.
    attempt.reset();
    if (Prefs::GetInt("qb_must_load_bundles") != 0) ShowNoInternetWindowWithRestartAndBlockingStartButton();
}

Routine WebManager::PostRoutine(std::string url, std::string body, Reader deliver) {
    const Attempt attempt({.url = url, .body = body, .timeout = DefaultRequestTimeout});
    // There is no progress callback for a POST, but its record is still kept up to date.
    co_await attempt.Follow(nullptr);
    const HttpRequest& request = attempt.Request();
    if (!request.Succeeded()) {
        Log::Error("SERVER MANAGER ERROR: Request is failed by url [{}]! Error: [{}]", url, request.ErrorText());
    } else {
        Log::Info("json {}", request.Body());
    }
    // Success is judged by the error text alone; the body is passed along either way.
    attempt.Complete(deliver(request.Body(), request.ErrorText()));
}

// Chosen when the caller wants only the outcome: the reply is not parsed, so an unreadable one
// still counts as success.
Routine WebManager::PostRoutine(std::string url, std::string body, Callback<bool> onComplete) {
    const Attempt attempt({.url = url, .body = body, .timeout = DefaultRequestTimeout});
    co_await attempt.Follow(nullptr);
    const HttpRequest& request = attempt.Request();
    if (!request.Succeeded()) {
        Log::Info("SERVER MANAGER LOG: Request is failed by url [{}]! Error: [{}]", url, request.ErrorText());
    }
    onComplete(request.Succeeded());
    attempt.Complete(request.Succeeded());
}

// Requests are listed in the order they were sent, so of several for one address the oldest is
// returned.
std::shared_ptr<WebRequestInfo> WebManager::GetAcitveRequest(std::string_view url) {
    for (const auto& listed : g_State->activeRequests) {
        if (const auto info = listed.lock(); info && info->Url() == url) return info;
    }
    return nullptr;
}

// The getter must not be empty: every Attempt calls it, and an empty `std::function` throws.
void WebManager::SetDateTimeNowGetter(std::function<DateTime()> getter) { g_State->dateTimeNow = std::move(getter); }

DateTime WebManager::DateTimeNow() { return g_State->dateTimeNow(); }

void WebManager::ShowNoInternetWindowWithRestart() {
    if (const auto controller = NoInternetController::Instance()) {
        controller->ShowNoInternetWindow({kNoOwner, &RestartPreviousStage});
    } else {
        Log::Info("No internet");
    }
}

void WebManager::ShowNoInternetWindowWithRestartAndBlockingStartButton() {
    Log::Error("NoInternetWindow");
    // The button is disabled even in a scene without a controller, where no window appears.
    if (const auto playButton = World::Find<IStartButton>()) playButton->Disable();
    ShowNoInternetWindowWithRestart();
}

// The watcher reads the state through here, so switching emulation on or off can reach observers
// as a change.
NetworkReachability WebManager::InternetReachability() {
    return NetworkReachabilityEmulation() ? EmulatedNetworkReachability() : Device::Reachability();
}

bool WebManager::NetworkReachabilityEmulation() { return Prefs::GetInt(kEmulationKey) == 1; }

void WebManager::SetNetworkReachabilityEmulation(bool isOn) {
    Prefs::SetInt(kEmulationKey, isOn ? 1 : 0);
    Prefs::Save();
}

NetworkReachability WebManager::EmulatedNetworkReachability() {
    // Until a state has been stored, the device's real one is the default, so turning emulation on
    // changes nothing by itself. States are stored as numbers, so renumbering the enum would alter
    // saved choices.
    return static_cast<NetworkReachability>(Prefs::GetInt(kEmulatedStateKey, static_cast<int>(Device::Reachability())));
}

void WebManager::SetEmulatedNetworkReachability(NetworkReachability reachability) {
    Prefs::SetInt(kEmulatedStateKey, static_cast<int>(reachability));
    Prefs::Save();
}

void WebManager::AddConnectionObserver(Callback<NetworkReachability> observer) {
    g_State->connectionStatementChanged.Subscribe(std::move(observer));
    // Subscribing comes first because the watcher stops when it finds no subscribers. One watcher
    // serves all observers, and a new one starts if the last has ended.
    if (!g_State->watcher.IsRunning()) g_State->watcher = Instance()->StartRoutine(WatchConnection());
}

// The watcher is not stopped here; after the last removal it ends at its next look.
void WebManager::RemoveConnectionObserver(const Owner& owner) {
    g_State->connectionStatementChanged.UnsubscribeAll(owner);
}

} // namespace qb
