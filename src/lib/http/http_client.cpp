/*
 * Runs HTTP requests side by side on one curl multi handle, driven by a frame timer. The request
 * calls all end in start, which stores an HttpTransfer under a new id and makes sure the timer
 * runs. Each frame, pump drops requests whose owner is gone, lets curl move data, finishes or
 * times out transfers, and then has deliver call the callbacks. A transfer must leave the multi
 * handle before it is destroyed, so each path that removes one detaches it first.
 */
#include "lib/http/http_client.h"

#include <map>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "lib/http/http_transfer.h"

namespace ondavel {
namespace {

// The static runs curl's global start once per process and remembers the result, which is checked
// again for each new client. It has to come before the multi handle is made.
void initCurlOnce() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    require(ready, "the HTTP library cannot start");
}

}  // namespace

struct HttpClient::Transfers {
    // The transfer sits behind a pointer because curl holds its address: moving a Pending must not
    // move the HttpTransfer itself.
    struct Pending {
        LifeToken owner;
        Done done;
        std::unique_ptr<HttpTransfer> transfer;
    };

    Transfers() : multi(curl_multi_init()) {
        if (!multi) throw ProgramError("out of memory while starting the HTTP client");
    }
    // The order matters to curl: easy handles leave the multi handle, then are cleaned up by the
    // clear, and the multi handle goes last.
    ~Transfers() {
        for (auto& [id, pending] : byId) detach(*pending.transfer);
        byId.clear();
        curl_multi_cleanup(multi);
    }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    // Takes the transfer out of the multi handle, which must happen before its easy handle goes.
    void detach(HttpTransfer& transfer) const {
        // A transfer has no handle when its address was bad or once it has finished.
        if (transfer.handle()) curl_multi_remove_handle(multi, transfer.handle());
    }

    CURLM* multi;
    // Ordered by id, which is the order of the requests.
    std::map<HttpRequestId, Pending> byId;
};

HttpClient::HttpClient() : HttpClient(engine().scheduler()) {}

HttpClient::HttpClient(Scheduler& scheduler) : _scheduler(scheduler) {
    initCurlOnce();
    _transfers = std::make_unique<Transfers>();
}

// A deliver still on the stack holds its own copy of this flag and learns from it that a callback
// destroyed the client.
HttpClient::~HttpClient() {
    *_alive = false;
}

HttpRequestId HttpClient::get(const Lifetime& owner, std::string url, Done done) {
    return send(owner, {.url = std::move(url)}, std::move(done));
}

HttpRequestId HttpClient::postForm(const Lifetime& owner, std::string url, const FormFields& form, Done done) {
    HttpRequest request{.url = std::move(url), .method = HttpMethod::post, .body = form.encode()};
    request.headers.set("Content-Type", "application/x-www-form-urlencoded");
    return send(owner, std::move(request), std::move(done));
}

HttpRequestId HttpClient::send(const Lifetime& owner, HttpRequest request, Done done) {
    return start(owner, std::move(request), std::nullopt, std::move(done));
}

HttpRequestId HttpClient::download(const Lifetime& owner, HttpRequest request, std::filesystem::path target,
                                   Done done) {
    require(request.method == HttpMethod::get && !request.range,
            "a download is a GET of the whole resource: its range comes from the part file");
    return start(owner, std::move(request), std::move(target), std::move(done));
}

HttpRequestId HttpClient::fetchInto(const Lifetime& owner, HttpRequest request, std::filesystem::path file,
                                    std::uint64_t limit, Done done) {
    require(request.method == HttpMethod::get, "a fetch into a file is a GET");
    // The limit is what tells the transfer to write into `file` itself instead of a part file.
    return start(owner, std::move(request), std::move(file), std::move(done), limit);
}

std::filesystem::path HttpClient::partFile(const std::filesystem::path& target) {
    return HttpTransfer::partFile(target);
}

