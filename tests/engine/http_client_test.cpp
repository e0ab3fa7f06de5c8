/*
 * Tests HttpClient against a small server on the local machine, so no outside network is needed.
 * Requests are started with get() and make their way to an answer through repeated poll() calls,
 * inside which the callbacks run. The fixture sets up the server's routes and offers pollUntil and
 * fetch, which turn that into a wait with a deadline. The tests cover answers and limits, refused
 * schemes, failed connections, cancelling, calls made from within callbacks, and destroying a
 * client with work pending.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/local_http_server.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using test_support::HttpReply;
using test_support::LocalHttpServer;
using namespace std::chrono_literals;

// Includes the zero byte and bytes above 127, so a body cut at the first zero or changed as text
// would be noticed.
std::string everyByteValue() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log.setEcho(false);
        server.route("/text", {200, "hello\n"});
        server.route("/binary", {200, everyByteValue(), 0, "", true, "application/octet-stream"});
        server.route("/empty", {200, ""});
        // Answers far later than the 0.5 s timeout used with it, and also keeps a request in
        // flight while its client is destroyed.
        server.route("/slow", {.status = 200, .body = "late", .delaySeconds = 5});
        // Long enough for a request to be cancelled while it is on its way, short enough to wait
        // for.
        server.route("/brief-wait", {.status = 200, .body = "waited", .delaySeconds = 0.3});
        server.route("/big", {200, std::string(2000, 'x')});
        // Without an announced length the client cannot refuse the body up front and has to count
        // the bytes as they arrive.
        server.route("/big-unannounced",
                     {.status = 200, .body = std::string(2000, 'x'), .announceLength = false});
        server.route("/exact", {200, std::string(1000, 'x')});
        // Three redirects lead to /text, with a different status at each hop, so a test can tell
        // from the status where the client stopped.
        server.route("/hop1", {.status = 302, .location = "/hop2"});
        server.route("/hop2", {.status = 301, .location = "/hop3"});
        server.route("/hop3", {.status = 307, .location = "/text"});
        server.route("/loop", {.status = 302, .location = "/loop"});
        server.route("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1/file"});
        ASSERT_TRUE(server.start());
    }

    // Polls the way a frame loop would until `done` holds; false when the deadline passes first.
    bool pollUntil(const std::function<bool()>& done, std::chrono::seconds limit = 20s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is checked before the deadline, so one that already holds succeeds without
        // a poll.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Marks the time spent in poll(), which lets a callback check that it was called from
            // there.
            insidePoll = true;
            client.poll();
            insidePoll = false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Turns the callback into a return value. If no answer comes in time the test fails, and the
    // caller gets a default response instead of an empty optional.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.get(request, [&](const HttpResponse& r) { answer = r; });
        EXPECT_TRUE(pollUntil([&] { return answer.has_value(); })) << request.url;
        return answer.value_or(HttpResponse{});
    }

    engine::Log log;
    LocalHttpServer server;
    // Declared after the log it is built from and after the server, so it is destroyed before
    // both.
    HttpClient client{log};
    bool insidePoll = false;
};

struct FetchCase {
    const char* what;
    std::string path;
    bool ok;
    long status;
    std::string body;
    std::string errorFragment;  // empty: error must be empty
    // The defaults from here on let a case name a limit only when it tests it.
    double timeoutSeconds = 10;
    std::size_t maxBytes = 1 << 20;
    int maxRedirects = 3;
};

TEST_F(HttpClientTest, AnswersFromStatusBodyAndLimits) {
    // The cap is inclusive: 1000 bytes pass with a limit of 1000, while 2000 fail and leave the
    // body empty. The chain from /hop1 needs three redirects. With a limit of 2 the client follows
    // two and stops at the answer of /hop3, status 307. With -1 it follows none and stops at
    // /hop1, status 302. A timeout has status 0, as no answer arrived.
    const std::vector<FetchCase> cases = {
        {"text body", "/text", true, 200, "hello\n", ""},
        {"binary body", "/binary", true, 200, everyByteValue(), ""},
        {"empty body", "/empty", true, 200, "", ""},
        {"query ignored by the route", "/text?v=20240101", true, 200, "hello\n", ""},
        {"not found", "/missing", false, 404, "not found\n", "HTTP 404"},
        {"server slower than the timeout", "/slow", false, 0, "", "timeout", 0.5},
        {"announced body over the cap", "/big", false, 200, "", "body larger than 1000 bytes", 10,
         1000},
        {"streamed body over the cap", "/big-unannounced", false, 200, "",
         "body larger than 1000 bytes", 10, 1000},
        {"body exactly at the cap", "/exact", true, 200, std::string(1000, 'x'), "", 10, 1000},
        {"three redirects followed", "/hop1", true, 200, "hello\n", "", 10, 1 << 20, 3},
        {"one redirect too many", "/hop1", false, 307, "", "more than 2 redirects", 10, 1 << 20, 2},
        {"negative redirect limit means none", "/hop1", false, 302, "", "more than 0 redirects", 10,
         1 << 20, -1},
        {"redirect loop capped", "/loop", false, 302, "", "more than 3 redirects"},
        {"redirect to another scheme", "/to-ftp", false, 302, "", "ftp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The braces fill HttpRequest in order: address, timeout, byte cap, redirect limit.
        const HttpResponse r =
            fetch({server.url(c.path), c.timeoutSeconds, c.maxBytes, c.maxRedirects});
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        if (c.errorFragment.empty()) {
            EXPECT_EQ(r.error, "");
        } else {
            EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
        }
    }
    // Failed requests must be cleared away just like successful ones.
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, ServerSeesTheQueryItWasSent) {
    fetch({server.url("/text?v=1")});
    // The route ignores the query when it looks up its answer, so this checks that the query was
    // sent all the same.
    EXPECT_EQ(server.requests(), std::vector<std::string>{"/text?v=1"});
}

TEST_F(HttpClientTest, RefusesOtherSchemesThroughTheNextPoll) {
    // Upper case, a missing scheme and an empty address are included, so the check cannot just
    // look for a few lower-case prefixes.
    const std::vector<std::string> urls = {"ftp://127.0.0.1/a.txt", "FILE:///etc/passwd",
                                           "127.0.0.1/a.txt", "javascript:alert(1)", ""};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        log.clear();
        std::optional<HttpResponse> answer;
        const int id = client.get({url}, [&](const HttpResponse& r) { answer = r; });
        EXPECT_GT(id, 0);
        // Even a refusal known at once is not delivered from within get(). It gets a normal id,
        // counts as pending and arrives with the next poll, so callers have one way to handle
        // answers.
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(client.pending(), 1u);
        client.poll();
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->ok);
        EXPECT_EQ(answer->status, 0);
        EXPECT_NE(answer->error.find("scheme"), std::string::npos) << answer->error;
        EXPECT_TRUE(log.contains("refused GET"));
    }
    // None of the refused requests may have reached the server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, HttpsSpeaksTlsToTheServer) {
    // The plain server cannot answer a TLS hello, so the failure must come from the handshake.
    std::string url = server.url("/text");
    // Swaps the leading "http" for "https" and keeps the address and port of the plain server.
    url.replace(0, 4, "https");
    const HttpResponse r = fetch({url, 5});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    // The failure must be neither a refused scheme nor a timeout, since either would mean that the
    // handshake was not what failed.
    EXPECT_EQ(r.error.find("scheme"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("timeout"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, ReportsAClosedPort) {
    LocalHttpServer closed;
    // Starting and stopping a server yields the address of a port on which nothing listens any
    // more.
    ASSERT_TRUE(closed.start());
    const std::string url = closed.url("/text");
    closed.stop();
    const HttpResponse r = fetch({url, 5});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnThePollingThread) {
    bool answered = false;
    std::thread::id answeredOn;
    client.get({server.url("/text")}, [&](const HttpResponse& r) {
        EXPECT_TRUE(insidePoll);
        EXPECT_TRUE(r.ok);
        answered = true;
        answeredOn = std::this_thread::get_id();
    });
    // Stops as soon as the server has seen the request, ideally before the answer is delivered.
    // The second part of the condition allows for an answer that comes faster than that.
    ASSERT_TRUE(pollUntil([&] { return answered || !server.requests().empty(); }));
    // The answer is on its way or already here; without poll() it must not be delivered.
    const bool answeredBefore = answered;
    // Gives the answer ample time to arrive while nothing polls, so a callback run by another
    // thread would show up here.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(answered, answeredBefore);
    ASSERT_TRUE(pollUntil([&] { return answered; }));
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, CancelledRequestsNeverAnswer) {
    bool cancelledAnswered = false;
    const int beforeStart =
        client.get({server.url("/text")}, [&](const HttpResponse&) { cancelledAnswered = true; });
    // Cancelled before the first poll, so this request has had no chance to be delivered.
    client.cancel(beforeStart);
    const int inFlight = client.get({server.url("/brief-wait")},
                                    [&](const HttpResponse&) { cancelledAnswered = true; });
    // Waits until a request has reached the server, so that the next cancel hits one that is
    // already under way.
    ASSERT_TRUE(pollUntil([&] { return !server.requests().empty(); }));
    client.cancel(inFlight);
    client.cancel(inFlight);  // twice is harmless
    client.cancel(12345);     // unknown too
    // Cancelled requests stop counting at once, without another poll.
    EXPECT_EQ(client.pending(), 0u);

    // Started later with the same delay, so it answers after the cancelled one would have.
    bool laterAnswered = false;
    client.get({server.url("/brief-wait")}, [&](const HttpResponse& r) {
        EXPECT_EQ(r.body, "waited");
        laterAnswered = true;
    });
    ASSERT_TRUE(pollUntil([&] { return laterAnswered; }));
    EXPECT_FALSE(cancelledAnswered);
}

TEST_F(HttpClientTest, CallbacksMayIssueAndCancelRequests) {
    std::vector<std::string> order;
    int second = 0;
    int third = 0;
    bool fetchedFromCallback = false;
    // Refused addresses are used because their answers are ready at the next poll without any
    // network, which makes the order predictable. The first two are delivered by the same poll, so
    // the first callback can cancel the second while it waits its turn.
    client.get({"ftp://first"}, [&](const HttpResponse&) {
        order.push_back("first");
        client.poll();          // nested: must deliver nothing
        client.cancel(second);  // already answered, waiting in this same poll
        // Issued during a poll, so it must wait for a later one, although its refusal is ready at
        // once.
        third = client.get({"ftp://third"}, [&](const HttpResponse&) { order.push_back("third"); });
        client.get({server.url("/text")}, [&](const HttpResponse& r) {
            fetchedFromCallback = r.ok;
            order.push_back("fetched");
        });
    });
    second = client.get({"ftp://second"}, [&](const HttpResponse&) { order.push_back("second"); });

    client.poll();
    // "second" was cancelled in time, the nested poll delivered nothing, and "third" has not run
    // yet.
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    EXPECT_GT(third, second);
    // The two still open are the refused third request and the fetch of /text.
    EXPECT_EQ(client.pending(), 2u);
    ASSERT_TRUE(pollUntil([&] { return client.pending() == 0; }));
    // The refusal needs just one more poll, while the fetch has to go to the server and back, so
    // it comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "fetched"}));
    EXPECT_TRUE(fetchedFromCallback);
}

TEST_F(HttpClientTest, RunsRequestsSideBySide) {
    std::vector<int> ids;
    int answered = 0;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(client.get({server.url("/brief-wait")}, [&](const HttpResponse& r) {
            EXPECT_TRUE(r.ok) << r.error;
            ++answered;
        }));
    }
    // All five are open before the first poll, so none has to finish before the next may be
    // started.
    EXPECT_EQ(client.pending(), 5u);
    ASSERT_TRUE(pollUntil([&] { return answered == 5; }));
    EXPECT_EQ(client.pending(), 0u);
    // A set drops duplicates, so equal sizes mean that the ids differ from one another.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_GT(*std::min_element(ids.begin(), ids.end()), 0);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsWhatIsPending) {
    bool answered = false;
    {
        // Lives in a scope of its own, so that it is destroyed while its requests are still open.
        // The fixture's client is left out of it.
        HttpClient doomed(log);
        doomed.get({server.url("/slow")}, [&](const HttpResponse&) { answered = true; });
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Polls by hand, because pollUntil drives the fixture's client and not this one.
        while (server.requests().empty() && std::chrono::steady_clock::now() < deadline) {
            doomed.poll();
            std::this_thread::sleep_for(1ms);
        }
        // Without this the test could pass with a request that had never left.
        ASSERT_FALSE(server.requests().empty());
        // Adds a second kind of pending work: a refusal that is ready but has not been polled for.
        // Destroying the client must drop it as well as the request in flight.
        doomed.get({"ftp://refused"}, [&](const HttpResponse&) { answered = true; });
    }
    EXPECT_FALSE(answered);
}

}  // namespace
