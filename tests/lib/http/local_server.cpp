/*
 * Runs an httplib server on a thread of its own, over plain HTTP or over HTTPS with certificates
 * made on the spot. For TLS the constructor first writes an authority certificate, a server
 * certificate and a server key as PEM files, from which the server loads its own pair. It then
 * registers the routes, binds, starts the thread and waits until the server runs, so a URL can be
 * used as soon as the object exists. The destructor undoes this by stopping the server and joining
 * the thread.
 */
#include "lib/http/local_server.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "support/paths.h"

namespace ondavel::test {
namespace {

// Counted from the moment of signing; each TLS server gets new certificates, so an hour has to
// outlast one server.
constexpr long certificateSeconds = 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Takes `value` in OpenSSL's configuration syntax, such as "critical,CA:TRUE". X509_add_ext stores
// a copy, so the extension made here is freed afterwards.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_nconf_nid(nullptr, &context, nid, value);
    if (!extension || !X509_add_ext(cert, extension, -1)) throw std::runtime_error("cannot make a test certificate");
    X509_EXTENSION_free(extension);
}

// A certificate of `key` named `name`, signed by `issuerKey` in the name of `issuer` (itself when none).
Certificate makeCertificate(EVP_PKEY* key, const char* name, long serial, X509* issuer, EVP_PKEY* issuerKey) {
    Certificate cert(X509_new(), X509_free);
    if (!cert) throw std::runtime_error("cannot make a test certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), certificateSeconds);
    X509_set_pubkey(cert.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    // A certificate without an issuer names itself, so its subject must be set before this point.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    if (!X509_sign(cert.get(), issuerKey, EVP_sha256())) throw std::runtime_error("cannot sign a test certificate");
    return cert;
}

// Closes the file before reporting a failed write, and skips `write` when the file could not be
// opened.
void writePem(const std::string& path, const std::function<bool(std::FILE*)>& write) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file && write(file);
    if (file) std::fclose(file);
    if (!written) throw std::runtime_error("cannot write " + path);
}

struct TlsFiles {
    std::string authority;
    std::string certificate;
    std::string key;
};

// A fresh authority, and a key and certificate for 127.0.0.1 that it signed.
TlsFiles issueCertificates() {
    auto dir = scratchDir();
    TlsFiles files{(dir / "authority.pem").string(), (dir / "cert.pem").string(), (dir / "key.pem").string()};
    Key authorityKey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Key serverKey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!authorityKey || !serverKey) throw std::runtime_error("cannot make a test key");
    Certificate authority =
        makeCertificate(authorityKey.get(), "Ondavel test authority", 1, nullptr, authorityKey.get());
    Certificate server = makeCertificate(serverKey.get(), "127.0.0.1", 2, authority.get(), authorityKey.get());
    writePem(files.authority, [&](std::FILE* f) { return PEM_write_X509(f, authority.get()) == 1; });
    writePem(files.certificate, [&](std::FILE* f) { return PEM_write_X509(f, server.get()) == 1; });
    // No cipher is given, so the key is stored unencrypted and loads without a password. The
    // authority's key is not written at all.
    writePem(files.key, [&](std::FILE* f) {
        return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return files;
}

}  // namespace

LocalServer::LocalServer(const Routes& routes, Tls tls) {
    if (tls == Tls::on) {
        TlsFiles files = issueCertificates();
        _server = std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str());
        _authority = files.authority;
        _scheme = "https";
    } else {
        _server = std::make_unique<httplib::Server>();
        _scheme = "http";
    }
    // One request a connection: a connection kept for reuse would hold the server's stop for seconds.
    _server->set_keep_alive_max_count(1);
    routes(*_server);
    // Binding here, before the thread starts, makes the port known to url() and lets a failure
    // throw with no thread left to join.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the test server cannot listen");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the listening starts is lost, and the thread would never end.
    while (!_server->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // Stopping makes listen_after_bind() return; without it the join would wait forever.
    _server->stop();
    _thread.join();
}

std::string LocalServer::url(std::string_view path) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

}  // namespace ondavel::test
