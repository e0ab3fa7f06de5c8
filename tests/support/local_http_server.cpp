/*
 * Serves fixed replies over HTTP on the loopback address and records which targets were asked for.
 * One thread accepts connections and starts a thread for each client, which reads the request
 * head, looks up the route and sends the reply before closing. Routes, recorded requests and the
 * list of connection threads are shared under one mutex. Waiting on sockets is done in short polls
 * that check the stop flag, so stop() can join all threads without waiting for a slow client.
 */
#include "tests/support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <sstream>

namespace test_support {
namespace {

// Bounds how long a thread waits on a socket before it looks at stop_ again.
constexpr int kPollMilliseconds = 20;
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr auto kReadDeadline = std::chrono::seconds(5);

const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// A TLS hello or other binary noise will never end its head, so it is answered at once.
bool looksLikeHttpText(const std::string& bytes) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // Passes printable ASCII plus tab, CR and LF; a byte of 0x7f or above fails, so unescaped
        // UTF-8 in a head is refused too.
        if ((u < 0x20 && c != '\r' && c != '\n' && c != '\t') || u >= 0x7f) return false;
    }
    return true;
}

// "GET /a?b=1 HTTP/1.1" gives "/a?b=1", query included. An empty result means a bad request: no
// HTTP version, or a target that does not start with a slash.
std::string requestTarget(const std::string& head) {
    const std::string line = head.substr(0, head.find("\r\n"));
    std::istringstream words(line);
    std::string method, target, version;
    words >> method >> target >> version;
    if (version.rfind("HTTP/", 0) != 0 || target.empty() || target[0] != '/') return {};
    return target;
}

std::string responseBytes(const HttpReply& reply) {
    std::string out =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // A reply may leave out its length, so that only the closed connection ends the body, or claim
    // one that differs from the body's real size. A negative claimedLength means the real size.
    if (reply.announceLength)
        out += "Content-Length: " +
               (reply.claimedLength >= 0 ? std::to_string(reply.claimedLength)
                                         : std::to_string(reply.body.size())) +
               "\r\n";
    if (!reply.location.empty()) out += "Location: " + reply.location + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out + reply.body;
}

}  // namespace

// A std::thread destroyed while still joinable terminates the program, so the threads are joined
// here at the latest.
LocalHttpServer::~LocalHttpServer() {
    stop();
}

// May be called while the server runs; a second reply for the same path replaces the first.
void LocalHttpServer::route(const std::string& path, HttpReply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

bool LocalHttpServer::start() {
    // A second start() while running keeps the same port and thread.
    if (listener_ >= 0) return true;
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) {
        std::cerr << "LocalHttpServer: socket: " << std::strerror(errno) << "\n";
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname() reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, length) != 0 || listen(listener_, 64) != 0 ||
        getsockname(listener_, generic, &length) != 0) {
        std::cerr << "LocalHttpServer: cannot listen: " << std::strerror(errno) << "\n";
        close(listener_);
        listener_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    // Must come before the thread starts: after an earlier stop() the flag is still true and would
    // end the accept loop at once.
    stop_ = false;
    acceptor_ = std::thread(&LocalHttpServer::acceptLoop, this);
    return true;
}

void LocalHttpServer::stop() {
    // Makes a repeated stop, such as the destructor's after an explicit one, do nothing.
    if (listener_ < 0) return;
    {
        // Setting the flag under the mutex keeps a delayed reply from testing it, missing the
        // notification and sleeping out its full delay.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopping_.notify_all();
    // The acceptor goes first, so that no connection thread can be added after the list is taken.
    acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but joined outside it, since serve() needs the same mutex to
        // finish.
        connections.swap(connections_);
    }
    for (auto& connection : connections)
        connection.join();
    // Closed only after the join, because the accept loop polls this descriptor.
    close(listener_);
    listener_ = -1;
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::acceptLoop() {
    while (!stop_) {
        pollfd ready{listener_, POLLIN, 0};
        if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Guards the list against stop(). The new thread may already run and wait for this lock
        // when it records its request.
        std::lock_guard lock(mutex_);
        connections_.emplace_back(&LocalHttpServer::serve, this, client);
    }
}

// Owns the client descriptor: whatever the outcome of the request, control reaches the close at
// the end.
void LocalHttpServer::serve(int client) {
    std::string head;
    if (readRequestHead(client, head)) {
        const std::string target = requestTarget(head);
        if (target.empty()) {
            sendAll(client, responseBytes({400, "bad request\n"}));
        } else {
            {
                std::lock_guard lock(mutex_);
                // Recorded before the answer, so a request shows up in requests() even while its
                // reply is delayed.
                requests_.push_back(target);
            }
            answer(client, target);
        }
    }
    close(client);
}

// Collects bytes until the blank line that ends the head. Returns false when the client hangs up,
// the deadline passes, the server stops, or the head is binary or too long; only binary data gets
// a reply.
bool LocalHttpServer::readRequestHead(int client, std::string& head) {
    const auto deadline = std::chrono::steady_clock::now() + kReadDeadline;
    char buffer[4096];
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{client, POLLIN, 0};
        if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        head.append(buffer, static_cast<std::size_t>(got));
        if (!looksLikeHttpText(head)) {
            sendAll(client, responseBytes({400, "bad request\n"}));
            return false;
        }
        // Tested before the size limit, so a head that is complete is accepted even when its last
        // read went past the limit.
        if (head.find("\r\n\r\n") != std::string::npos) return true;
        if (head.size() > kMaxHeadBytes) return false;
    }
    return false;
}

void LocalHttpServer::answer(int client, const std::string& target) {
    const HttpReply reply = replyFor(target);
    // When the server stops during the delay, nothing is sent and the client just sees the
    // connection close.
    if (reply.delaySeconds > 0 && !waitUnlessStopping(reply.delaySeconds)) return;
    sendAll(client, responseBytes(reply));
}

bool LocalHttpServer::sendAll(int client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size() && !stop_) {
        pollfd ready{client, POLLOUT, 0};
        if (::poll(&ready, 1, kPollMilliseconds) <= 0) continue;
        // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that would end
        // the process. MSG_DONTWAIT keeps a large reply from blocking beyond the poll, so the loop
        // still notices stop_.
        const ssize_t wrote =
            send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wrote < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (wrote <= 0) return false;  // the client went away, as an aborting client does
        sent += static_cast<std::size_t>(wrote);
    }
    // False also when stopping cut the reply short.
    return sent == bytes.size();
}

bool LocalHttpServer::waitUnlessStopping(double seconds) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, true when stopping, so the negation means that the
    // full delay passed. The mutex is released during the wait, and other requests go on.
    return !stopping_.wait_for(lock, std::chrono::duration<double>(seconds),
                               [this] { return stop_.load(); });
}

HttpReply LocalHttpServer::replyFor(const std::string& target) const {
    // Routes are matched without the query: "/a?b=1" finds the route "/a".
    const std::string path = target.substr(0, target.find('?'));
    std::lock_guard lock(mutex_);
    const auto found = routes_.find(path);
    if (found == routes_.end()) return {404, "not found\n"};
    // Returned as a copy made under the lock, so a later route() cannot change a reply that is
    // being sent.
    return found->second;
}

}  // namespace test_support
