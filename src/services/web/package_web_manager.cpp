/*
 * Sends the packages' POSTs, one try each, on a host that outlives scenes. The public templates
 * wrap the caller's callback in a reader and pass it to Start, whose routine sends, reports
 * progress every frame, hands the outcome to the reader and last completes the record. Running
 * requests are listed so that they can be found by address.
 */
#include "services/web/package_web_manager.hpp"

#include <charconv>

#include "services/web/web_manager.hpp"

namespace qb::Plugins {
namespace {

/// A request without content carries the HTTP client's own form body.
constexpr std::string_view kEmptyFormBody = "POST";

class GeneralJsonConverter : public IJsonConverter {
public:
    Value Deserialize(std::string_view json) const override { return ParseJson(json); }
    std::string Serialize(const Value& value) const override { return WriteJson(value, JsonStyle::Indented); }
    Format WriteFormat() const override { return Format::Json; }
};

// Parsing and the indented layout are inherited; only the way records become values differs.
class FieldJsonConverter : public GeneralJsonConverter {
public:
    Format WriteFormat() const override { return Format::Request; }
};

struct PackageState {
    // Weak, so the list does not keep a record alive; the running routine does.
    std::vector<std::weak_ptr<WebRequestInfo>> activeRequests;
};
RunState<PackageState> g_Package;

Ref<WebBehaviour> Host() {
    if (const auto found = World::Find<WebBehaviour>(Search::All)) return found;
    Node& node = *World::SceneRoot().AddChild("qb.Plugins.WebManager");
    World::KeepAcrossScenes(node);
    return node.AddComponent<WebBehaviour>();
}

// The parameters are taken by value because the routine is suspended between frames, long after
// Start has returned.
Routine RequestRoutine(std::string url, std::optional<std::string> body, WebManager::Options options,
                       std::function<std::string(const std::string*, const std::string&)> deliver) {
    const DateTime started = qb::WebManager::DateTimeNow();
    HttpOptions http{.url = url, .body = std::nullopt, .timeout = WebManager::DefaultRequestTimeout};
    if (body) {
        WebManager::Log("{}", *body);
        WebManager::Log("Request for url [{}] is started;\n{}", url, *body);
        // Moved only after the log lines above have used the text.
        http.body = std::move(body);
    } else {
        WebManager::Log("Request for url [{}] is started;", url);
        http.body = std::string(kEmptyFormBody);
        http.contentType = "application/x-www-form-urlencoded";
    }
    const auto request = HttpRequest::Send(std::move(http));
    const auto info = std::make_shared<WebRequestInfo>(request, started.AddSeconds(WebManager::DefaultRequestTimeout));
    g_Package->activeRequests.push_back(info);

    // Capturing by reference is enough here, as these locals live in the routine's own frame until
    // it ends.
    const auto report = [&](float progress) {
        options.onProgress(progress);
        info->InvokeOnProgress(progress);
    };
    while (!request->IsDone()) {
        report(request->Progress());
        co_await NextFrame{};
    }
    // The loop can end before it has seen full progress, so 1 is reported here, after a failed
    // transfer too.
    report(1);

    bool succeeded = request->Succeeded();
    if (!succeeded) {
        WebManager::LogError("Request is failed by url [{}]! Error: [{}]", url, request->ErrorText());
        deliver(nullptr, request->ErrorText());
    } else {
        WebManager::Log("requestText: [{}];", request->Body());
        // The reader has already told the caller by now. A reply that arrived but cannot be read
        // still counts as a failure for the record.
        if (const std::string unreadable = deliver(&request->Body(), ""); !unreadable.empty()) {
            WebManager::LogError("The reply of [{}] cannot be read: {}", url, unreadable);
            succeeded = false;
        }
    }
    info->InvokeOnCompleted(succeeded);
    // Taken off last: during the callbacks above, `GetAcitveRequest` still finds this request.
    std::erase_if(g_Package->activeRequests, [&](const auto& listed) { return listed.lock() == info; });
    WebManager::Log("Request for [{}] lasted for [{:.3f}s].", url,
                    (qb::WebManager::DateTimeNow() - started).TotalSeconds());
}

} // namespace

REGISTER(WebBehaviour);

const Converter::Ptr& Converter::General() {
    static const Ptr converter = std::make_shared<GeneralJsonConverter>();
    return converter;
}

const Converter::Ptr& Converter::Field() {
    static const Ptr converter = std::make_shared<FieldJsonConverter>();
    return converter;
}

void WebManager::Start(std::string url, std::optional<std::string> body, Options options, Reader deliver) {
    Host()->StartRoutine(RequestRoutine(std::move(url), std::move(body), std::move(options), std::move(deliver)));
}

std::shared_ptr<WebRequestInfo> WebManager::GetAcitveRequest(std::string_view url) {
    for (const auto& listed : g_Package->activeRequests) {
        if (const auto info = listed.lock(); info && info->Url() == url) return info;
    }
    return nullptr;
}

std::string WebManager::Combine(std::string_view url, std::string_view api) {
    return qb::WebManager::Combine(url, api);
}

// The number 0 and the text "0" both give "0", so servers may send the status either way.
std::string StatusText(const Value& value) {
    if (value.IsNull()) return {};
    return value.IsInteger() || value.IsReal() || value.IsBool() ? WriteJson(value) : value.AsText();
}

// Replaces an empty status with "0" in the caller's string. The whole text must be a number that
// fits an int: "12" gives 12, while "12a", "+1" and "99999999999" give nothing.
std::optional<int> ReadStatus(std::string& status) {
    if (status.empty()) status = "0";
    int number = 0;
    const auto [end, failure] = std::from_chars(status.data(), status.data() + status.size(), number);
    return failure == std::errc{} && end == status.data() + status.size() ? std::optional(number) : std::nullopt;
}

} // namespace qb::Plugins
