/*
 * Updates a game's files in stages: check reads the installed manifest and fetches a signed newer
 * one, a job works out which assets differ, and update downloads them into temporary files, after
 * which verification, unpacking and installation each start the next. The stages share one State,
 * and its manifest copy on disk records progress so that a later run can take it up. Listeners are
 * called in the middle of this work and may stop or restart it, so many steps test the outcome of
 * an event before going on. check has to come before update, which throws without an installed
 * manifest.
 */
#include "lib/update/assets_mgr.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <fmt/printf.h>

#include "engine/core/base64.h"
#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/percent_encoding.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "lib/http/http_client.h"
#include "lib/jobs/job_scheduler.h"
#include "lib/update/patch_config.h"
#include "lib/update/storage_folder.h"

namespace ondavel {
namespace {

// Marks a file that is not yet in place: a partial download, a file cut out of a bundle, or the
// saved manifest. For example, "a.zip" is first written as "a.zip.upd".
constexpr std::string_view tempSuffix = ".upd";
constexpr std::string_view patchMark = "patch_";
constexpr std::string_view patchConfigPrefix = "patch_config_";

std::string temp(std::string_view name) {
    return fmt::format("{}{}", name, tempSuffix);
}

// Partial content counts as success because downloads ask for a byte range.
bool isSuccess(int status) {
    return status == AssetsMgr::HTTP_STATUS_OK || status == AssetsMgr::HTTP_STATUS_PARTIAL;
}

// The bundle description that goes with the bundle stored at `savePath` ("patch_<tag>.<ext>").
std::string patchConfigOf(const std::string& savePath) {
    // For "patch_12.zip" the six characters of the mark are dropped, leaving "12.zip"; the cut at
    // the first dot gives "12", and the result is "patch_config_12.json". The min keeps substr
    // from throwing on a path shorter than the mark.
    std::string tag = savePath.substr(std::min(savePath.size(), patchMark.size()));
    tag = tag.substr(0, tag.find('.'));
    return fmt::format("{}{}.json", patchConfigPrefix, tag);
}

}  // namespace

// The working state behind the public class. Its callbacks capture the raw `this`, so they are
// bound to `run` or removed by cancelRun() before the object goes.
struct AssetsMgr::State {
    State(AssetsMgrParams params, HttpClient& http, JobScheduler& jobs, FileSystem& files)
        : params(std::move(params)), http(http), jobs(jobs), files(files), storage(this->params.storagePath) {
        // Hands the storage folder the same permission check that downloads use, so both obey one
        // hook and one halted flag.
        storage.setPermit([this](std::string_view what) { return permitWrite(what); });
    }
    // Clears the flag first, so that a function still on the stack, whose callback destroyed this
    // object, can see it through its own copy of the pointer.
    ~State() {
        *alive = false;
        cancelRun();
    }

    AssetsMgrParams params;
    HttpClient& http;
    JobScheduler& jobs;
    FileSystem& files;
    StorageFolder storage;
    CodeModules modules;
    Signal<const AssetsEvent&> events;
    WriteHook writeHook;
    // Ends with the engine; `run` ends with each run, so nothing of an abandoned run calls back.
    Lifetime lifetime;
    Lifetime run;
    // Counts the calls of check(). A step that called out compares it to learn whether another run
    // has begun.
    std::uint64_t runNumber = 0;
    // Set when the write hook refuses, and cleared only by check(). While it is set, no event is
    // raised and no write is permitted.
    bool halted = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // Empty before check() and after a failed verification, which makes update() throw until
    // check() has run again.
    std::optional<VersionManifest> local;
    // The manifest being updated to. Its entries also carry the state and byte count of each
    // download, which save() writes to disk.
    std::optional<VersionManifest> remote;
    // True while `remote` came from the saved copy, so that an answer of the same version can go
    // on with the progress recorded there.
    bool savedLoaded = false;
    std::vector<std::string> updateList;
    // Installed assets that the new manifest no longer lists. install() deletes them only after
    // the new manifest is in place.
    std::map<std::string, AssetInfo> removalInfo;
    int updateCount = 0;
    std::int64_t updateSize = 0;
    int updatedCount = 0;
    std::int64_t updatedSize = 0;
    // The next entry of updateList to start, shared by the parallel downloads.
    std::size_t runningIndex = 0;
    std::set<HttpRequestId> downloads;
    std::vector<JobHandle> jobHandles;
    // The keys that passed verification in this run: the only ones moved into place.
    std::set<std::string> verified;

