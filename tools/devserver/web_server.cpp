#include "devserver/web_server.h"

#include <chrono>
#include <future>
#include <map>

#include <httplib.h>

#include "devserver/hostile_replies.h"
#include "devserver/prize_images.h"
#include "devserver/server_faults.h"
#include "devserver/update_service.h"
#include "devserver/web_methods.h"
#include "engine/core/error.h"

namespace ondavel {
namespace {

constexpr const char* jsonType = "application/json";
// How long a call waits for the polling thread before it is given up, so that a stalled poller cannot pin the
// library's threads for ever.
constexpr auto answerLimit = std::chrono::seconds(30);
constexpr int statusUnavailable = 503;
constexpr int statusNotFound = 404;
constexpr const char* pngType = "image/png";

}  // namespace

struct WebServer::Call {
    WebForm form;
    const Answer* route = nullptr;
    std::promise<std::string> answer;
};

WebServer::WebServer(const WebMethods& methods) : _methods(methods), _server(std::make_unique<httplib::Server>()) {}

WebServer::~WebServer() {
    stop();
}

void WebServer::start() {
    const std::string api(apiPath);
    _server->Post(api, [this](const httplib::Request& request, httplib::Response& response) {
        std::map<std::string, std::string, std::less<>> fields;
        for (const auto& [name, value] : request.params) fields.emplace(name, value);
        std::string body = handOver(WebForm(std::move(fields)));
        if (body.empty())
            response.status = statusUnavailable;
        else
            response.set_content(body, jsonType);
    });
    for (const auto& [path, answer] : _routes) {
        _server->Post(path, [this, route = &answer](const httplib::Request& request, httplib::Response& response) {
            std::map<std::string, std::string, std::less<>> fields;
            for (const auto& [name, value] : request.params) fields.emplace(name, value);
            std::string body = handOver(WebForm(std::move(fields)), route);
            if (body.empty())
                response.status = statusUnavailable;
            else
                response.set_content(body, jsonType);
        });
    }
    _server->Get(api, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(WebReply::refuse(WebCode::httpMethodError).body(), jsonType);
    });
    _server->Get(std::string(downloadPath), [](const httplib::Request&, httplib::Response& response) {
        response.set_content("This is the local development server: the game you run is the newest package.\n",
                             "text/plain; charset=utf-8");
    });
    if (_images) {
        _server->Get(std::string(PrizeImages::path) + R"(([a-z_]+)\.png)",
                     [images = _images](const httplib::Request& request, httplib::Response& response) {
                         auto served = images->serve(request.matches[1].str());
                         if (!served) {
                             response.status = statusNotFound;
                             return;
                         }
                         if (served->fault != PrizeImages::Fault::cut) {
                             response.set_content(served->body, pngType);
                             return;
                         }
                         // The length of the whole picture, and only its first half before the connection ends.
                         auto body = std::make_shared<std::string>(std::move(served->body));
                         response.set_content_provider(body->size(), pngType,
                                                       [body](size_t offset, size_t, httplib::DataSink& sink) {
                                                           if (offset >= body->size() / 2) return false;
                                                           sink.write(body->data(), body->size() / 2);
                                                           return true;
                                                       });
                     });
    }
    if (_updates) {
        _server->Get(std::string(UpdateService::versionPath),
                     [updates = _updates](const httplib::Request& request, httplib::Response& response) {
                         std::optional<std::string> installed;
                         if (request.has_param("local")) installed = request.get_param_value("local");
                         auto answer = updates->answer(request.get_param_value("version"), installed);
                         response.set_header("X-Manifest-Signature", answer.signature);
                         response.set_content(answer.body, jsonType);
                     });
        // The library answers a range request with the part asked for.
        _server->Get(std::string(UpdateService::assetsPath) + "(.+)",
                     [updates = _updates](const httplib::Request& request, httplib::Response& response) {
                         auto bytes = updates->asset(request.matches[1].str());
                         if (!bytes) {
                             response.status = statusNotFound;
                             return;
                         }
                         response.set_content(*bytes, "application/octet-stream");
                     });
    }
    // One call per connection: a connection kept open for more would hold up stop() until it timed out.
    _server->set_keep_alive_max_count(1);
    int port = _server->bind_to_any_port("127.0.0.1");
    require(port > 0, "the web API cannot listen on 127.0.0.1");
    _port = static_cast<uint16_t>(port);
    _thread = std::thread([this] {
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // A stop before the library's loop runs would be lost, and its thread never end.
    while (!_server->is_running() && !_listenEnded) std::this_thread::yield();
}

std::string WebServer::handOver(WebForm form, const Answer* route) {
    auto call = std::make_shared<Call>();
    call->form = std::move(form);
    call->route = route;
    auto answer = call->answer.get_future();
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return {};
        _calls.push_back(call);
    }
    if (answer.wait_for(answerLimit) != std::future_status::ready) return {};
    return answer.get();
}

void WebServer::poll() {
    for (auto& held : _held)
        if (--held.polls <= 0) held.call->answer.set_value(std::move(held.body));
    std::erase_if(_held, [](const Held& held) { return held.polls <= 0; });
    while (true) {
        std::shared_ptr<Call> call;
        {
            std::lock_guard lock(_mutex);
            if (_calls.empty()) return;
            call = std::move(_calls.front());
            _calls.pop_front();
        }
        std::string body;
        guarded("web API call",
                [&] { body = call->route ? (*call->route)(call->form) : _methods.answer(call->form).body(); });
        if (HostileReplies* hostile = _faults ? _faults->hostile() : nullptr) {
            body = hostile->bendWeb(body);
            if (const int polls = hostile->webDelay(); polls > 0) {
                _held.push_back({std::move(call), std::move(body), polls});
                continue;
            }
        }
        call->answer.set_value(std::move(body));
    }
}

void WebServer::stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        for (auto& call : _calls) call->answer.set_value({});
        _calls.clear();
        for (auto& held : _held) held.call->answer.set_value({});
        _held.clear();
    }
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

}  // namespace ondavel
