/*
 * Runs web requests through libcurl's multi interface in step with the frame loop. Send wraps a
 * request in an HttpTransfer and adds it to the shared client; Poll lets libcurl work, passes
 * results to their transfers, advances them and then announces those that ended. Outcomes reach
 * the HttpRequest only through Advance, so even a request that fails at once is not done until a
 * Poll. Wait merely collects results in real time, and a Poll must follow before they show.
 */
#include "engine/net/http.hpp"

#include <curl/curl.h>

#include <chrono>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "engine/platform/shared_library.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

/// The transfer library, loaded by the first request rather than linked: with the dozens of libraries that it brings,
/// loading it would take a tenth of the time to the start screen.
struct Curl {
    /// Null where the system lacks the library.
    static const Curl* Get() {
        // The static makes this a single attempt, whose failure is remembered as well.
        static const std::optional<Curl> kLoaded = Load();
        return kLoaded ? &*kLoaded : nullptr;
    }

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_escape) easyEscape;
    decltype(&curl_free) free;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;

private:
    static std::optional<Curl> Load() {
        auto library = SharedLibrary::Open("libcurl.so.4");
        if (!library) return std::nullopt;
        Curl loaded{};
        library->Find(loaded.easyInit, "curl_easy_init");
        library->Find(loaded.easyCleanup, "curl_easy_cleanup");
        library->Find(loaded.easySetopt, "curl_easy_setopt");
        library->Find(loaded.easyGetinfo, "curl_easy_getinfo");
        library->Find(loaded.easyStrerror, "curl_easy_strerror");
        library->Find(loaded.easyEscape, "curl_easy_escape");
        library->Find(loaded.free, "curl_free");
        library->Find(loaded.slistAppend, "curl_slist_append");
        library->Find(loaded.slistFreeAll, "curl_slist_free_all");
        library->Find(loaded.multiInit, "curl_multi_init");
        library->Find(loaded.multiCleanup, "curl_multi_cleanup");
        library->Find(loaded.multiAddHandle, "curl_multi_add_handle");
        library->Find(loaded.multiRemoveHandle, "curl_multi_remove_handle");
        library->Find(loaded.multiPerform, "curl_multi_perform");
        library->Find(loaded.multiInfoRead, "curl_multi_info_read");
        library->Find(loaded.multiPoll, "curl_multi_poll");
        // A library that lacks one of the functions counts as missing, so callers need to test
        // only the one pointer from Get.
        if (!library->HasAll()) return std::nullopt;
        return loaded;
    }
};

constexpr const char* kNoLibrary = "This system cannot make web requests: libcurl 4 is missing";

} // namespace

/// A request's side in the transfer library.
class HttpTransfer {
public:
    /// Without the library, the request fails on the next frame.
    HttpTransfer(std::shared_ptr<HttpRequest> request, const Curl* curl, CURLM* multi);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    const std::shared_ptr<HttpRequest>& Request() const { return m_Request; }
    // An aborted transfer needs nothing more from its server, so Wait does not spend time on it.
    bool IsWaiting() const { return !m_Result && !m_Request->m_IsAborted; }
    void SetResult(CURLcode result) { m_Result = result; }
    /// Updates the request after a frame of this length.
    void Advance(double seconds);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* self);
    void SetBody(const std::string& body, const std::string& contentType);
    void TakeReply();
    void Fail(std::string error);

    // Shared ownership keeps the request, and the body that libcurl reads from it, alive after the
    // caller lets go.
    std::shared_ptr<HttpRequest> m_Request;
    const Curl* m_Curl;
    CURLM* m_Multi;
    // Uses m_Curl, so it must stay declared after it: members are initialised in the order of
    // declaration.
    CURL* m_Handle = m_Curl ? m_Curl->easyInit() : nullptr;
    curl_slist* m_Headers = nullptr;
    std::string m_Received;
    // Empty while the transfer runs. The optional is needed because CURLE_OK is itself zero.
    std::optional<CURLcode> m_Result;
    // Sums the seconds given to Poll, so the time-out follows the game's clock and not the real
    // one.
    double m_Age = 0;
};

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

