/*
 * Runs an HTTP server on the local machine inside the test's process, with replies that can be
 * made to fail in chosen ways. The server's worker threads pass each request through Serve to
 * Answer, which records it and picks a handler, while the test's thread registers handlers and
 * reads the records. One mutex guards what they share. Handlers, records and the port outlive
 * Stop, so a later Start resumes at the same address.
 */
#include "support/test_server.hpp"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/errors.hpp"

namespace qb::test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
/// Every request that is never answered holds one until the server stops.
constexpr std::size_t kThreads = 32;
constexpr std::chrono::milliseconds kDrip(100);

} // namespace

struct TestServer::State {
    // The handler runs with the mutex held, so it must not call On, Handle, Requests or Stop on
    // this server. Without a matching handler the reply is a 404.
    ServerReply Answer(const ServerRequest& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        ServerReply reply{.status = 404};
        // A longer prefix sorts after the shorter one it extends, so going backwards the most
        // specific wins: "/save/list" is tried before "/save".
        for (const auto& [prefix, handler] : handlers | std::views::reverse) {
            if (!request.path.starts_with(prefix)) continue;
            reply = handler(request);
            break;
        }
        // Waiting releases the mutex, so other requests are still answered meanwhile.
        if (reply.fault == ServerReply::Fault::NeverAnswers) stopping.wait(lock, [this] { return isStopping; });
        return reply;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const ServerReply reply = Answer(
            {request.method, request.path, request.params, request.get_header_value("Content-Type"), request.body});
        response.status = reply.status;
        if (reply.fault == ServerReply::Fault::None) return response.set_content(reply.body, kContentType);
        if (reply.fault == ServerReply::Fault::Drips) {
            return response.set_content_provider(
                reply.body.size(), kContentType,
                [this, body = reply.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    std::unique_lock lock(mutex);
                    // Sends one byte per kDrip, so 20 bytes take about two seconds; a stop ends
                    // the wait at once. The mutex is released before the write, which may block.
                    if (stopping.wait_for(lock, kDrip, [this] { return isStopping; })) return false;
                    lock.unlock();
                    return sink.write(body.data() + offset, 1);
                });
        }
        const bool stalls = reply.fault == ServerReply::Fault::StallsHalfway;
        // The announced length is more than is sent. For a body of 10 bytes, a stall sends 5 of 10
        // and holds the connection until the stop; otherwise 5 of 11 are sent and the connection
        // is dropped. The extra byte keeps even an empty body incomplete. A NeverAnswers request
        // also ends here, once the server stops.
        response.set_content_provider(
            reply.body.size() + (stalls ? 0 : 1), kContentType,
            [this, stalls, body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size() / 2);
                if (stalls) {
                    std::unique_lock lock(mutex);
                    stopping.wait(lock, [this] { return isStopping; });
                }
                return false;
            });
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<ServerRequest> requests;
};

TestServer::TestServer() : m_State(std::make_unique<State>()) { Start(); }

TestServer::~TestServer() { Stop(); }

std::string TestServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kHost, m_State->port, path);
}

void TestServer::On(const std::string& prefix, ServerReply reply) {
    Handle(prefix, [reply](const ServerRequest&) { return reply; });
}

void TestServer::Handle(const std::string& prefix, Handler handler) {
    const std::lock_guard lock(m_State->mutex);
    m_State->handlers[prefix] = std::move(handler);
}

std::vector<ServerRequest> TestServer::Requests(const std::string& prefix) const {
    const std::lock_guard lock(m_State->mutex);
    auto requests = m_State->requests;
    std::erase_if(requests, [&](const ServerRequest& request) { return !request.path.starts_with(prefix); });
    return requests;
}

void TestServer::Start() {
    State& state = *m_State;
    if (state.server) return;
    auto server = std::make_unique<httplib::Server>();
    const auto serve = [&state](const auto& request, auto& response) { state.Serve(request, response); };
    // One request per connection, so that an idle kept-alive connection does not occupy a worker
    // thread.
    server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The first start takes any free port and remembers it; later ones bind to that port again,
    // which keeps addresses from Url valid.
    const bool isBound =
        state.port > 0 ? server->bind_to_port(kHost, state.port) : (state.port = server->bind_to_any_port(kHost)) > 0;
    if (!isBound) throw engine::Error("the test server found no port");
    state.isStopping = false;
    state.server = std::move(server);
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    while (!state.server->is_running()) std::this_thread::yield();
}

void TestServer::Stop() {
    if (!m_State->server) return;
    {
        // The flag is set and the waiters woken before the join, because the listening thread
        // finishes only after its workers do, and a held request would block it forever. The
        // server is destroyed last, as that thread uses it.
        const std::lock_guard lock(m_State->mutex);
        m_State->isStopping = true;
    }
    m_State->stopping.notify_all();
    m_State->server->stop();
    m_State->thread.join();
    m_State->server.reset();
}

} // namespace qb::test