    std::string manifestTemp() const { return temp(params.versionPath); }

    // Asks the hook, if one is set. A refusal cancels the run, and from then on the answer is
    // false without asking again until check() starts a new run.
    bool permitWrite(std::string_view what) {
        if (halted) return false;
        if (writeHook && !writeHook(what)) {
            halted = true;
            cancelRun();
            return false;
        }
        return true;
    }

    // Renewing `run` at the end also cuts off the version query, which is not listed in
    // `downloads`.
    void cancelRun() {
        for (auto id : downloads) http.cancel(id);
        downloads.clear();
        for (auto handle : jobHandles) jobs.removeJob(handle);
        jobHandles.clear();
        run.renew();
    }

    // Ends the job at work, whose items fail from here on.
    void stopJobs() {
        for (auto handle : jobHandles) jobs.removeJob(handle);
        jobHandles.clear();
    }

    // True while the run that raised the event goes on: the engine is there, not stopped, and no listener began
    // another run.
    bool emit(AssetsEvent event) {
        if (halted) return false;
        // A listener may destroy this object. The copied flag is tested first below, and the
        // members are read only if it still holds true.
        auto stillAlive = alive;
        const auto number = runNumber;
        events.emit(event);
        return *stillAlive && !halted && runNumber == number;
    }
    bool progress(AssetsUpdateType type, AssetsEvent event = {}) {
        event.name = EVENT_PROGRESS;
        event.type = type;
        return emit(std::move(event));
    }
    bool complete(AssetsUpdateType type) { return emit({.name = EVENT_COMPLETE, .type = type}); }
    // Raising the failure does not end the run by itself: a job at work goes on to its next item
    // unless the caller ends it with stopJobs().
    void failure(AssetsUpdateType type, std::optional<std::string> path, std::vector<std::string> failedFiles = {}) {
        logWarning("update failed: {}{}{}", describe(type), path ? " " : "", path.value_or(""));
        emit({.name = EVENT_FAILURE, .type = type, .path = std::move(path), .failedFiles = std::move(failedFiles)});
    }

    template <class Item>
    void addJob(std::vector<Item> items, std::function<void(Item&)> work, std::function<void()> done) {
        JobOptions options{.evaluateTime = JobScheduler::MAX_TIME_PER_FRAME,
                           .onComplete = [done = std::move(done)](bool finished) {
                               // `done` starts the next stage, so it must not run for a job that
                               // ended before its last item.
                               if (finished) done();
                           }};
        jobHandles.push_back(jobs.addJob<Item>(run, std::move(items), std::move(work), std::move(options)));
        jobs.run();
    }

    // Whether the asset differs from the installed one, so that this run verifies and installs it.
    bool changed(const std::string& key, const AssetInfo& info) const {
        // Compares the checksums of the two manifests and reads no file. A missing installed
        // manifest or an asset new to it counts as changed.
        if (!local) return true;
        auto found = local->assets.find(key);
        return found == local->assets.end() || found->second.md5 != info.md5;
    }

    bool sameArch(const AssetInfo& info) const {
        // Architectures are told apart on iOS only, and an asset that names none fits there too.
        if (engine().platform() != Platform::ios || !info.arch) return true;
        return *info.arch == params.processorForm;
    }

    // --- loading the manifests

