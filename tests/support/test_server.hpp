#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qb::test {

struct ServerRequest {
    std::string method;
    /// Without the query.
    std::string path;
    std::multimap<std::string, std::string> query;
    std::string contentType;
    std::string body;
};

struct ServerReply {
    /// CutsTheBody ends the connection half-way through the body; StallsHalfway waits there until the server stops;
    /// Drips sends the body a byte at a time, ten bytes a second.
    enum class Fault { None, NeverAnswers, CutsTheBody, StallsHalfway, Drips };

    std::string body;
    int status = 200;
    Fault fault = Fault::None;
};

/// A real HTTP server on the loopback interface: `server.On("/api/data/get", {R"({"status":0})"});`.
/// A path without an answer gives 404.
class TestServer {
public:
    /// Runs on one of the server's threads: it must leave the game alone.
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = {}) const;

    /// Sets or replaces the answer to every path that starts with `prefix`; the longest prefix wins.
    void On(const std::string& prefix, ServerReply reply);
    void Handle(const std::string& prefix, Handler handler);

    /// Those received so far whose path starts with `prefix`, oldest first.
    std::vector<ServerRequest> Requests(const std::string& prefix = {}) const;

    /// Refuses connections from now on; `Start` comes back at the same address.
    void Stop();
    void Start();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace qb::test
