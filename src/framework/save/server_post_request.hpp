#pragma once

#include <optional>
#include <string>

#include "engine/net/http.hpp"
#include "framework/util/json_reply.hpp"

namespace qb {

/// Talks to the save server and the log service: one try of five seconds for each request. Callbacks come in a later
/// frame, and not at all once the scene has changed. Bodies are described records, or a `Value`.
class ServerPostRequest : public Component {
public:
    static constexpr int RequestTimeout = 5;

    /// The scene's service, made when first needed.
    static Ref<ServerPostRequest> Instance();

    /// Reports only whether the request succeeded.
    template <class Input>
    static void Post(const Input& input, const std::string& url, Callback<bool> onComplete) {
        Send(url, JsonBody(input), {kNoOwner, [=](const HttpRequest& done) { onComplete(done.Succeeded()); }});
    }

    /// Hands back the reply's text. A null `Value` is sent as "?".
    template <class Input>
    static void PostRequest(const Input& input, const std::string& url, ReplyCallback<std::string> onComplete) {
        PostText(JsonBody(input), url, std::move(onComplete));
    }

    /// Hands back the reply as a record; one that cannot be read is a failure.
    template <class Input, class Output>
    static void PostRequest(const Input& input, const std::string& url, ReplyCallback<Output> onComplete) {
        Exchange(url, JsonBody(input), ReadingAs<Output>(std::move(onComplete)));
    }

    /// A GET.
    template <class Output>
    static void Request(const std::string& url, ReplyCallback<Output> onComplete) {
        Exchange(url, std::nullopt, ReadingAs<Output>(std::move(onComplete)));
    }

private:
    using Finished = Callback<std::reference_wrapper<const HttpRequest>>;

    static void PostText(std::string body, const std::string& url, ReplyCallback<std::string> onComplete);
    static void Exchange(const std::string& url, std::optional<std::string> body,
                         ReplyCallback<std::string> onComplete);
    static void Send(const std::string& url, std::optional<std::string> body, Finished onFinished);

    DESCRIBE(ServerPostRequest, ())
};

} // namespace qb
