/*
 * A request passes down from PostText through Exchange to Send, and its result climbs back through
 * the callbacks each of them wraps around the caller's. Send ties the subscription to the scene's
 * component, so a reply that comes after the component has gone reaches nobody.
 */
#include "framework/save/server_post_request.hpp"

namespace qb {

REGISTER(ServerPostRequest);

Ref<ServerPostRequest> ServerPostRequest::Instance() {
    const auto found = World::Find<ServerPostRequest>();
    return found ? found : World::SceneRoot().AddChild("ServerPostRequest")->AddComponent<ServerPostRequest>();
}

void ServerPostRequest::PostText(std::string body, const std::string& url, ReplyCallback<std::string> onComplete) {
    const auto report = [onComplete](const std::string& reply, bool succeeded, const std::string& error) {
        if (succeeded) Log::Info("Got simple request");
        onComplete(reply, succeeded, error);
    };
    Exchange(url, body.empty() ? "?" : std::move(body), {kNoOwner, report});
}

void ServerPostRequest::Exchange(const std::string& url, std::optional<std::string> body,
                                 ReplyCallback<std::string> onComplete) {
    const auto report = [onComplete](const HttpRequest& done) {
        // After a failure the reply is "", which a successful request may also return, so callers
        // must go by the flag.
        if (done.Succeeded()) return onComplete(done.Body(), true, "");
        Log::Error("Request is failed by url [{}]!", done.ErrorText());
        onComplete("", false, done.ErrorText());
    };
    Send(url, std::move(body), {kNoOwner, report});
}

void ServerPostRequest::Send(const std::string& url, std::optional<std::string> body, Finished onFinished) {
    const auto request = HttpRequest::Send({.url = url, .body = std::move(body), .timeout = RequestTimeout});
    // Subscribing after the sending misses nothing, because a request reports in a later frame at
    // the earliest.
    request->OnDone.Subscribe(Instance(),
                              [onFinished](const std::shared_ptr<HttpRequest>& done) { onFinished(*done); });
}

} // namespace qb