    void check() {
        // Clears what the previous run left before anything here can fail. Counting the run up
        // tells steps of the old run, still on the stack below a listener, to stop.
        cancelRun();
        ++runNumber;
        halted = false;
        local.reset();
        remote.reset();
        savedLoaded = false;
        updateList.clear();
        removalInfo.clear();
        updateCount = updatedCount = 0;
        updateSize = updatedSize = 0;
        runningIndex = 0;
        verified.clear();

        if (!storage.makeRoot()) return failure(TYPE_ASSETS, params.storagePath);
        // A missing or empty installed manifest throws, while one that does not parse is reported
        // as a failure event.
        auto installed = files.readText(params.versionPath);
        if (!installed || installed->empty())
            throw ProgramError(fmt::sprintf("local version file [%s] is invalid.", params.versionPath));
        local = VersionManifest::parse(*installed, params.versionPath);
        if (!local) return failure(TYPE_VERSION, params.versionPath);

        // A saved copy was left by a run that did not reach the end of installation. The query
        // then asks for that copy's version and passes the installed one as `local`.
        auto saved = storage.read(manifestTemp());
        if (!saved) return query(local->version, std::nullopt);
        auto parsed = VersionManifest::parse(*saved, manifestTemp());
        if (!parsed) {
            // A copy that does not parse is dropped, and the check goes on as if there were none.
            // A failed removal matters only when it halted the run.
            if (!storage.remove(manifestTemp()) && halted) return;
            return query(local->version, std::nullopt);
        }
        remote = std::move(parsed);
        savedLoaded = true;
        // The saved copy is of the installed version, so the run completes without asking the
        // server.
        if (remote->version == local->version) {
            applySearchPaths();
            complete(TYPE_ALL);
            return;
        }
        query(remote->version, local->version);
    }