struct Client {
    ~Client() {
        // Each transfer detaches its handle from `multi` as it goes, so they must be gone before
        // the cleanup. Left to the member destructors, they would go after it.
        transfers.clear();
        if (multi) curl->multiCleanup(multi);
    }

    void Open() {
        if (!multi && (curl = Curl::Get())) multi = curl->multiInit();
    }

    void Perform() {
        if (!multi) return;
        int count = 0;
        curl->multiPerform(multi, &count);
        while (const CURLMsg* message = curl->multiInfoRead(multi, &count)) {
            void* transfer = nullptr;
            // Gives back the `this` that the constructor stored. The pointer stays valid when the
            // vector grows, because the transfers are held by unique_ptr.
            curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->SetResult(message->data.result);
        }
    }

    bool IsWaiting() const { return std::ranges::any_of(transfers, &HttpTransfer::IsWaiting); }

    const Curl* curl = nullptr;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
};

RunState<Client> g_Client;
const FrameHook kHook(FramePhase::Requests, [] { Http::Poll(Time::PreciseDelta()); });

} // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, const Curl* curl, CURLM* multi)
    : m_Request(std::move(request)), m_Curl(curl), m_Multi(multi) {
    const HttpOptions& options = m_Request->m_Options;
    // The library would guess a host from a bare path, which is what a request to an unset server comes to.
    const bool isWebAddress = options.url.starts_with("http://") || options.url.starts_with("https://");
    // libcurl takes the address as a C string, so a zero byte would cut it short and another
    // address than the given one would be requested.
    if (!isWebAddress || options.url.find('\0') != options.url.npos) {
        m_Result = CURLE_URL_MALFORMAT;
        return;
    }
    if (!m_Handle) return;
    m_Curl->easySetopt(m_Handle, CURLOPT_URL, options.url.c_str());
    m_Curl->easySetopt(m_Handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that starts on https may be redirected only to https; one that starts on http may
    // go to either.
    m_Curl->easySetopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, options.url.starts_with("https") ? "https" : kProtocols);
    m_Curl->easySetopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
    m_Curl->easySetopt(m_Handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals, which act on the whole process.
    m_Curl->easySetopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    m_Curl->easySetopt(m_Handle, CURLOPT_PRIVATE, this);
    m_Curl->easySetopt(m_Handle, CURLOPT_WRITEDATA, this);
    m_Curl->easySetopt(m_Handle, CURLOPT_WRITEFUNCTION, &Receive);
    if (options.body) SetBody(*options.body, options.contentType);
    m_Curl->multiAddHandle(m_Multi, m_Handle);
}

HttpTransfer::~HttpTransfer() {
    if (!m_Handle) return;
    // The handle must leave `multi` before it is cleaned up, and the header list goes last because
    // the handle refers to it until then.
    m_Curl->multiRemoveHandle(m_Multi, m_Handle);
    m_Curl->easyCleanup(m_Handle);
    m_Curl->slistFreeAll(m_Headers);
}

void HttpTransfer::SetBody(const std::string& body, const std::string& contentType) {
    m_Headers = m_Curl->slistAppend(m_Headers, ("Content-Type: " + contentType).c_str());
    // A header without a value removes the one that libcurl may add to larger bodies, which would
    // hold the body back until the server answers.
    m_Headers = m_Curl->slistAppend(m_Headers, "Expect:");
    m_Curl->easySetopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    // With the size given, the body may contain zero bytes.
    m_Curl->easySetopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // libcurl keeps this pointer without copying, so the body must not change or move while the
    // transfer runs. It belongs to the options of the request that m_Request holds.
    m_Curl->easySetopt(m_Handle, CURLOPT_POSTFIELDS, body.data());
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // Taking fewer bytes than offered makes libcurl end with CURLE_WRITE_ERROR, which Advance
    // reports as too large. A reply of exactly the limit still passes.
    if (transfer.m_Received.size() + size > transfer.m_Request->m_Options.maxReplyBytes) return 0;
    transfer.m_Received.append(bytes, size);
    return size;
}

void HttpTransfer::Advance(double seconds) {
    m_Age += seconds;
    // The order decides between outcomes that meet in one frame: an abort beats a finished reply,
    // and a finished reply beats the time-out.
    if (m_Request->m_IsAborted) return Fail("Request aborted");
    if (m_Result == CURLE_OK) return TakeReply();
    if (m_Result == CURLE_WRITE_ERROR) {
        m_Request->m_IsTooLarge = true;
        return Fail("The reply is too large");
    }
    if (!m_Handle) return Fail(kNoLibrary);
    if (m_Result) return Fail(m_Curl->easyStrerror(*m_Result));
    if (m_Age >= m_Request->Timeout()) return Fail("Request timeout");

    curl_off_t size = 0;
    m_Curl->easyGetinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // The size is -1 while unknown, which leaves the progress at 0. With 250 of 1000 bytes
    // received it is 0.25.
    if (size > 0) m_Request->m_Progress = static_cast<float>(m_Received.size()) / static_cast<float>(size);
}

void HttpTransfer::TakeReply() {
    long status = 0;
    m_Curl->easyGetinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    m_Request->m_IsDone = true;
    m_Request->m_Status = static_cast<int>(status);
    m_Request->m_Body = std::move(m_Received);
    // An HTTP error keeps its status and body: a 404 is done, has the text "HTTP error 404" and
    // does not count as a success.
    if (m_Request->IsHttpError()) m_Request->m_Error = fmt::format("HTTP error {}", status);
}

void HttpTransfer::Fail(std::string error) {
    // The status stays 0, by which IsNetworkError tells this from a reply with an error status.
    m_Request->m_IsDone = true;
    m_Request->m_Error = std::move(error);
}

std::shared_ptr<HttpRequest> HttpRequest::Send(HttpOptions options) {
    // The constructor is private, out of reach of make_shared.
    const std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(options)));
    Client& client = *g_Client;
    client.Open();
    client.transfers.push_back(std::make_unique<HttpTransfer>(request, client.curl, client.multi));
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, double timeout) {
    return Send({.url = std::move(url), .timeout = timeout});
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, double timeout) {
    return Send({.url = std::move(url), .body = std::move(body), .timeout = timeout});
}

