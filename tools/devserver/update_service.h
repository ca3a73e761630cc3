#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ed25519_keys.h"

namespace ondavel {

// The hot update's side of the local server. With a folder published, every version query is answered with that
// folder as one new version: a manifest of its files, each file of at most `bundledLimit` bytes carried in one patch
// bundle with its description, the larger ones as assets of their own. Without one, a query is answered with the
// version the client already has, so there is nothing to do. Every answer is signed with a key made at start, whose
// public half goes into the client's settings as `updateKey`. Safe to call from the web server's threads.
class UpdateService {
public:
    static constexpr std::string_view versionPath = "/cdnApi.php";
    // Assets are served below this path, ranges included.
    static constexpr std::string_view assetsPath = "/update/";
    static constexpr std::size_t bundledLimit = 64 * 1024;

    struct Answer {
        std::string body;
        // Base64 Ed25519 signature of `body`.
        std::string signature;
    };

    UpdateService();

    // Publishes the files of `folder`, which mirrors the client's storage folder (folder/res/ui/x.png lands in the
    // storage's res/ui/x.png), as assets below `base` ("http://127.0.0.1:PORT"). A ProgramError when the folder
    // cannot be read.
    void publish(const std::filesystem::path& folder, const std::string& base);
    // The published version's name; none without a publication.
    std::optional<std::string> version() const;
    // The answer to a query about version `asked`, from a client whose installed version is `installed` when it
    // says so.
    Answer answer(std::string_view asked, std::optional<std::string_view> installed) const;
    // The bytes of the published asset `key`; none for any other key.
    std::optional<std::string> asset(std::string_view key) const;
    // The base64 public key that verifies the answers.
    std::string publicKey() const;
    // Sets `updateKey` in the client's settings file to the public key.
    void writeKeyInto(const std::filesystem::path& settingsFile) const;

private:
    Answer signAnswer(std::string body) const;

    Ed25519Keys _keys;
    mutable std::mutex _mutex;
    std::optional<std::string> _version;
    std::string _manifest;
    std::map<std::string, std::string, std::less<>> _assets;
};

}  // namespace ondavel