    // Sets the query's own fields and keeps the others. From "v?a=1&version=3", with version 5 and
    // installed version 4, comes "v?a=1&version=5&os=ios&local=4".
    std::string queryUrl(const std::string& version, const std::optional<std::string>& installed) const {
        const auto& url = params.versionUrl;
        const auto mark = url.find('?');
        std::string base = url.substr(0, mark);
        std::vector<std::pair<std::string, std::string>> fields;
        if (mark != std::string::npos) {
            std::string_view query = std::string_view(url).substr(mark + 1);
            while (!query.empty()) {
                auto amp = query.find('&');
                auto pair = query.substr(0, amp);
                query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
                // Skips the empty piece in the middle of "a=1&&b=2".
                if (pair.empty()) continue;
                auto eq = pair.find('=');
                // A field without an equals sign is kept with an empty value, so "x" is written
                // back as "x=".
                fields.emplace_back(std::string(pair.substr(0, eq)),
                                    eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1)));
            }
        }
        auto set = [&](const std::string& name, const std::string& value) {
            // Names are compared decoded, so a percent-encoded spelling of the same name is
            // replaced as well and not sent beside the new one.
            std::erase_if(fields, [&](const auto& field) { return percentDecode(field.first) == name; });
            fields.emplace_back(name, percentEncode(value));
        };
        set("version", version);
        set("os", "ios");
        if (installed) set("local", *installed);
        std::string out = base + "?";
        for (std::size_t i = 0; i < fields.size(); ++i)
            out += fmt::format("{}{}={}", i ? "&" : "", fields[i].first, fields[i].second);
        return out;
    }

    void query(const std::string& version, const std::optional<std::string>& installed) {
        std::string url = queryUrl(version, installed);
        // send() returns the id only after the progress callback has been built, so the callback
        // reads it through a shared pointer.
        auto id = std::make_shared<HttpRequestId>(0);
        HttpRequest request{.url = url};
        request.onProgress = [this, url, id](const HttpProgress& got) {
            // Stops an oversized answer while it is still arriving. answered() tests the size
            // again on the whole body.
            if (static_cast<std::int64_t>(got.received) > MAX_VERSION_ANSWER) {
                http.cancel(*id);
                logWarning("the version answer runs past {} bytes", MAX_VERSION_ANSWER);
                return failure(TYPE_VERSION, params.versionPath);
            }
            progress(TYPE_VERSION, {.path = url, .downloaded = static_cast<std::int64_t>(got.received)});
        };
        *id = http.send(run, std::move(request), [this](const HttpResponse& response) { answered(response); });
    }

    // The signature covers the body exactly as received, so it is checked before parsing. A
    // missing key, a missing header, bad base64 and a mismatch each refuse the answer.
    bool authentic(const HttpResponse& response) const {
        if (params.updateKey.empty()) {
            logWarning("no update key is set: every manifest is refused");
            return false;
        }
        auto header = response.headers.find(SIGNATURE_HEADER);
        if (!header) {
            logWarning("the version answer carries no signature");
            return false;
        }
        auto signature = base64Decode(*header);
        if (!signature || !verifyEd25519(ByteView(params.updateKey), ByteView(response.body), ByteView(*signature))) {
            logWarning("the version answer's signature does not match it");
            return false;
        }
        return true;
    }

    void answered(const HttpResponse& response) {
        // The tests run from left to right, so the signature is checked only for a successful
        // answer within the size limit.
        if (!response.answered() || !isSuccess(response.status) ||
            static_cast<std::int64_t>(response.body.size()) > MAX_VERSION_ANSWER || !authentic(response))
            return failure(TYPE_VERSION, params.versionPath);
        auto answer = VersionManifest::parse(response.body, "the version answer");
        if (!answer) return failure(TYPE_VERSION, params.versionPath);
        if (answer->version == local->version) {
            // Kept even though nothing needs updating, as applySearchPaths() prefers this manifest
            // to the installed one.
            remote = std::move(answer);
            applySearchPaths();
            complete(TYPE_ALL);
            return;
        }
        // The saved manifest stays in use, because its entries hold download states that the fresh
        // answer would replace.
        if (savedLoaded && remote && answer->version == remote->version) return gather();
        remote = std::move(answer);
        savedLoaded = false;
        // Replaces the saved copy at once, and with it the progress recorded for another version.
        // Later saves write the manifest together with its download states.
        if (!storage.write(manifestTemp(), response.body)) return failure(TYPE_VERSION, std::nullopt);
        gather();
    }

    // --- gathering

    void gather() {
        // Fills the download list in a job, then lists what to delete and completes TYPE_VERSION.
        // Downloads wait for a call of update().
        std::vector<std::string> candidates;
        for (const auto& [key, info] : remote->assets)
            if (sameArch(info)) candidates.push_back(key);
        addJob<std::string>(
            std::move(candidates),
            [this](std::string& key) {
                auto& info = remote->assets.at(key);
                const bool unpacked = info.state == AssetInfo::DECOMPRESS_STATE_COMPLETE;
                // An unchanged asset is marked as downloaded so that it is not fetched. One that
                // an earlier run finished downloading or unpacking is passed over too.
                if (!changed(key, info) && !unpacked) info.state = AssetInfo::DOWNLOAD_STATE_COMPLETE;
                if (info.state == AssetInfo::DOWNLOAD_STATE_COMPLETE || unpacked) return;
                updateList.push_back(key);
                ++updateCount;
                if (!info.downloaded) info.downloaded = 0;
                // Counts only what is still missing: an asset of 1000 bytes with 300 recorded adds
                // 700. The max keeps a recorded count above the size from lowering the total.
                updateSize += std::max<std::int64_t>(0, info.size - *info.downloaded);
            },
            [this] {
                for (const auto& [key, info] : local->assets) {
                    if (!sameArch(info) || remote->assets.contains(key)) continue;
                    const auto& path = VersionManifest::pathOf(key, info);
                    // An old archive whose path contains the name of a configured code package is
                    // kept, even when the new manifest no longer lists it.
                    const bool protectedArchive =
                        std::any_of(params.codePackages.begin(), params.codePackages.end(),
                                    [&](const std::string& name) { return path.find(name) != std::string::npos; });
                    if (!protectedArchive) removalInfo.emplace(key, info);
                }
                complete(TYPE_VERSION);
            });
    }

    // --- downloading

    void update() {
        require(local.has_value(), "please call check before update");
        if (!remote || remote->version == local->version) {
            applySearchPaths();
            complete(TYPE_ALL);
            return;
        }
        // With nothing left to download, the run still verifies the files that are on disk.
        if (updateList.empty()) return verify();
        if (!complete(TYPE_DOWNLOAD)) return;
        // Starts at least one download and no more than there are keys: with five keys, a batch of
        // 0 starts one and a batch of 8 starts five.
        const auto first = std::min<std::size_t>(std::max(params.batch, 1), updateList.size());
        const auto number = runNumber;
        // A download may fail or finish within startNext(), and a listener may then begin another
        // run, so both conditions are tested before each start.
        for (std::size_t i = 0; i < first && runNumber == number && !halted; ++i) startNext();
    }

    void startNext() {
        // Past the end of the list this does nothing, which lets finish() call it after each
        // download.
        if (runningIndex < updateList.size()) download(updateList[runningIndex++]);
    }

    void download(const std::string& key) {
        auto& info = remote->assets.at(key);
        const std::string& path = VersionManifest::pathOf(key, info);
        const std::string part = temp(path);
        if (!storage.makeFolderOf(path)) return failure(TYPE_ASSETS, key);
        // The length of the part file on disk decides where to resume, and replaces the count
        // recorded in the manifest.
        auto have = static_cast<std::int64_t>(storage.length(part).value_or(0));
        // A part longer than the asset cannot be its beginning, so it is emptied and the download
        // starts over.
        if (have > info.size) {
            if (!storage.truncate(part)) return failure(TYPE_ASSETS, key);
            have = 0;
        }
        info.downloaded = have;
        // A part that already has its full length needs no request and goes the way of a finished
        // download.
        if (have == info.size) return finish(key, HTTP_STATUS_OK);
        if (!permitWrite(fmt::format("download {}", key))) return;

        HttpRequest request{.url = remote->packageUrl + key};
        request.range =
            ByteRange{.first = static_cast<std::uint64_t>(have), .last = static_cast<std::uint64_t>(info.size)};
        request.onProgress = [this, key](const HttpProgress& got) {
            auto& asset = remote->assets.at(key);
            const auto received = static_cast<std::int64_t>(got.received);
            // Adds only the growth since the last report: going from 300 to 450 received bytes
            // adds 150. A lower report adds nothing.
            updatedSize += std::max<std::int64_t>(0, received - asset.downloaded.value_or(0));
            asset.downloaded = received;
            // A refusal has already cancelled the run, so no progress is told after it.
            if (!permitWrite(fmt::format("append to {}", key))) return;
            progress(TYPE_ASSETS, {.path = key, .size = asset.size, .downloaded = received});
        };
        // The response callback takes its own id out of `downloads`, and that id is known only
        // once fetchInto() has returned; hence the shared pointer.
        auto id = std::make_shared<HttpRequestId>(0);
        *id = http.fetchInto(run, std::move(request), storage.path(part), static_cast<std::uint64_t>(info.size),
                             [this, key, id](const HttpResponse& response) {
                                 downloads.erase(*id);
                                 finish(key, response.answered() ? response.status : HttpResponse::failedStatus);
                             });
        downloads.insert(*id);
    }

    void finish(const std::string& key, int status) {
        if (!isSuccess(status)) return failure(TYPE_ASSETS, key);
        remote->assets.at(key).state = AssetInfo::DOWNLOAD_STATE_COMPLETE;
        // Saved after each file, so that a later run finds it marked as downloaded.
        if (!save()) return failure(TYPE_ASSETS, key);
        ++updatedCount;
        // Of the parallel downloads, the one that brings the count to its target starts
        // verification; the others fetch the next key. A failed download returns before it is
        // counted.
        if (updatedCount == updateCount) return verify();
        startNext();
    }

    // False without a remote manifest, else the outcome of the write.
    bool save() { return remote && storage.write(manifestTemp(), remote->toJson()); }

    // --- verification

    void verify() {
        std::vector<std::string> keys;
        for (const auto& [key, info] : remote->assets)
            if (changed(key, info) && sameArch(info)) keys.push_back(key);
        auto failed = std::make_shared<std::vector<std::string>>();
        addJob<std::string>(
            std::move(keys),
            [this, failed](std::string& key) {
                auto& info = remote->assets.at(key);
                const std::string& path = VersionManifest::pathOf(key, info);
                const std::string part = temp(path);
                // Prefers the temporary file. The final path serves for a file that an earlier run
                // had already moved into place.
                auto bytes = storage.exists(part) ? storage.read(part) : storage.read(path);
                if (bytes && md5Hex(*bytes) == info.md5) {
                    verified.insert(key);
                    progress(TYPE_VERIFY, {.path = key});
                    return;
                }
                // Clears the record, so that after the next check the asset is downloaded again
                // from its first byte.
                info.state.reset();
                info.downloaded = 0;
                if (!storage.remove(part) && halted) return;
                failed->push_back(key);
            },
            [this, failed] {
                // Saved before the outcome is told, so that the cleared records of failed assets
                // reach the disk.
                if (!save() && halted) return;
                if (!failed->empty()) {
                    // Dropping both manifests forces a new check() before the next update().
                    local.reset();
                    remote.reset();
                    return failure(TYPE_VERIFY, std::nullopt, *failed);
                }
                if (!complete(TYPE_VERIFY)) return;
                for (const auto& key : verified) {
                    // Bundles get their final names now, because unpackFrom() reads them there;
                    // the other assets wait for install(). A key such as "patch_config_12.json"
                    // contains the mark too, so descriptions move along with their bundles.
                    if (key.find(patchMark) == std::string::npos) continue;
                    const std::string& path = VersionManifest::pathOf(key, remote->assets.at(key));
                    if (storage.exists(temp(path)) && !storage.move(temp(path), path)) return failure(TYPE_ASSETS, key);
                }
                unpack();
            });
    }

    // --- unpacking

    void unpack() {
        if (!complete(TYPE_UNZIP)) return;
        std::vector<std::string> bundles;
        for (const auto& [key, info] : remote->assets)
            if (changed(key, info) && info.compressed && info.state != AssetInfo::DECOMPRESS_STATE_COMPLETE &&
                sameArch(info))
                bundles.push_back(key);
        // Compares paths as text, so "patch_10.zip" is unpacked before "patch_2.zip".
        std::sort(bundles.begin(), bundles.end(), [this](const std::string& a, const std::string& b) {
            return VersionManifest::pathOf(a, remote->assets.at(a)) < VersionManifest::pathOf(b, remote->assets.at(b));
        });
        unpackFrom(std::make_shared<std::vector<std::string>>(std::move(bundles)), 0);
    }

    // Unpacks one bundle, and its job's completion calls this again for the next index. Past the
    // last bundle, or with none at all, it goes on to install().
    void unpackFrom(std::shared_ptr<std::vector<std::string>> bundles, std::size_t index) {
        if (index >= bundles->size()) return install();
        const std::string key = (*bundles)[index];
        const std::string bundle = VersionManifest::pathOf(key, remote->assets.at(key));
        const std::string description = patchConfigOf(bundle);
        auto in = std::make_shared<std::ifstream>(storage.path(bundle), std::ios::binary);
        auto size = storage.length(bundle);
        if (!*in || !size) return failure(TYPE_DECOMPRESS, bundle);
        auto text = storage.read(description);
        auto entries = text ? parsePatchConfig(*text, description) : std::nullopt;
        if (!entries) return failure(TYPE_DECOMPRESS, bundle);
        std::int64_t total = 0;
        for (const auto& entry : *entries) total += entry.length;
        // A bundle is its entries laid end to end in the order of the description: with lengths 40
        // and 60, the second starts at byte 40. A description that needs more bytes than the
        // bundle has is refused before any file is written; surplus bytes are accepted.
        if (total > static_cast<std::int64_t>(*size)) {
            logWarning("the bundle {} has {} bytes, its description {}", bundle, *size, total);
            return failure(TYPE_DECOMPRESS, bundle);
        }
        auto cut = std::make_shared<std::int64_t>(0);
        // The job takes the entries themselves, so the completion step needs a copy to move the
        // files into place.
        auto list = *entries;
        addJob<PatchEntry>(
            std::move(*entries),
            [this, in, cut, bundle, size = static_cast<std::int64_t>(*size)](PatchEntry& entry) {
                std::string bytes(static_cast<std::size_t>(entry.length), '\0');
                in->read(bytes.data(), entry.length);
                if (in->gcount() != entry.length) {
                    // The job is ended before the failure is raised, as a listener may begin a new
                    // run, whose jobs stopJobs() would then remove.
                    stopJobs();
                    return failure(TYPE_DECOMPRESS, bundle);
                }
                if (!storage.makeFolderOf(entry.path) || !storage.write(temp(entry.path), bytes)) {
                    stopJobs();
                    return failure(TYPE_ASSETS, entry.path);
                }
                *cut += entry.length;
                progress(TYPE_DECOMPRESS, {.path = bundle, .size = size, .decompressed = *cut});
            },
            [this, in, bundles, index, key, bundle, description, list] {
                // Closes the stream before its file is removed, which some platforms refuse while
                // it is open.
                in->close();
                if (!storage.remove(bundle) || !storage.remove(description)) return failure(TYPE_ASSETS, bundle);
                // Files get their final names only after the whole bundle has been cut. The exists
                // test lets a path listed twice pass: the first move takes the temporary file and
                // the second finds none.
                for (const auto& entry : list)
                    if (storage.exists(temp(entry.path)) && !storage.move(temp(entry.path), entry.path))
                        return failure(TYPE_ASSETS, entry.path);
                // Recorded and saved for each bundle, so that unpack() passes over it from then
                // on.
                remote->assets.at(key).state = AssetInfo::DECOMPRESS_STATE_COMPLETE;
                if (!save()) return failure(TYPE_ASSETS, bundle);
                unpackFrom(bundles, index + 1);
            });
    }

    // --- installation

    void install() {
        if (!complete(TYPE_INSTALL)) return;
        // Every asset verified in this run that is no bundle comes into place: archives and loose files alike. A
        // temporary file that this run did not verify, left by an abandoned version, stays where it is.
        for (const auto& key : verified) {
            if (key.find(patchMark) != std::string::npos) continue;
            const std::string& path = VersionManifest::pathOf(key, remote->assets.at(key));
            if (storage.exists(temp(path)) && !storage.move(temp(path), path)) return failure(TYPE_ASSETS, key);
        }
        // The new manifest takes effect after the new files are in place and before old ones are
        // deleted. Until this move the old manifest stays the installed one, and the next check()
        // finds the saved copy and takes the update up again.
        if (!storage.move(manifestTemp(), params.versionPath)) return failure(TYPE_ASSETS, params.versionPath);
        for (const auto& [key, info] : removalInfo)
            if (!storage.remove(VersionManifest::pathOf(key, info))) return failure(TYPE_ASSETS, key);
        // Comes before reloadCode(), which looks the archives up on the search paths.
        applySearchPaths();
        if (!reloadCode()) return;
        complete(TYPE_ALL);
    }

    void applySearchPaths() {
        const auto& manifest = remote ? *remote : *local;
        auto present = files.searchPaths();
        for (const auto& entry : manifest.searchPaths) {
            const auto folder = storage.path(entry).string();
            if (std::find(present.begin(), present.end(), folder) != present.end()) continue;
            files.addSearchPath(folder);
            // Remembers the folder, so that an entry repeated in the manifest is added once.
            present.push_back(folder);
        }
    }

    // Mounts the archives again and runs the named built-in routines. False when the run ended meanwhile.
    bool reloadCode() {
        std::vector<std::string> archives = params.codePackages;
        archives.insert(archives.end(), remote->codePackages.begin(), remote->codePackages.end());
        bool ok = true;
        for (const auto& name : archives) {
            auto found = files.fullPath(name);
            if (!found) found = files.fullPath("res/" + name);
            // An archive that is not found is logged and does not count as a failure.
            if (!found) {
                logWarning("the archive {} is not on the search paths", name);
                continue;
            }
            // Mounts in front only when the remount returns false. The call stands before `&& ok`,
            // so an archive is still mounted after an earlier one failed.
            if (!files.remountArchive(*found)) ok = files.mountArchive(*found, FileSystem::Place::front) && ok;
        }
        // Copied, because a routine may begin a new check, which empties `remote` during the loop.
        const auto modulesToRun = remote->codeModules;
        for (const auto& name : modulesToRun) {
            // A routine may reset whatever owns this engine.
            auto stillAlive = alive;
            const auto number = runNumber;
            // An exception is logged and the later modules still run. An unknown name is only
            // logged.
            try {
                if (!modules.run(name)) logWarning("no built-in module is named {}", name);
            } catch (const std::exception& e) {
                logError("module {} failed: {}", name, e.what());
                if (*stillAlive) ok = false;
            }
            // The copied flag is tested first, as the members must not be read once the object is
            // gone.
            if (!*stillAlive || halted || runNumber != number) return false;
        }
        // Failed mounts and modules are reported together, once. The result is still true
        // afterwards, so install() goes on to complete TYPE_ALL unless a listener halted or
        // restarted the run.
        if (!ok) {
            const auto number = runNumber;
            failure(TYPE_CODE, std::nullopt);
            if (halted || runNumber != number) return false;
        }
        return true;
    }
};

