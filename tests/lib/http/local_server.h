#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace ondavel::test {

// A real HTTP server on 127.0.0.1 and a free port, serving the routes given from its own threads until it is
// dropped. With `Tls::on` it speaks HTTPS with a certificate for 127.0.0.1 from a fresh authority of its own, which
// a client trusts only when told to.
class LocalServer {
public:
    enum class Tls { off, on };
    using Routes = std::function<void(httplib::Server&)>;

    explicit LocalServer(const Routes& routes, Tls tls = Tls::off);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // The address of `path` on this server.
    std::string url(std::string_view path) const;
    // The PEM file of the authority that signed its certificate; empty without TLS.
    const std::string& authorityFile() const { return _authority; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    std::string _authority;
    int _port = 0;
    std::thread _thread;
};

}  // namespace ondavel::test
