#include "engine/net/http.hpp"

#include <curl/curl.h>

#include <chrono>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "engine/scene/world.hpp"

namespace engine {

/// A request's side in the transfer library.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<HttpRequest> request, CURLM* multi);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    const std::shared_ptr<HttpRequest>& Request() const { return m_Request; }
    bool IsWaiting() const { return !m_Result && !m_Request->m_IsAborted; }
    void SetResult(CURLcode result) { m_Result = result; }
    /// Updates the request after a frame of this length.
    void Advance(double seconds);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* self);
    void SetBody(const std::string& body, const std::string& contentType);
    void TakeReply();
    void Fail(std::string error);

    std::shared_ptr<HttpRequest> m_Request;
    CURLM* m_Multi;
    CURL* m_Handle = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::string m_Received;
    std::optional<CURLcode> m_Result;
    double m_Age = 0;
};

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

struct Client {
    ~Client() {
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    void Perform() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->SetResult(message->data.result);
        }
    }

    bool IsWaiting() const { return std::ranges::any_of(transfers, &HttpTransfer::IsWaiting); }

    CURLM* multi = curl_multi_init();
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
};

RunState<Client> g_Client;
const FrameHook kHook(FramePhase::Requests, [] { Http::Poll(Time::PreciseDelta()); });

} // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, CURLM* multi)
    : m_Request(std::move(request)), m_Multi(multi) {
    const HttpOptions& options = m_Request->m_Options;
    // The library would guess a host from a bare path, which is what a request to an unset server comes to.
    const bool isWebAddress = options.url.starts_with("http://") || options.url.starts_with("https://");
    if (!isWebAddress || options.url.find('\0') != options.url.npos) {
        m_Result = CURLE_URL_MALFORMAT;
        return;
    }
    curl_easy_setopt(m_Handle, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("https") ? "https" : kProtocols);
    curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &Receive);
    if (options.body) SetBody(*options.body, options.contentType);
    curl_multi_add_handle(m_Multi, m_Handle);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(m_Multi, m_Handle);
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
}

void HttpTransfer::SetBody(const std::string& body, const std::string& contentType) {
    m_Headers = curl_slist_append(m_Headers, ("Content-Type: " + contentType).c_str());
    m_Headers = curl_slist_append(m_Headers, "Expect:");
    curl_easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDS, body.data());
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer.m_Received.size() + size > transfer.m_Request->m_Options.maxReplyBytes) return 0;
    transfer.m_Received.append(bytes, size);
    return size;
}

void HttpTransfer::Advance(double seconds) {
    m_Age += seconds;
    if (m_Request->m_IsAborted) return Fail("Request aborted");
    if (m_Result == CURLE_OK) return TakeReply();
    if (m_Result == CURLE_WRITE_ERROR) return Fail("The reply is too large");
    if (m_Result) return Fail(curl_easy_strerror(*m_Result));
    if (m_Age >= m_Request->Timeout()) return Fail("Request timeout");

    curl_off_t size = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size > 0) m_Request->m_Progress = static_cast<float>(m_Received.size()) / static_cast<float>(size);
}

void HttpTransfer::TakeReply() {
    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    m_Request->m_IsDone = true;
    m_Request->m_Status = static_cast<int>(status);
    m_Request->m_Body = std::move(m_Received);
    if (m_Request->IsHttpError()) m_Request->m_Error = fmt::format("HTTP error {}", status);
}

void HttpTransfer::Fail(std::string error) {
    m_Request->m_IsDone = true;
    m_Request->m_Error = std::move(error);
}

std::shared_ptr<HttpRequest> HttpRequest::Send(HttpOptions options) {
    const std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(options)));
    g_Client->transfers.push_back(std::make_unique<HttpTransfer>(request, g_Client->multi));
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, double timeout) {
    return Send({.url = std::move(url), .timeout = timeout});
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, double timeout) {
    return Send({.url = std::move(url), .body = std::move(body), .timeout = timeout});
}

std::string Http::EscapeUrl(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return &Require(escaped, "the escaped text");
}

void Http::Poll(double seconds) {
    if (g_Client->transfers.empty()) return;
    g_Client->Perform();
    std::vector<std::shared_ptr<HttpRequest>> ended;
    for (const auto& transfer : g_Client->transfers) {
        transfer->Advance(seconds);
        if (transfer->Request()->IsDone()) ended.push_back(transfer->Request());
    }
    std::erase_if(g_Client->transfers, [](const auto& transfer) { return transfer->Request()->IsDone(); });
    for (const auto& request : ended) {
        RunIsolated([&] { std::exchange(request->OnDone, {})(request); });
    }
}

void Http::Wait(double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(realSeconds);
    while (g_Client->IsWaiting() && Clock::now() < end) {
        curl_multi_poll(g_Client->multi, nullptr, 0, 1, nullptr);
        g_Client->Perform();
    }
}

} // namespace engine
