#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/scheduler.h"
#include "lib/http/form_fields.h"
#include "lib/http/http_request.h"
#include "lib/http/http_response.h"

namespace ondavel {

using HttpRequestId = std::uint64_t;

// HTTP/1.1 and HTTPS (certificates and host names verified) on the frame thread; only http and https addresses are
// fetched, and redirects that lead elsewhere fail. Nothing blocks: the transfers move once a frame, from a timer that
// runs while any request is pending. Every request belongs to an owner. Its callbacks come from that timer, never
// from the call that made the request, and never once the owner is gone; while the owner is paused they wait.
// Whatever ends a request, its answer comes once, unless it was cancelled or its owner went: a failure as well, with
// the status that HttpResponse::status names for it. Dropping the client drops every request without a call.
//
// Time is the frame's: connecting, sending and the reply's head have HttpRequest::replyHeadTimeout together (404),
// and the body its request's idle time between bytes (408).
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    // Runs on the engine's scheduler, which must outlive the client.
    HttpClient();
    explicit HttpClient(Scheduler& scheduler);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId get(const Lifetime& owner, std::string url, Done done);
    // POSTs `form` as application/x-www-form-urlencoded.
    HttpRequestId postForm(const Lifetime& owner, std::string url, const FormFields& form, Done done);
    HttpRequestId send(const Lifetime& owner, HttpRequest request, Done done);
    // GETs into the file `target`, whose folder must exist. The body grows in partFile(target); a part left by an
    // earlier attempt is resumed with a range request. Only a whole 2xx reply is flushed to disk and renamed over
    // `target`, so that `target` is always the old file or the new one, never a mix. A failed download keeps its
    // part for the next attempt. Progress counts the bytes in the part, resumed ones included.
    HttpRequestId download(const Lifetime& owner, HttpRequest request, std::filesystem::path target, Done done);
    static std::filesystem::path partFile(const std::filesystem::path& target);
    // GETs into the file `file` itself, for callers that keep their own record of what is whole: the body is
    // appended as it arrives (flushed block by block) to a 206 reply for a range from the file's length, given in
    // `request.range`; any other 2xx reply starts the file afresh, and an error reply's body stays in the answer.
    // A body that would make the file longer than `limit` bytes fails the exchange, the file kept at `limit`. The
    // file's folder must exist.
    HttpRequestId fetchInto(const Lifetime& owner, HttpRequest request, std::filesystem::path file, std::uint64_t limit,
                            Done done);

    // Drops a pending request: nothing of it is called any more. Ids that are not pending are ignored.
    void cancel(HttpRequestId id);
    bool isPending(HttpRequestId id) const;
    std::size_t pendingCount() const;

    // Trusts only the certificate authorities of the PEM file `authorities`, in place of the system's, for the
    // requests started from now on: for tests, whose servers carry certificates of their own making.
    void trustOnly(std::filesystem::path authorities);

private:
    struct Transfers;

    HttpRequestId start(const Lifetime& owner, HttpRequest request, std::optional<std::filesystem::path> target,
                        Done done, std::optional<std::uint64_t> inPlaceLimit = std::nullopt);
    void pump(double dt);
    void deliver();

    Scheduler& _scheduler;
    std::unique_ptr<Transfers> _transfers;
    std::string _authorities;
    HttpRequestId _lastId = 0;
    TimerId _pump = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Lifetime _lifetime;
};

}  // namespace ondavel
