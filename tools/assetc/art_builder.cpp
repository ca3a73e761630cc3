/*
 * Turns an art manifest into files under a resource folder. buildArt first has every entry drawn
 * by drawAll on a few threads, then goes through the groups in manifest order on one thread,
 * sorting pictures by name and refusing repeats. An images group becomes separate PNG files; other
 * groups go through packAtlas, which trims, pads and packs the pictures into a texture, and
 * writeAtlas, which saves it with its description. An atlas group whose entries cast shadows gets
 * a second atlas for them. The returned build gathers the source paths and a catalogue with one
 * JSON line a picture.
 */
#include "assetc/art_builder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assetc/atlas_description.h"
#include "assetc/files.h"
#include "assetc/png_encoder.h"
#include "assetc/rect_packer.h"
#include "assetc/shadow_maker.h"
#include "assetc/source_error.h"
#include "assetc/texture_file.h"

namespace ondavel::assetc {
namespace {

// Rendering is the slow part: entries are drawn on a few threads, results kept in manifest order.
constexpr unsigned kMostThreads = 4;

// One manifest entry to draw and the place for its results. The thread that claims it fills
// pictures, sources and error, and they are read only after the threads are joined. The entry
// pointer borrows from the manifest, which has to outlive the work.
struct Work {
    const ArtEntry* entry;
    double scale;
    std::vector<RasterPicture> pictures;
    std::vector<std::filesystem::path> sources;
    std::exception_ptr error;
};

void drawAll(std::vector<Work>& work, const std::filesystem::path& manifest) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // next++ gives each index to a single thread, so no two threads touch the same item and no
        // lock is needed.
        for (size_t i; (i = next++) < work.size();) {
            auto& item = work[i];
            try {
                item.pictures = makePictures(*item.entry, item.scale, item.sources);
            } catch (const SourceError& e) {
                // A fault without a line is the entry's: name it at its line in the manifest.
                if (e.line() > 0) {
                    item.error = std::current_exception();
                } else {
                    item.error = std::make_exception_ptr(SourceError(
                        manifest, item.entry->line, fmt::format("{}: {}", e.file().filename().string(), [&] {
                            // Drops the prefix up to the first colon and space, since the bare
                            // file name is put in front instead: "art/a.svg: bad path" leaves "bad
                            // path".
                            std::string what = e.what();
                            return what.substr(what.find(": ") + 2);
                        }())));
                }
            } catch (...) {
                item.error = std::current_exception();
            }
        }
    };
    // hardware_concurrency() may return 0, hence the floor of 1. With no work the count is 0, and
    // the calling thread's own worker() then ends at once.
    unsigned threads = std::min<unsigned>(
        {kMostThreads, std::max(1U, std::thread::hardware_concurrency()), static_cast<unsigned>(work.size())});
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(worker);
    worker();
    for (auto& thread : pool) thread.join();
    // Errors are looked at only after the joins and in manifest order, so the earliest faulty
    // entry is reported whichever thread failed first.
    for (auto& item : work)
        if (item.error) std::rethrow_exception(item.error);
}

nlohmann::json catalogueLine(const std::string& name, const RasterPicture& picture, double scale) {
    nlohmann::json line = {{"name", name}, {"size", {picture.width, picture.height}}, {"scale", scale}};
    if (picture.slice)
        line["slice"] = {picture.slice->top, picture.slice->right, picture.slice->bottom, picture.slice->left};
    return line;
}

}  // namespace

PackedAtlas packAtlas(const std::vector<RasterPicture>& pictures, const ArtGroup& group,
                      const std::string& textureFileName, const std::filesystem::path& where) {
    std::vector<Bitmap> padded;
    std::vector<AtlasFrame> frames;
    std::vector<PixelSize> sizes;
    for (const auto& picture : pictures) {
        PixelRect trim = opaqueBounds(picture.bitmap);
        // A blank picture still needs a frame: keep one transparent pixel.
        if (trim.empty()) trim = {0, 0, 1, 1};
        const Bitmap trimmed = crop(picture.bitmap, trim);
        padded.push_back(extrude(trimmed, kFramePadding));
        sizes.push_back({padded.back().width, padded.back().height});
        // The place stays empty until packing is done. The trim and the full size tell where the
        // kept part sat in the picture, and the outline is in coordinates of the trimmed picture.
        frames.push_back({group.framePrefix + picture.name + ".png",
                          {},
                          trim,
                          picture.bitmap.width,
                          picture.bitmap.height,
                          coverOutline(trimmed)});
    }
    auto packing = packRects(sizes, kLargestAtlas);
    if (!packing)
        throw SourceError(
            where, group.line,
            fmt::format("atlas {} does not fit in {}x{}: split it", group.name, kLargestAtlas, kLargestAtlas));
    Bitmap texture(packing->width, packing->height);
    for (size_t i = 0; i < padded.size(); ++i) {
        const auto& place = packing->places[i];
        blit(padded[i], texture, place.x, place.y);
        // The frame covers only the picture itself: its corner moves in by the padding and its
        // size is the trim's, not the padded one. With a padding of 2, say, a block placed at 10,4
        // gives a frame at 12,6.
        frames[i].place = {place.x + kFramePadding, place.y + kFramePadding, frames[i].trim.width,
                           frames[i].trim.height};
    }
    return {std::move(texture),
            describeAtlas(std::move(frames), textureFileName, packing->width, packing->height, group.scale)};
}

