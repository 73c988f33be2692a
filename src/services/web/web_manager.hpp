#pragma once

#include <functional>
#include <string>

#include "engine/device/device.hpp"
#include "framework/util/json_reply.hpp"
#include "services/web/web_request_info.hpp"

namespace qb {

/// HTTP requests whose replies are JSON, read as a described record or a `Value`. Its settings last for the run; the
/// component only hosts the routines, which end without a callback when the scene changes.
class WebManager : public Component {
public:
    static constexpr int DefaultTries = 4;
    static constexpr int DefaultRequestTimeout = 5;

    /// The scene's host, made when first needed.
    static Ref<WebManager> Instance();
    /// Takes the number of tries and the first try's time-out from the flags sheet.
    static void SetValuesFromFlags();
    static std::string Combine(std::string_view url, std::string_view api);

    // A GET, tried again with a growing time-out. The routines are for callers who await it in one of their own.
    template <class T>
    static void Request(std::string url, ReplyCallback<T> onComplete) {
        Instance()->StartRoutine(RequestRoutine<T>(std::move(url), std::move(onComplete)));
    }
    template <class T>
    static Routine RequestRoutine(std::string url, ReplyCallback<T> onComplete) {
        return RequestRoutine<T>(std::move(url), nullptr, std::move(onComplete));
    }
    template <class T>
    static Routine RequestRoutine(std::string url, Callback<float> onProgress, ReplyCallback<T> onComplete) {
        return GetRoutine(std::move(url), std::move(onProgress), ReaderFor(std::move(onComplete)));
    }

    // A POST, tried once.
    template <class Output, class Input>
    static void PostRequest(const Input& content, std::string url, ReplyCallback<Output> onComplete) {
        Instance()->StartRoutine(PostRoutine(std::move(url), JsonBody(content), ReaderFor(std::move(onComplete))));
    }
    template <class Input>
    static void Post(const Input& content, std::string url, Callback<bool> onComplete) {
        Instance()->StartRoutine(PostRoutine(std::move(url), JsonBody(content), std::move(onComplete)));
    }

    /// The running try for exactly this address, or null.
    static std::shared_ptr<WebRequestInfo> GetAcitveRequest(std::string_view url);
    /// Replaces the clock that stamps the records, of both managers.
    static void SetDateTimeNowGetter(std::function<DateTime()> getter);
    static DateTime DateTimeNow();

    // Telling the player. In the start scene "retry" runs the last start-up stage again; elsewhere it only closes.
    static void ShowNoInternetWindowWithRestart();
    static void ShowNoInternetWindowWithRestartAndBlockingStartButton();

    // The state of the network, which a developer may emulate.
    static NetworkReachability InternetReachability();
    static bool NetworkReachabilityEmulation();
    static void SetNetworkReachabilityEmulation(bool isOn);
    static NetworkReachability EmulatedNetworkReachability();
    static void SetEmulatedNetworkReachability(NetworkReachability reachability);
    /// Tells the observer of every change, within a second, until it is removed or the scene changes.
    static void AddConnectionObserver(Callback<NetworkReachability> observer);
    static void RemoveConnectionObserver(const Owner& owner);

private:
    /// Hands a finished transfer to the caller; false when it failed or its reply cannot be read.
    using Reader = std::function<bool(const std::string& reply, const std::string& error)>;

    template <class T>
    static Reader ReaderFor(ReplyCallback<T> onComplete) {
        return [onComplete](const std::string& reply, const std::string& error) {
            bool outcome = false;
            const auto deliver = [&](const T& content, bool succeeded, const std::string& reason) {
                outcome = succeeded;
                onComplete(content, succeeded, reason);
            };
            ReadingAs<T>({kNoOwner, deliver})(reply, error.empty(), error);
            return outcome;
        };
    }

    static Routine GetRoutine(std::string url, Callback<float> onProgress, Reader deliver);
    static Routine PostRoutine(std::string url, std::string body, Reader deliver);
    static Routine PostRoutine(std::string url, std::string body, Callback<bool> onComplete);

    DESCRIBE(WebManager, ())
};

} // namespace qb
