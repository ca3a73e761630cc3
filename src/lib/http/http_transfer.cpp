/*
 * Carries one HTTP exchange on a curl easy handle, from checking the address to a filled
 * HttpResponse. The constructor prepares the handle; while the client drives it, curl calls
 * onHeader and onBody with what arrives, and finish or timeOut then settles the result and
 * releases the handle. The first block of the body decides by the final status whether the body
 * goes to a file or to memory. `_inHead` picks the time limit that runs, and `_resumeFrom` plus
 * `_received` is the position in the whole body.
 */
#include "lib/http/http_transfer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#include <curl/curl.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace ondavel {
namespace {

// A long because curl_easy_setopt reads its numbers as long from a variable argument list.
constexpr long maxRedirects = 5;
constexpr const char* userAgent = "Ondavel/1.0";
constexpr const char* webProtocols = "http,https";
constexpr int statusPartial = 206;
constexpr int statusRangeNotSatisfiable = 416;

// Text that curl hands out has to be freed by curl_free, not by delete.
struct FreeCurlText {
    void operator()(char* text) const { curl_free(text); }
};
struct FreeCurlUrl {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlText = std::unique_ptr<char, FreeCurlText>;

// Null when the address lacks the part. With no flags set, a port is reported only if the address
// spells one out.
CurlText urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return CurlText(text);
}

// The address as the log may show it: scheme, host, port and path, without credentials or a query, which may
// carry a token. Empty when `url` is no http or https address with a host.
std::string addressForLog(const std::string& url) {
    std::unique_ptr<CURLU, FreeCurlUrl> parsed(curl_url());
    if (!parsed) throw ProgramError("out of memory while reading an address");
    // With no flags, an address without a scheme is refused instead of being given a guessed one.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    CurlText scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
    CurlText host = urlPart(parsed.get(), CURLUPART_HOST);
    if (!scheme || !host || *host == '\0') return {};
    if (std::strcmp(scheme.get(), "http") != 0 && std::strcmp(scheme.get(), "https") != 0) return {};
    std::string shown = fmt::format("{}://{}", scheme.get(), host.get());
    if (CurlText port = urlPart(parsed.get(), CURLUPART_PORT)) shown += fmt::format(":{}", port.get());
    if (CurlText path = urlPart(parsed.get(), CURLUPART_PATH)) shown += path.get();
    return shown;
}

// Sorts curl's result codes into the few outcomes that callers tell apart.
HttpOutcome outcomeOf(CURLcode code, bool fileFailed) {
    switch (code) {
        case CURLE_OK: return HttpOutcome::answered;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpOutcome::unresolved;
        case CURLE_COULDNT_CONNECT: return HttpOutcome::refused;
        case CURLE_OPERATION_TIMEDOUT: return HttpOutcome::timedOut;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE: return HttpOutcome::tls;
        // onBody provokes this code itself by returning 0, either because the file failed or
        // because the body ran over its limit; the flag tells which.
        case CURLE_WRITE_ERROR: return fileFailed ? HttpOutcome::fileError : HttpOutcome::broken;
        // Includes too many redirects, a redirect to another protocol and a body shorter than
        // announced.
        default: return HttpOutcome::broken;
    }
}

// The redirects that the library follows for a GET.
bool isFollowedRedirect(int status) {
    // headerLine uses this to tell whether another head will follow, so it has to agree with what
    // curl follows.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

const char* methodName(HttpMethod method) {
    return method == HttpMethod::post ? "POST" : "GET";
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::optional<std::filesystem::path> target, std::string authorities,
                           std::optional<std::uint64_t> inPlaceLimit)
    : _request(std::move(request)),
      _target(std::move(target)),
      _authorities(std::move(authorities)),
      _idleLeft(_request.idleTimeout),
      _inPlaceLimit(inPlaceLimit) {
    // The log address doubles as the validity check: empty means the request cannot be sent.
    _logUrl = addressForLog(_request.url);
    if (_logUrl.empty()) {
        _logUrl = "(no address)";
        fail(HttpOutcome::badUrl, "");
        // Finished without ever having a handle; the client only has to deliver the answer.
        _finished = true;
        return;
    }
    // In place, the caller's range says where the body starts in the file. No part file is looked
    // for.
    if (_target && _inPlaceLimit) {
        _resumeFrom = _request.range ? _request.range->first : 0;
    } else if (_target) {
        std::error_code error;
        auto length = std::filesystem::file_size(partFile(*_target), error);
        // A part of 500 bytes asks for the range "500-", the first byte it lacks. A missing or
        // empty part sends no range and fetches the whole.
        if (!error && length > 0) {
            _resumeFrom = length;
            _request.range = ByteRange{.first = length};
        }
    }
    setUp();
}

// Also serves transfers dropped midway. The part file is closed but stays on disk, where a later
// download resumes it.
HttpTransfer::~HttpTransfer() {
    if (_part) std::fclose(_part);
    release();
}

// "a.zip" becomes "a.zip.part" in the same folder, so the final rename does not have to cross file
// systems.
std::filesystem::path HttpTransfer::partFile(const std::filesystem::path& target) {
    return target.string() + ".part";
}

void HttpTransfer::setUp() {
    CURL* easy = curl_easy_init();
    if (!easy) throw ProgramError("out of memory while starting an HTTP request");
    _easy = easy;
    // curl keeps a pointer to this buffer and may write up to CURL_ERROR_SIZE bytes, so it must
    // keep its size and place while the handle lives.
    _error.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // No proxy from the environment: the client talks to its servers directly.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_authorities.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, _authorities.c_str());
        // Turns off the default folder of authorities too; otherwise it would count beside the
        // given file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _error.data());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    // curl now holds this object's address, here and in the two settings below, so the object must
    // not move while the handle lives.
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (_request.method == HttpMethod::post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy the body but reads it while sending, so `_request.body` must stay
        // unchanged until the end. The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    }
    if (_request.range) {
        // Bytes 100 to 199 give "100-199"; without a last byte it is "100-". curl copies the
        // string, so the local may go.
        std::string range = fmt::format("{}-", _request.range->first);
        if (_request.range->last) range += fmt::format("{}", *_request.range->last);
        curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
    }
    // A POST goes out at once: no waiting for a "100 Continue" first.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        // "Name:" alone would remove a header; "Name;" sends it empty.
        std::string line = value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value);
        if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
    }
    // curl does not copy the list either; it is kept so that release can free it after the handle.
    _headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
}

// curl passes one whole header line per call and aborts the transfer unless the full byte count is
// returned.
std::size_t HttpTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t bytes = size * count;
    static_cast<HttpTransfer*>(self)->headerLine(std::string_view(data, bytes));
    return bytes;
}

