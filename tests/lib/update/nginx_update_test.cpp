/*
 * Runs one update against a real nginx process instead of the fixture's own HTTP server. The test
 * writes a release's manifest and blobs below a scratch web root, starts nginx on a loopback port
 * and points the update manager at it through versionUrl. It also plants a partial download, so
 * that the access log shows whether just the missing rest was asked for. The manifest text must be
 * final before nginx starts, because its signature is written into the configuration as a fixed
 * header.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/update/update_fixture.h"
#include "support/real_wait.h"

extern char** environ;

namespace ondavel::test {
namespace {

namespace fs = std::filesystem;

// Tries fixed places, not PATH; an empty result makes the test skip.
std::optional<fs::path> findNginx() {
    for (const char* place : {"/usr/sbin/nginx", "/usr/local/sbin/nginx", "/usr/bin/nginx"})
        if (fs::exists(place)) return fs::path(place);
    return std::nullopt;
}

// A port on 127.0.0.1 that was free a moment ago.
int freePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0 from the zeroed address, so the kernel picks a free one and getsockname
    // reads it back.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

bool accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Asset keys such as res/config/texts.json contain folders, hence the parent creation. The
// temporary stream closes at the end of its statement, so the file is complete on return.
void writeFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// nginx as the test user, from a configuration in a scratch folder, serving `www` on loopback.
class Nginx {
public:
    Nginx(const fs::path& program, const fs::path& folder, int port, const std::string& signature)
        : _folder(folder), _port(port) {
        for (const char* temp : {"body", "proxy", "fastcgi", "uwsgi", "scgi"}) fs::create_directories(folder / temp);
        const std::string dir = folder.string();
        // With no daemon and no master process, the spawned pid is the server itself, which the
        // destructor can signal and reap. Doubled braces are fmt's escape for single ones.
        std::ofstream(folder / "nginx.conf") << fmt::format(
            R"(daemon off;
master_process off;
pid {0}/nginx.pid;
error_log {0}/error.log;
events {{ worker_connections 32; }}
http {{
    log_format ranges '$uri $http_range $status';
    access_log {0}/access.log ranges;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    server {{
        listen 127.0.0.1:{1};
        root {0}/www;
        location = /cdnApi.php {{
            default_type application/json;
            add_header X-Manifest-Signature "{2}" always;
        }}
    }}
}}
)",
            dir, _port, signature);
        // argv points into these strings, so they must live until posix_spawn returns.
        std::string prefix = dir + "/";
        std::string config = dir + "/nginx.conf";
        std::string errors = dir + "/error.log";
        std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                                   const_cast<char*>("-p"),
                                   prefix.data(),
                                   const_cast<char*>("-c"),
                                   config.data(),
                                   const_cast<char*>("-e"),
                                   errors.data(),
                                   nullptr};
        // A pid of 0 marks a failed start, for which ready() returns false and the destructor does
        // nothing.
        if (::posix_spawn(&_pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) _pid = 0;
    }
    ~Nginx() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        int status = 0;
        ::waitpid(_pid, &status, 0);
    }
    // A copy would signal and wait for the same process a second time.
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    // Waits, without sleeping, until it takes connections or has ended.
    bool ready() const {
        auto deadline = std::chrono::steady_clock::now() + test::HANG_GUARD;
        while (_pid > 0 && std::chrono::steady_clock::now() < deadline) {
            if (accepts(_port)) return true;
            int status = 0;
            // With WNOHANG the call returns 0 while nginx runs and its pid once it has exited, so
            // a failed start is reported at once and not after the whole guard.
            if (::waitpid(_pid, &status, WNOHANG) == _pid) return false;
            std::this_thread::yield();
        }
        return false;
    }
    std::string log(const char* name) const {
        std::ifstream in(_folder / name);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    fs::path _folder;
    int _port = 0;
    pid_t _pid = 0;
};

class NginxUpdate : public UpdateTest {};

TEST_F(NginxUpdate, UpdatesFromAPlainWebServerAndResumesACutDownload) {
    auto program = findNginx();
    if (!program) GTEST_SKIP() << "nginx is not installed (apt-get install nginx-light)";

    const std::string big(250000, 'b');
    Release old{.version = "1", .files = {{"res/config/texts.json", "old"}}};
    Release fresh{.version = "2",
                  .files = {{"res/config/texts.json", "new"}, {"res/big.bin", big}},
                  .bundles = {{"2", {{"res/ui/a.png", "picture a"}, {"res/ui/b.png", "picture b"}}}}};

    const fs::path site = root / "nginx";
    const int port = freePort();
    const std::string base = fmt::format("http://127.0.0.1:{}", port);
    // The same string is served and signed, since the signature covers exact bytes and a second
    // dump could differ.
    const std::string text = fresh.manifest(base + "/pkg/").dump(2);
    writeFile(site / "www/cdnApi.php", text);
    for (const auto& [key, bytes] : fresh.blobs()) writeFile(site / "www/pkg" / key, bytes);
    Nginx nginx(*program, site, port, sign(text));
    ASSERT_TRUE(nginx.ready()) << nginx.log("error.log");

    package(old);
    // Stands for a download of res/big.bin cut off after 100000 of its 250000 bytes.
    writeFile(storage / "res/big.bin.upd", big.substr(0, 100000));
    // makeMgr reads this and appends its query path, so it has to be set first and carry no
    // trailing slash.
    versionUrl = base;
    makeMgr(3);
    ASSERT_TRUE(runCheck()) << nginx.log("error.log");
    EXPECT_EQ(installedTree(), fresh.installedFiles());
    // The log line is path, Range header and status. HTTP cuts a range end at or past the length
    // back to the last byte, here 249999, so 206 answers the remaining 150000 bytes.
    EXPECT_NE(nginx.log("access.log").find("/pkg/res/big.bin bytes=100000-250000 206"), std::string::npos)
        << nginx.log("access.log");
}

}  // namespace
}  // namespace ondavel::test