std::string Http::EscapeUrl(std::string_view text) {
    // libcurl takes a length of 0 to mean that it should measure the text itself, which needs a
    // terminator that a view may lack.
    if (text.empty()) return {};
    const Curl* const curl = Curl::Get();
    if (!curl) throw Error(kNoLibrary);
    // The text is allocated by libcurl and must be released by its own function.
    const std::unique_ptr<char, decltype(curl->free)> escaped(
        curl->easyEscape(nullptr, text.data(), static_cast<int>(text.size())), curl->free);
    return &Require(escaped, "the escaped text");
}

void Http::Poll(double seconds) {
    if (g_Client->transfers.empty()) return;
    g_Client->Perform();
    // Handlers run only after the loop and the erasure, since one that sends a new request adds to
    // `transfers` and would invalidate the iteration. This list also keeps the ended requests
    // alive meanwhile.
    std::vector<std::shared_ptr<HttpRequest>> ended;
    for (const auto& transfer : g_Client->transfers) {
        transfer->Advance(seconds);
        if (transfer->Request()->IsDone()) ended.push_back(transfer->Request());
    }
    std::erase_if(g_Client->transfers, [](const auto& transfer) { return transfer->Request()->IsDone(); });
    for (const auto& request : ended) {
        // The handlers are moved out before the call, so they run once, and a handler that
        // captures its own request does not keep it alive for ever.
        RunIsolated([&] { std::exchange(request->OnDone, {})(request); });
    }
}

void Http::Wait(double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(realSeconds);
    while (g_Client->IsWaiting() && Clock::now() < end) {
        // Sleeps for a millisecond at most, so that the deadline is looked at again soon even when
        // no data comes.
        g_Client->curl->multiPoll(g_Client->multi, nullptr, 0, 1, nullptr);
        g_Client->Perform();
    }
}

} // namespace engine