AssetsMgr::AssetsMgr(AssetsMgrParams params, HttpClient& http, JobScheduler& jobs, FileSystem& files)
    : _state(std::make_unique<State>(std::move(params), http, jobs, files)) {}

// Defined here, where State is a complete type, as deleting it through unique_ptr requires.
AssetsMgr::~AssetsMgr() = default;

void AssetsMgr::check() {
    _state->check();
}

void AssetsMgr::update() {
    _state->update();
}

// Enters at the unpacking stage, without downloading or verifying. install() follows and moves
// only those loose assets that this run has verified before.
void AssetsMgr::decompressFiles() {
    require(_state->local.has_value() && _state->remote.has_value(), "please call check before update");
    _state->unpack();
}

bool AssetsMgr::saveVersionFile() {
    return _state->save();
}

bool AssetsMgr::isSameArch(const AssetInfo& info) const {
    return _state->sameArch(info);
}

// Points into the state: a new check() or a failed verification empties the manifest behind it, so
// the pointer should not be kept.
const VersionManifest* AssetsMgr::getLocalVersion() const {
    return _state->local ? &*_state->local : nullptr;
}

// Null until a saved copy or an accepted answer is there. The pointer should not be kept across a
// new check() either.
const VersionManifest* AssetsMgr::getRemoteVersion() const {
    return _state->remote ? &*_state->remote : nullptr;
}

