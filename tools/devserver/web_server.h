#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devserver/web_form.h"

namespace httplib {
class Server;
}

namespace ondavel {

class PrizeImages;
class ServerFaults;
class UpdateService;
class WebMethods;

// The web API over HTTP on 127.0.0.1 and a free port: form POSTs to "/api.php", each answered with the JSON reply of
// `methods`. The HTTP library serves from threads of its own, which only hand each call over: the calls are
// answered on the thread that runs poll(), so the server's state is touched on that thread alone.
class WebServer {
public:
    // The path of the web API, below the server's base address.
    static constexpr std::string_view apiPath = "/api.php";
    // What the new-package prompt opens.
    static constexpr std::string_view downloadPath = "/download";

    // `methods` must outlive the server.
    explicit WebServer(const WebMethods& methods);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Hands out the prize pictures of `images`, which must outlive the server, from start() on.
    void servePrizeImages(PrizeImages& images) { _images = &images; }
    // Answers the hot update's version query and hands out its assets, from `updates`, which must outlive the
    // server, from start() on.
    void serveUpdates(const UpdateService& updates) { _updates = &updates; }
    // Answers the form POSTs to `path` (below the base address) with `answer`, on the thread that runs poll() like
    // the web API's calls; from start() on.
    using Answer = std::function<std::string(const WebForm& form)>;
    void route(std::string path, Answer answer) { _routes.emplace(std::move(path), std::move(answer)); }
    // While `faults`, which must outlive the server, is hostile, its replies are bent and some are held for a
    // number of polls.
    void setFaults(ServerFaults& faults) { _faults = &faults; }
    // Listens; a ProgramError when it cannot.
    void start();
    uint16_t port() const { return _port; }
    // Answers every call that has arrived, without waiting for more.
    void poll();
    // Stops listening; calls still waiting get a 503.
    void stop();

private:
    struct Call;

    // Runs on the library's threads: queues the call and waits until poll() has answered it.
    // `route` is null for the web API's calls.
    std::string handOver(WebForm form, const Answer* route = nullptr);

    const WebMethods& _methods;
    PrizeImages* _images = nullptr;
    const UpdateService* _updates = nullptr;
    ServerFaults* _faults = nullptr;
    std::map<std::string, Answer> _routes;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::atomic<bool> _listenEnded = false;
    uint16_t _port = 0;

    std::mutex _mutex;
    std::deque<std::shared_ptr<Call>> _calls;
    // Answered calls that hostile answers hold back, with the polls each still waits.
    struct Held {
        std::shared_ptr<Call> call;
        std::string body;
        int polls;
    };
    std::vector<Held> _held;
    bool _stopping = false;
};

}  // namespace ondavel