void HttpTransfer::headerLine(std::string_view line) {
    // Each status line begins a reply (an interim one, a redirect, the final one): keep the last reply's fields.
    if (line.starts_with("HTTP/")) {
        _inHead = true;
        _response.headers.clear();
        _headStatus = 0;
        // For "HTTP/1.1 206 Partial Content" the digits after the first space give 206. A line
        // without a number leaves 0.
        if (auto space = line.find(' '); space != std::string_view::npos)
            std::from_chars(line.data() + space + 1, line.data() + line.size(), _headStatus);
        return;
    }
    if (trim(line).empty()) {
        // The head is whole. An interim reply's head is followed by another, and a redirect that the library follows
        // by the next hop's, which gets a time of its own.
        const bool followed = _request.method == HttpMethod::get && isFollowedRedirect(_headStatus) &&
                              _response.headers.contains("location");
        if (followed) {
            // `_inHead` stays true, so the next hop's head is timed from the full limit again.
            _headLeft = HttpRequest::replyHeadTimeout;
        } else if (_headStatus >= 200) {
            // From here the idle time runs instead of the head's. An interim reply such as 100
            // takes neither branch, so its successor shares the time already running.
            _inHead = false;
            _idleLeft = _request.idleTimeout;
        }
        return;
    }
    auto colon = line.find(':');
    // Lines without a name are skipped. Splitting at the first colon keeps later colons in the
    // value.
    if (colon == std::string_view::npos || colon == 0) return;
    _response.headers.add(std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
}

// Takes one block of the body. Returning less than the block's size makes curl end the transfer
// with a write error, which finish then explains.
std::size_t HttpTransfer::onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    transfer._inHead = false;
    transfer._idleLeft = transfer._request.idleTimeout;
    if (!transfer._bodyStarted) {
        transfer._bodyStarted = true;
        // Stays -1 when the server announces no length; then progress has no total.
        curl_off_t length = -1;
        curl_easy_getinfo(transfer._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (transfer._target) transfer._toFile = transfer.openPart();
        if (transfer._fileFailed) return 0;
        // An error reply's body goes to memory and is counted from 0, whatever the part file
        // holds.
        if (!transfer._toFile) transfer._resumeFrom = 0;
        // Must follow openPart, which may reset `_resumeFrom`. With a part of 500 bytes, a 206
        // announcing 300 gives 800; a 200 announcing 800 resets the start to 0 and gives 800 too.
        if (length >= 0) transfer._total = transfer._resumeFrom + static_cast<std::uint64_t>(length);
    }
    if (transfer._toFile) {
        std::size_t kept = bytes;
        // With a limit of 1000, a start at 900 and 60 received, 40 bytes fit: of a block of 64, 40
        // are written and the transfer is marked as overrun. The min keeps the unsigned
        // subtraction from wrapping when the position is already past the limit.
        if (transfer._inPlaceLimit) {
            const std::uint64_t room =
                *transfer._inPlaceLimit - std::min(*transfer._inPlaceLimit, transfer._resumeFrom + transfer._received);
            if (room < bytes) {
                kept = static_cast<std::size_t>(room);
                transfer._overran = true;
            }
        }
        // Flushed block by block, so that an interrupted download resumes from what it had.
        if (std::fwrite(data, 1, kept, transfer._part) != kept || std::fflush(transfer._part) != 0) {
            transfer._fileFailed = true;
            transfer._fileError = std::strerror(errno);
            return 0;
        }
        // The bytes that fitted are written and counted before the transfer is stopped.
        if (transfer._overran) {
            transfer._received += kept;
            transfer._progressed = true;
            return 0;
        }
    } else {
        transfer._response.body.append(data, bytes);
    }
    transfer._received += bytes;
    transfer._progressed = true;
    return bytes;
}

// False has two meanings: an error status, whose body belongs in memory, or a file that would not
// open, which also sets `_fileFailed`.
bool HttpTransfer::openPart() {
    const int status = currentStatus();
    if (!isSuccess(status)) return false;
    // A server that ignores the range sends the whole resource again: start the file afresh.
    const bool append = status == statusPartial && _resumeFrom > 0;
    if (!append) _resumeFrom = 0;
    // "ab" adds to the bytes already there, "wb" empties the file first.
    _part = std::fopen((_inPlaceLimit ? *_target : partFile(*_target)).c_str(), append ? "ab" : "wb");
    if (!_part) {
        _fileFailed = true;
        _fileError = std::strerror(errno);
        return false;
    }
    return true;
}

// Settles the exchange from curl's result code. The easy handle must still exist, since the status
// is read from it, so release comes after everything else.
void HttpTransfer::finish(int code) {
    HttpOutcome outcome = outcomeOf(static_cast<CURLcode>(code), _fileFailed);
    if (outcome == HttpOutcome::answered && _inHead) {
        // The library takes a close inside the head for the end of it.
        fail(HttpOutcome::broken, "the reply's head broke off");
    } else if (outcome == HttpOutcome::answered) {
        _response.outcome = outcome;
        _response.status = currentStatus();
    } else if (_overran) {
        fail(HttpOutcome::broken, "the body ran past its expected length");
    } else {
        // The error buffer has a fixed size padded with zeros, so the message is cut at the first
        // zero.
        fail(outcome, outcome == HttpOutcome::fileError ? _fileError : _error.substr(0, _error.find('\0')));
    }
    // May still turn a good reply into a file error.
    if (_target) finishDownload();
    release();
    _finished = true;
}

bool HttpTransfer::countDown(double dt) {
    // A reference, so the subtraction below lasts into the next frame. The other limit stands
    // still meanwhile.
    double& left = _inHead ? _headLeft : _idleLeft;
    left -= dt;
    return left <= 0;
}

// Ends the exchange from the client's side. The client detaches the handle first, because release
// destroys it. The part file stays for the next attempt.
void HttpTransfer::timeOut() {
    if (_inHead)
        fail(HttpOutcome::timedOut, "no whole reply head in time");
    else
        fail(HttpOutcome::timedOut, "the body stalled", HttpResponse::timedOutStatus);
    if (_part) std::fclose(std::exchange(_part, nullptr));
    release();
    _finished = true;
}

void HttpTransfer::finishDownload() {
    const auto part = partFile(*_target);
    if (!_response.ok()) {
        if (_part) std::fclose(std::exchange(_part, nullptr));
        // The part no longer fits the resource; keeping it would fail every later attempt the same way.
        if (!_inPlaceLimit && _response.answered() && _response.status == statusRangeNotSatisfiable) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
        }
        return;
    }
    // A reply without a body never reaches onBody, so the file is opened here; an empty resource
    // then still yields an empty file.
    if (!_part && !openPart()) {
        fail(HttpOutcome::fileError, _fileError);
        return;
    }
    std::FILE* file = std::exchange(_part, nullptr);
    // fflush hands the buffered bytes to the system and fsync puts them on disk. Both come before
    // the rename, so that the target's name never leads to data not yet stored.
    bool written = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    // Saved before fclose, which may change errno.
    std::string why = written ? "" : std::strerror(errno);
    // The file is closed in any case, but an error in closing is reported only if nothing failed
    // earlier.
    if (std::fclose(file) != 0 && written) {
        written = false;
        why = std::strerror(errno);
    }
    std::error_code error;
    // A file written in place already has its final name.
    if (written && !_inPlaceLimit) std::filesystem::rename(part, *_target, error);
    if (!written || error) fail(HttpOutcome::fileError, written ? error.message() : why);
}