std::optional<std::string> AssetsMgr::getReinstallUrl() const {
    return _state->remote ? _state->remote->reinstallUrl : std::nullopt;
}

std::optional<std::string> AssetsMgr::getAppStoreUrl() const {
    return _state->remote ? _state->remote->appStoreUrl : std::nullopt;
}

// Final only when TYPE_VERSION completes, since the gathering job counts asset by asset.
int AssetsMgr::getUpdateFileCount() const {
    return _state->updateCount;
}

std::int64_t AssetsMgr::getUpdateFileSize() const {
    return _state->updateSize;
}

int AssetsMgr::getUpdatedFileCount() const {
    return _state->updatedCount;
}

std::int64_t AssetsMgr::getUpdatedFileSize() const {
    return _state->updatedSize;
}

// The three kinds of event share one signal, and the wrapper passes on only those of the requested
// name.
ListenerId AssetsMgr::addEventListener(AssetsEvent::Name name, const Lifetime& owner, Listener listener) {
    return _state->events.connect(owner, [name, listener = std::move(listener)](const AssetsEvent& event) {
        if (event.name == name) listener(event);
    });
}

void AssetsMgr::removeEventListener(ListenerId id) {
    _state->events.disconnect(id);
}

void AssetsMgr::removeAllEventListeners() {
    _state->events.disconnectAll();
}

CodeModules& AssetsMgr::codeModules() {
    return _state->modules;
}

// An empty hook permits each write. Setting a new one does not lift a halt already in force; that
// takes a new check().
void AssetsMgr::setWriteHook(WriteHook hook) {
    _state->writeHook = std::move(hook);
}

const Lifetime& AssetsMgr::lifetime() const {
    return _state->lifetime;
}

}  // namespace ondavel