HttpRequestId HttpClient::start(const Lifetime& owner, HttpRequest request, std::optional<std::filesystem::path> target,
                                Done done, std::optional<std::uint64_t> inPlaceLimit) {
    // A bad address gives a transfer that is already finished and has no handle. It is stored all
    // the same, so that its answer comes from deliver like any other.
    auto transfer = std::make_unique<HttpTransfer>(std::move(request), std::move(target), _authorities, inPlaceLimit);
    if (transfer->handle() && curl_multi_add_handle(_transfers->multi, transfer->handle()) != CURLM_OK)
        throw ProgramError("the HTTP client cannot take another request");
    // Counts up before use, so the first id is 1.
    const HttpRequestId id = ++_lastId;
    _transfers->byId.emplace(id, Transfers::Pending{owner.token(), std::move(done), std::move(transfer)});
    // One timer serves all requests; deliver stops it when none is left, and the next request
    // starts it again.
    if (!_scheduler.isScheduled(_pump)) _pump = _scheduler.everyFrame(_lifetime, [this](double dt) { pump(dt); });
    return id;
}

void HttpClient::cancel(HttpRequestId id) {
    auto found = _transfers->byId.find(id);
    if (found == _transfers->byId.end()) return;
    _transfers->detach(*found->second.transfer);
    _transfers->byId.erase(found);
}

bool HttpClient::isPending(HttpRequestId id) const {
    return _transfers->byId.contains(id);
}

// Each transfer takes the path when it is made, so requests already running keep the one they
// started with.
void HttpClient::trustOnly(std::filesystem::path authorities) {
    _authorities = authorities.string();
}

std::size_t HttpClient::pendingCount() const {
    return _transfers->byId.size();
}

void HttpClient::pump(double dt) {
    auto& byId = _transfers->byId;
    std::erase_if(byId, [&](auto& entry) {
        if (entry.second.owner.alive()) return false;
        _transfers->detach(*entry.second.transfer);
        return true;
    });

    int running = 0;
    curl_multi_perform(_transfers->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_transfers->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Both values are copied out now, because the message is no longer valid once its handle
        // is removed.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        char* self = nullptr;
        // Gives back the HttpTransfer that setUp stored on the handle.
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
        // Must precede finish, which cleans up the easy handle.
        curl_multi_remove_handle(_transfers->multi, easy);
        reinterpret_cast<HttpTransfer*>(self)->finish(result);
    }
    // Time is counted after the data has moved, so bytes of this frame save a request about to
    // expire: with 0.01 s of 20 left, a block resets it to 20 before dt is taken off.
    for (auto& [id, pending] : byId) {
        HttpTransfer& transfer = *pending.transfer;
        if (transfer.finished() || !transfer.countDown(dt)) continue;
        _transfers->detach(transfer);
        transfer.timeOut();
    }
    deliver();
}

void HttpClient::deliver() {
    auto alive = _alive;
    auto& byId = _transfers->byId;
    // A snapshot of the ids in request order. Requests that a callback starts are not in it and
    // wait for the next frame.
    std::vector<HttpRequestId> ids;
    ids.reserve(byId.size());
    for (const auto& entry : byId) ids.push_back(entry.first);

    // Any callback may cancel, start or finish requests, drop its owner or drop this client: look everything up
    // again after each one.
    for (HttpRequestId id : ids) {
        auto found = byId.find(id);
        // A paused owner's request stays in the map with its progress flag untouched, so both
        // progress and answer are still there later.
        if (found == byId.end() || found->second.owner.held()) continue;
        HttpTransfer& transfer = *found->second.transfer;
        if (auto progress = transfer.takeProgress(); progress && transfer.request().onProgress) {
            // Called through a copy, since the callback may cancel its own request and so destroy
            // the original function while it runs.
            auto onProgress = transfer.request().onProgress;
            guarded("HTTP progress", [&] { onProgress(*progress); });
            // The client is gone, so neither `byId` nor any member may be touched from here on.
            if (!*alive) return;
            found = byId.find(id);
            if (found == byId.end() || found->second.owner.held()) continue;
        }
        if (!found->second.transfer->finished()) continue;
        // Taken out of the map before the call: the callback then sees the request as no longer
        // pending, and the answer cannot come twice.
        Transfers::Pending finished = std::move(found->second);
        byId.erase(found);
        guarded("HTTP answer", [&] {
            if (finished.done) finished.done(finished.transfer->response());
        });
        if (!*alive) return;
    }
    if (byId.empty()) _scheduler.cancel(_pump);
}

}  // namespace ondavel
