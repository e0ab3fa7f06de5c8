#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Log;
class CurlMulti;
struct CurlApi;
class HttpTransfer;

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 10.0;    // overall, connect included
    std::size_t maxBytes = 1 << 20;  // the transfer is aborted as soon as the body would exceed it
    int maxRedirects = 3;
};

struct HttpResponse {
    bool ok = false;   // transfer completed and status 200..299
    long status = 0;   // HTTP status of the last response, 0 when none arrived
    std::string body;  // the bytes received when the transfer completed, whatever the status
    std::string
        error;  // why !ok: "timeout", "body larger than N bytes", "HTTP 404", a curl message
};

// Asynchronous HTTP(S) GET for small files, driven from the frame loop: get() only queues,
// poll() advances every transfer without waiting and runs the callbacks of finished ones.
// Callbacks may call get() and cancel() on this client, but must not destroy it.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Log& log);
    ~HttpClient();  // drops every pending request without running its callback
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Returns an id > 0. A refused request (not http or https) still answers through poll().
    int get(const HttpRequest& request, Callback done);
    // The callback of a cancelled request never runs; unknown or finished ids are ignored.
    void cancel(int id);
    // Call once per frame on the frame thread; the only place callbacks run.
    void poll();
    // Requests whose callback has not run yet and that were not cancelled.
    std::size_t pending() const;

  private:
    struct Answer {
        Callback done;
        HttpResponse response;
    };

    // Opens libcurl on the first request; false (logged once) when it cannot be used.
    bool curlReady();
    int nextId();
    void refuse(int id, std::string reason, Callback done);
    void collectFinishedTransfers();
    void runAnswers();

    Log& log_;
    std::unique_ptr<CurlApi> curl_;
    std::unique_ptr<CurlMulti> multi_;
    std::string curlProblem_;  // why libcurl cannot be used, once it was tried
    std::map<int, std::unique_ptr<HttpTransfer>> transfers_;  // in flight
    std::map<int, Answer> answers_;  // finished or refused, callback not yet run; ordered by id
    int lastId_ = 0;
    bool polling_ = false;
};

}  // namespace engine
