#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"

namespace engine {

/// What to send. Only http and https addresses are followed, and certificates are checked.
struct HttpOptions {
    std::string url;
    /// Set for a POST.
    std::optional<std::string> body;
    std::string contentType = "application/json";
    /// Seconds of game time for the whole transfer.
    double timeout = 5;
    /// A longer reply is a network error.
    std::size_t maxReplyBytes = 64 << 20;
};

/// One transfer, under way from the moment it is made. It runs to its end even when nobody holds it any more, and is
/// never done before the next frame. A routine waits for it with
///
///     const auto request = HttpRequest::Get(url, 5);
///     while (!request->IsDone()) co_await NextFrame{};
class HttpRequest {
public:
    static std::shared_ptr<HttpRequest> Send(HttpOptions options);
    static std::shared_ptr<HttpRequest> Get(std::string url, double timeout);
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, double timeout);

    const std::string& Url() const { return m_Options.url; }
    double Timeout() const { return m_Options.timeout; }
    bool IsDone() const { return m_IsDone; }
    /// From 0 to 1; stays 0 while the size of the reply is unknown.
    float Progress() const { return m_IsDone ? 1 : m_Progress; }
    /// Ends the transfer with a network error at the start of the next frame.
    void Abort() { m_IsAborted = true; }

    // The outcome, once done.
    bool Succeeded() const { return m_IsDone && m_Error.empty(); }
    /// No whole reply came: a bad or empty address, no connection, a time-out, a cut or oversized body, an abort.
    bool IsNetworkError() const { return m_IsDone && m_Status == 0; }
    /// The reply came, with a status of 400 or above.
    bool IsHttpError() const { return m_Status >= 400; }
    /// The reply was longer than `maxReplyBytes`, a network error.
    bool IsTooLarge() const { return m_IsTooLarge; }
    /// Empty on success.
    const std::string& ErrorText() const { return m_Error; }
    int Status() const { return m_Status; }
    const std::string& Body() const { return m_Body; }

    /// Raised once, on the main thread, at the start of a frame.
    Event<std::shared_ptr<HttpRequest>> OnDone;

private:
    friend class HttpTransfer;

    explicit HttpRequest(HttpOptions options) : m_Options(std::move(options)) {}

    HttpOptions m_Options;
    bool m_IsDone = false;
    bool m_IsAborted = false;
    bool m_IsTooLarge = false;
    float m_Progress = 0;
    int m_Status = 0;
    std::string m_Error;
    std::string m_Body;
};

namespace Http {

/// Percent-encodes a text for use inside an address.
std::string EscapeUrl(std::string_view text);

/// Moves the transfers on by one frame of this length and announces those that ended. The frame loop calls it.
void Poll(double seconds);
/// Gives the transfers real time, for a game whose clock is virtual. Returns as soon as none is waiting for a server.
void Wait(double realSeconds);

} // namespace Http
} // namespace engine
