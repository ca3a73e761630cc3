#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "lib/http/http_request.h"
#include "lib/http/http_response.h"

namespace ondavel {

// One exchange on one easy handle of the transfer library: set up from the request, fed by the library as the
// reply comes in and, for a download, writing the body into the part file that becomes the target once the reply
// is whole. HttpClient's own working part; nothing here calls back.
class HttpTransfer {
public:
    // Trusts the certificate authorities of the PEM file `authorities` alone when it is given, else the system's.
    // With `inPlaceLimit` a download writes `target` itself from the request's range on, and fails past that many
    // bytes.
    HttpTransfer(HttpRequest request, std::optional<std::filesystem::path> target, std::string authorities = {},
                 std::optional<std::uint64_t> inPlaceLimit = std::nullopt);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Where a download of `target` grows until it is whole.
    static std::filesystem::path partFile(const std::filesystem::path& target);

    // The easy handle, for the multi handle; null once finished, and from the start when the request could not be
    // made at all.
    void* handle() const { return _easy; }
    bool finished() const { return _finished; }
    // Ends the exchange with the library's result code, and releases the handle (already out of the multi handle).
    void finish(int code);
    // Counts `dt` against the limit of the stage the exchange is in: the reply head's time until the head is whole,
    // then the body's idle time. True once it has run out.
    bool countDown(double dt);
    // Ends the exchange, without waiting for the library, as timed out in the stage it was in.
    void timeOut();
    // What arrived since the last call, when anything did.
    std::optional<HttpProgress> takeProgress();

    const HttpRequest& request() const { return _request; }
    HttpResponse& response() { return _response; }

private:
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
    void setUp();
    bool openPart();
    void finishDownload();
    void release();
    void headerLine(std::string_view line);
    void fail(HttpOutcome outcome, std::string_view detail, int status = HttpResponse::failedStatus);
    int currentStatus() const;

    HttpRequest _request;
    HttpResponse _response;
    std::optional<std::filesystem::path> _target;
    std::string _logUrl;
    void* _easy = nullptr;
    void* _headerList = nullptr;
    std::string _authorities;
    std::string _error;
    // The time left to the stage the exchange is in: a reply's head (connecting and sending included), or its body.
    bool _inHead = true;
    double _headLeft = HttpRequest::replyHeadTimeout;
    double _idleLeft;
    int _headStatus = 0;
    bool _finished = false;
    bool _bodyStarted = false;
    bool _progressed = false;
    std::uint64_t _received = 0;
    // A download's part file, the bytes it had when this exchange began, and whether writing it failed.
    std::FILE* _part = nullptr;
    std::uint64_t _resumeFrom = 0;
    bool _toFile = false;
    bool _fileFailed = false;
    std::string _fileError;
    // Writing the target itself, up to this many bytes; and whether the body ran past them.
    std::optional<std::uint64_t> _inPlaceLimit;
    bool _overran = false;
    std::optional<std::uint64_t> _total;
};

}  // namespace ondavel
