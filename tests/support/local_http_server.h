#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// What the server answers on one path.
struct HttpReply {
    int status = 200;
    std::string body{};
    // Wait this long before answering, to make clients time out.
    double delaySeconds = 0;
    // Sent as Location when not empty, for redirects.
    std::string location{};
    // False: no Content-Length; the body ends when the connection closes.
    bool announceLength = true;
    std::string contentType = "text/plain";
    // When not negative, the Content-Length announced instead of the body's (a cut answer).
    long long claimedLength = -1;
};

// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, answering GETs from a route table
// on its own threads, one connection per request. Unknown paths answer 404. Routes match the path
// without its query, so "/a.txt?v=1" finds route "/a.txt".
//
//   LocalHttpServer server;
//   server.route("/a.txt", {200, "2"});
//   ASSERT_TRUE(server.start());
//   fetch(server.url("/a.txt"));
class LocalHttpServer {
  public:
    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Routes may be set or replaced before or after start().
    void route(const std::string& path, HttpReply reply);
    // Binds and starts listening; false (with a message on stderr) when that fails.
    bool start();
    // Closes the port and joins every thread; pending delays end early. Safe to call twice.
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    // Request targets received so far, query included, in arrival order.
    std::vector<std::string> requests() const;

  private:
    void acceptLoop();
    void serve(int client);
    bool readRequestHead(int client, std::string& head);
    void answer(int client, const std::string& target);
    bool sendAll(int client, const std::string& bytes);
    bool waitUnlessStopping(double seconds);
    HttpReply replyFor(const std::string& target) const;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    std::map<std::string, HttpReply> routes_;
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
    std::atomic<bool> stop_{false};
    int listener_ = -1;
    int port_ = 0;
};

}  // namespace test_support
