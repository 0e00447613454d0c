/*
 * Checks single web requests from sending to completion against the local test server: success,
 * failure, abort, stall, streaming into a file and waiting inside a routine. Send only starts a
 * request. PollUntil then polls repeatedly, and polling is also what delivers the onDone
 * callbacks. A request that fails still counts as done, so the tests wait for IsDone and then look
 * at the error text and response code.
 */
#include <gtest/gtest.h>

#include "engine/assets/test_files.h"
#include "engine/core/routine.h"
#include "engine/net/test_server.h"
#include "engine/net/web_request.h"

using namespace engine;
using namespace testing_net;
using namespace testing_files;

namespace {

struct WebRequestTest : ::testing::Test {
    TestServer server;
    void TearDown() override {
        // An abort leaves its completion for the next poll, so one poll follows to keep it from
        // reaching into a later test.
        WebRequests::AbortAll();
        WebRequests::Poll();
    }
};

}  // namespace

TEST_F(WebRequestTest, AGetDeliversTheBodyWithRisingProgress) {
    auto request = WebRequest::Get(server.Url("/song"));
    int completions = 0;
    // Captures the handle by reference, since a copy stored in the request's own callback would
    // keep the request alive for ever. The locals must therefore outlive the callback.
    request->onDone = [&](WebRequest& done) {
        EXPECT_EQ(&done, request.get());
        ++completions;
    };
    request->Send();
    EXPECT_FALSE(request->IsDone());  // sending never waits for the network

    std::vector<float> progress;
    ASSERT_TRUE(PollUntil([&] {
        // Sampled once per round. The body comes in 16 pieces about 5 ms apart while polling
        // pauses about 1 ms, so some samples fall between 0 and 1.
        progress.push_back(request->Progress());
        return request->IsDone();
    }));
    EXPECT_EQ(request->Error(), "");
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), TestServer::SlowBody());
    // The odd capitals show that header names are matched without regard to case.
    EXPECT_EQ(request->ResponseHeader("content-TYPE"), "application/octet-stream");
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
    // A further poll must not deliver the completion a second time.
    WebRequests::Poll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(WebRequests::RunningCount(), 0);
}

TEST_F(WebRequestTest, APostSendsItsHeadersAndBody) {
    auto request = WebRequest::Post(server.Url("/echo"), R"({"deviceId":"abc"})");
    request->headers["X-Quor"] = "login";
    request->Send();
    ASSERT_TRUE(PollUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Error(), "");
    // The test sets no content type, so the last field shows what Post adds by itself.
    EXPECT_EQ(request->Text(), R"(login|{"deviceId":"abc"}|application/json)");
}

TEST_F(WebRequestTest, FailuresEndWithAnErrorText) {
    const struct {
        std::string url;
        // The code tells how far the exchange got. "/cut" has 200 because the status arrived
        // before the body broke off, and 0 means that no HTTP answer came at all.
        long code;
        std::string error;  // the start of the text
    } cases[] = {
        {server.Url("/missing"), 404, "HTTP 404"},         {server.Url("/broken"), 500, "HTTP 500"},
        {server.Url("/cut"), 200, "transfer closed"},      {"http://127.0.0.1:1/", 0, "Failed to connect"},
        {"file:///no/such/file", 0, "Couldn't open file"},
    };
    for (const auto& [url, code, error] : cases) {
        auto request = WebRequest::Get(url);
        request->Send();
        ASSERT_TRUE(PollUntil([&] { return request->IsDone(); })) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
        EXPECT_TRUE(request->Error().starts_with(error)) << url << ": " << request->Error();
        EXPECT_EQ(request->ResponseCode(), code) << url;
        if (code == 500) {
            // An HTTP error keeps the body the server sent with it, so a caller can still read the
            // explanation.
            EXPECT_EQ(request->Text(), "server fault");
        }
    }
}

TEST_F(WebRequestTest, AnAbortEndsTheRequestAtOnce) {
    auto request = WebRequest::Get(server.Url("/stall"));
    bool completed = false;
    request->onDone = [&](WebRequest&) { completed = true; };
    request->Send();
    // Waits for the headers, so that the abort hits a request in the middle of its answer and not
    // one still connecting.
    ASSERT_TRUE(PollUntil([&] { return request->ResponseHeader("content-length").has_value(); }));

    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(WebRequests::RunningCount(), 0);
    EXPECT_FALSE(completed);  // completions are delivered by the poll
    WebRequests::Poll();
    EXPECT_TRUE(completed);
}

TEST_F(WebRequestTest, AStalledServerEndsInATimeOut) {
    auto request = WebRequest::Get(server.Url("/stall"));
    request->stallTimeoutSeconds = 0.3;
    request->Send();
    ASSERT_TRUE(PollUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Error(), "Timed out: nothing received for 0.3 s");
}

TEST_F(WebRequestTest, ABodyCanStreamIntoAFile) {
    TempFolder folder;
    auto request = WebRequest::Get(server.Url("/song"));
    request->downloadFile = folder / "song.part";
    request->Send();
    ASSERT_TRUE(PollUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(ReadFile(folder / "song.part"), TestServer::SlowBody());
    EXPECT_EQ(request->Text(), "");
    // The bytes are counted even though they went to the file and Text stays empty: 256 * 1024 =
    // 262144.
    EXPECT_EQ(request->BytesReceived(), TestServer::SlowBody().size());

    auto blocked = WebRequest::Get(server.Url("/song"));
    // The parent folder does not exist. The request must end with an error that names the path.
    blocked->downloadFile = folder / "no such folder/song.part";
    blocked->Send();
    ASSERT_TRUE(PollUntil([&] { return blocked->IsDone(); }));
    EXPECT_NE(blocked->Error().find("no such folder/song.part"), std::string::npos) << blocked->Error();
}

TEST_F(WebRequestTest, ARequestAwaitedByARoutineResumesIt) {
    auto request = WebRequest::Get(server.Url("/echo"));  // a GET on a POST route: 404
    bool resumed = false;
    // The lambda captures nothing on purpose. A coroutine keeps its parameters but not the lambda
    // object, which is gone after this statement, so captures would dangle once the routine
    // resumes.
    auto routine = [](std::shared_ptr<WebRequest> r, bool& flag) -> Routine {
        r->Send();
        co_await r;
        flag = r->IsDone();
    }(request, resumed);
    routine.Step();
    // Step serves as the condition, so each round tries to resume the routine between polls and
    // the wait ends when it has finished.
    ASSERT_TRUE(PollUntil([&] { return routine.Step(); }));
    EXPECT_TRUE(resumed);
    EXPECT_EQ(request->Error(), "HTTP 404");
}
