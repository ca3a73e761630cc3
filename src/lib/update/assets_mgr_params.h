#pragma once

#include <string>
#include <vector>

namespace ondavel {

// What the owner of an AssetsMgr fixes at its creation.
struct AssetsMgrParams {
    // The version query's address with the fields the owner fixes (pid, imei, channelId, versionCode).
    std::string versionUrl;
    // The writable storage folder, ending in "/"; every path of a manifest is relative to it.
    std::string storagePath;
    std::string versionPath = "version.manifest";
    // Downloads that run at once.
    int batch = 1;
    // The archives of this client's processor form: moved into place, kept from deletion and mounted again.
    std::vector<std::string> codePackages;
    // The base64 Ed25519 public key that signs manifests. Without it every manifest is refused.
    std::string updateKey;
    // This client's processor form, against an asset's `arch` (on iOS only).
    std::string processorForm = "arm64";
};

}  // namespace ondavel
