#include "lib/http/local_server.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "support/paths.h"

namespace ondavel::test {
namespace {

constexpr long certificateSeconds = 3600;

// Writes a key and a certificate for 127.0.0.1, signed by that key, and returns their paths.
std::pair<std::string, std::string> selfSignedCertificate() {
    auto dir = scratchDir();
    std::string keyPath = (dir / "key.pem").string();
    std::string certPath = (dir / "cert.pem").string();
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("cannot make a test certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_set_version(cert, 2);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), certificateSeconds);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    std::FILE* keyFile = std::fopen(keyPath.c_str(), "wb");
    std::FILE* certFile = std::fopen(certPath.c_str(), "wb");
    bool written = keyFile && certFile && PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr) &&
                   PEM_write_X509(certFile, cert);
    if (keyFile) std::fclose(keyFile);
    if (certFile) std::fclose(certFile);
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!written) throw std::runtime_error("cannot write a test certificate");
    return {certPath, keyPath};
}

}  // namespace

LocalServer::LocalServer(const Routes& routes, Tls tls) {
    if (tls == Tls::on) {
        auto [cert, key] = selfSignedCertificate();
        _server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        _scheme = "https";
    } else {
        _server = std::make_unique<httplib::Server>();
        _scheme = "http";
    }
    // One request a connection: a connection kept for reuse would hold the server's stop for seconds.
    _server->set_keep_alive_max_count(1);
    routes(*_server);
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the test server cannot listen");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the listening starts is lost, and the thread would never end.
    while (!_server->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    _server->stop();
    _thread.join();
}

std::string LocalServer::url(std::string_view path) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

}  // namespace ondavel::test