namespace {

// Writes an atlas's texture and description into `resDir` and adds its frames to `catalogue`.
void writeAtlas(const std::vector<RasterPicture>& pictures, const ArtGroup& group,
                const std::filesystem::path& manifest, const std::filesystem::path& resDir, std::string& catalogue) {
    std::filesystem::path base = resDir / group.name;
    std::string textureName = base.filename().string() + "." + group.format;
    PackedAtlas atlas = packAtlas(pictures, group, textureName, manifest);
    std::filesystem::path texturePath = base;
    texturePath += "." + group.format;
    if (group.format == "png") {
        // A PNG is written with straight alpha, while the other format takes the texture's pixels
        // as they were packed.
        auto pixels = unpremultiplied(atlas.texture);
        writeFile(texturePath, encodePng(atlas.texture.width, atlas.texture.height, pixels));
    } else {
        writeFile(texturePath, encodeTextureFile(atlas.texture));
    }
    std::filesystem::path plist = base;
    plist += ".plist";
    writeFile(plist, atlas.description);
    for (const auto& picture : pictures) {
        auto line = catalogueLine(group.framePrefix + picture.name + ".png", picture, group.scale);
        line["atlas"] = group.name;
        catalogue += line.dump() + "\n";
    }
}

// The pictures of `entry` that cast a shadow: a fish's swim frames, or all of an image's.
bool castsShadow(const ArtEntry& entry, const RasterPicture& picture) {
    if (!entry.shadow) return false;
    return entry.kind != ArtEntry::Kind::fish || picture.name.starts_with(entry.swimFrames);
}

}  // namespace

ArtBuild buildArt(const ArtManifest& manifest, const std::filesystem::path& resDir) {
    std::vector<Work> work;
    // This nesting has to match the loop below, which finds each entry's item by counting next
    // along.
    for (const auto& group : manifest.groups)
        for (const auto& entry : group.entries) work.push_back({&entry, group.scale, {}, {}, nullptr});
    drawAll(work, manifest.file);

    ArtBuild build;
    build.sources.push_back(manifest.file);
    size_t next = 0;
    for (const auto& group : manifest.groups) {
        std::vector<RasterPicture> pictures;
        std::vector<RasterPicture> shadows;
        for (size_t i = 0; i < group.entries.size(); ++i, ++next) {
            auto& item = work[next];
            build.sources.insert(build.sources.end(), item.sources.begin(), item.sources.end());
            for (auto& picture : item.pictures) {
                // The shadow is made first because the picture is moved from on the next line.
                if (castsShadow(*item.entry, picture)) shadows.push_back(shadowOf(picture, group.scale));
                pictures.push_back(std::move(picture));
            }
        }
        auto byName = [](const auto& a, const auto& b) { return a.name < b.name; };
        std::sort(pictures.begin(), pictures.end(), byName);
        std::sort(shadows.begin(), shadows.end(), byName);
        // Sorting brings equal names side by side, so comparing neighbours finds every repeat.
        for (size_t i = 1; i < pictures.size(); ++i)
            if (pictures[i].name == pictures[i - 1].name)
                throw SourceError(manifest.file, group.line, fmt::format("two entries make \"{}\"", pictures[i].name));

        if (group.kind == ArtGroup::Kind::images) {
            for (const auto& picture : pictures) {
                std::string name = group.name + "/" + picture.name + ".png";
                auto pixels = unpremultiplied(picture.bitmap);
                writeFile(resDir / name, encodePng(picture.bitmap.width, picture.bitmap.height, pixels));
                build.catalogue += catalogueLine(name, picture, group.scale).dump() + "\n";
            }
            continue;
        }
        writeAtlas(pictures, group, manifest.file, resDir, build.catalogue);
        if (shadows.empty()) continue;
        // The shadows reuse the group's format and line, but the scale is divided by the
        // reduction, and the entries are dropped since writeAtlas takes its pictures separately.
        ArtGroup shadowGroup = group;
        shadowGroup.name = group.shadowAtlasName();
        shadowGroup.framePrefix = ArtGroup::kShadowPrefix + group.framePrefix;
        shadowGroup.scale = group.scale / ShadowLook::kReduction;
        shadowGroup.entries.clear();
        writeAtlas(shadows, shadowGroup, manifest.file, resDir, build.catalogue);
    }
    return build;
}

}  // namespace ondavel::assetc
