/*
 * Runs HTTP requests against a local test server and checks what a request reports on success,
 * failure, time-out and abort. Requests progress in the background, but tests see results only
 * after Http::Poll, whose argument is the time that counts toward time-outs. Wait spends real time
 * and leaves that count alone.
 */
#include "engine/net/http.hpp"

#include <gtest/gtest.h>

#include "engine/core/errors.hpp"
#include "engine/core/run_state.hpp"
#include "support/test_server.hpp"

namespace engine {
namespace {

using Fault = qb::test::ServerReply::Fault;

class HttpTest : public testing::Test {
protected:
    // Runs before m_Server is destroyed, so the engine's state is reset while the server still
    // exists.
    void TearDown() override { ResetRunState(); }

    // Waits for up to 20 real seconds, then delivers the results with no time added to any
    // time-out.
    static void FinishAll() {
        Http::Wait(20);
        Http::Poll(0);
    }

    qb::test::TestServer m_Server;
};

TEST_F(HttpTest, SendsAndReceivesBytesUnchanged) {
    // The zero bytes would cut the body short wherever it was handled as a C string.
    const std::string bytes = std::string(200'000, '\0') + "ё";
    m_Server.Handle("/echo", [](const auto& request) { return qb::test::ServerReply{request.body}; });
    const auto request = HttpRequest::Post(m_Server.Url("/echo?q=" + Http::EscapeUrl("a&b ё")), bytes, 5);
    EXPECT_FALSE(request->IsDone());
    FinishAll();

    EXPECT_TRUE(request->Succeeded());
    EXPECT_TRUE(request->Body() == bytes);
    const auto seen = m_Server.Requests().at(0);
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.query.find("q")->second, "a&b ё");
}

TEST_F(HttpTest, TellsNetworkErrorsFromHttpErrors) {
    qb::test::TestServer down;
    down.Stop();
    m_Server.On("/cut", {"a whole body", 200, Fault::CutsTheBody});
    // One byte more than the limit of 1000 set below.
    m_Server.On("/large", {std::string(1001, 'x')});
    m_Server.On("/broken", {"sorry", 503});

    for (const auto& url : {down.Url("/"), m_Server.Url("/cut"), m_Server.Url("/large"), std::string("api/data/get"),
                            std::string(), std::string("file:///etc/passwd")}) {
        const auto request = HttpRequest::Send({.url = url, .maxReplyBytes = 1000});
        FinishAll();
        EXPECT_TRUE(request->IsNetworkError() && !request->IsHttpError() && !request->Succeeded()) << url;
        // Bytes that did arrive before the failure, as with /cut, must not be handed out as a
        // body.
        EXPECT_EQ(request->Body(), "") << url;
    }
    const auto request = HttpRequest::Get(m_Server.Url("/broken"), 5);
    FinishAll();
    EXPECT_TRUE(request->IsHttpError() && !request->IsNetworkError() && !request->Succeeded());
    // An HTTP error is a complete answer, so its body is kept.
    EXPECT_EQ(request->Body(), "sorry");
}

TEST_F(HttpTest, ASilentServerEndsInATimeOutOrAnAbort) {
    m_Server.On("/", {.fault = Fault::NeverAnswers});
    m_Server.On("/half", {std::string(100'000, 'x'), 200, Fault::StallsHalfway});
    const auto waiting = HttpRequest::Get(m_Server.Url("/"), 5);
    const auto aborted = HttpRequest::Get(m_Server.Url("/"), 5);
    const auto stalled = HttpRequest::Get(m_Server.Url("/half"), 5);
    // Up to 100 waits of 0.05 s give the first half time to arrive, while the time-outs stay at
    // zero.
    for (int poll = 0; poll < 100 && stalled->Progress() < 0.5f; ++poll) {
        Http::Wait(0.05);
        Http::Poll(0);
    }
    EXPECT_EQ(waiting->Progress(), 0);
    EXPECT_EQ(stalled->Progress(), 0.5f);
    aborted->Abort();
    Http::Poll(4.5);
    EXPECT_EQ(aborted->ErrorText(), "Request aborted");
    EXPECT_FALSE(waiting->IsDone() || stalled->IsDone());
    // Together with the 4.5 before, this reaches the limit of 5 exactly.
    Http::Poll(0.5);
    EXPECT_EQ(waiting->ErrorText(), "Request timeout");
    EXPECT_TRUE(stalled->IsNetworkError() && stalled->Body().empty());
}

TEST_F(HttpTest, ATransferOutlivesItsCallerAndHandlersCannotHarmEachOther) {
    m_Server.On("/", {"ok"});
    auto caller = std::make_shared<Object>();
    std::string heard;
    // The caller is gone before the answer comes, so its handler must stay silent, yet the server
    // must still receive the whole body.
    HttpRequest::Post(m_Server.Url("/gone"), "save", 5)->OnDone.Subscribe(caller, [&] { heard += "gone "; });
    HttpRequest::Get(m_Server.Url("/"), 5)->OnDone.Subscribe(kNoOwner, [] { throw Error("a broken handler"); });
    HttpRequest::Get(m_Server.Url("/"), 5)->OnDone.Subscribe(kNoOwner, [&] {
        HttpRequest::Get(m_Server.Url("/"), 5)->OnDone.Subscribe(kNoOwner, [&](auto done) { heard += done->Body(); });
    });
    caller.reset();
    FinishAll();
    // The inner request is only sent by a handler during the first round, so it needs a second
    // one.
    FinishAll();
    EXPECT_EQ(heard, "ok");
    EXPECT_EQ(m_Server.Requests("/gone").at(0).body, "save");
}

} // namespace
} // namespace engine