std::optional<HttpProgress> HttpTransfer::takeProgress() {
    // Reading clears the flag, so several blocks in one frame make one report.
    if (!std::exchange(_progressed, false)) return std::nullopt;
    // Counts resumed bytes: 500 in the part and 64 new ones report 564.
    return HttpProgress{.received = _resumeFrom + _received, .total = _total};
}

int HttpTransfer::currentStatus() const {
    // After release the handle is gone and the stored status answers.
    if (!_easy) return _response.status;
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

// Replaces outcome and status but leaves headers and body as far as they arrived. The log gets the
// shortened address, not the request's own.
void HttpTransfer::fail(HttpOutcome outcome, std::string_view detail, int status) {
    _response.outcome = outcome;
    _response.status = status;
    logWarning("HTTP {} {} failed: {}{}{}", methodName(_request.method), _logUrl, describe(outcome),
               detail.empty() ? "" : ": ", detail);
}

// The handle goes before the list it refers to. Exchanging the pointers for null makes a second
// call, as from the destructor, do nothing.
void HttpTransfer::release() {
    if (_easy) curl_easy_cleanup(std::exchange(_easy, nullptr));
    if (_headerList) curl_slist_free_all(static_cast<curl_slist*>(std::exchange(_headerList, nullptr)));
}

}  // namespace ondavel
