// ondavel-assetc: builds the game's resources from the text sources under assets/.
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "assetc/art_builder.h"
#include "assetc/art_manifest.h"
#include "assetc/files.h"

namespace fs = std::filesystem;
using namespace ondavel::assetc;

namespace {

struct ArtOptions {
    fs::path manifest;
    fs::path palettes;
    fs::path res;
    fs::path catalogue;
    fs::path depfile;
    fs::path stamp;
};

void runArt(const ArtOptions& o) {
    auto manifest = ArtManifest::load(o.manifest, o.palettes);
    ArtBuild build = buildArt(manifest, o.res);
    if (!o.palettes.empty()) build.sources.push_back(o.palettes);
    if (!o.catalogue.empty()) writeFile(o.catalogue, build.catalogue);
    if (!o.stamp.empty()) {
        if (!o.depfile.empty()) writeDepfile(o.depfile, o.stamp, build.sources);
        touchStamp(o.stamp);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds the game's resources (res/) from the sources under assets/."};
    app.require_subcommand(1);

    ArtOptions art;
    auto* artCommand = app.add_subcommand("art", "Rasterises a manifest's SVGs into atlases and images");
    artCommand->add_option("manifest", art.manifest, "The folder's manifest.xml")->required()->check(CLI::ExistingFile);
    artCommand->add_option("--palettes", art.palettes, "The shared palettes file")->check(CLI::ExistingFile);
    artCommand->add_option("--res", art.res, "The resource folder to write into")->required();
    artCommand->add_option("--catalogue", art.catalogue, "Where to list the frames and images made");
    artCommand->add_option("--stamp", art.stamp, "A file touched when the build succeeds");
    artCommand->add_option("--depfile", art.depfile, "Where to list the sources read, for the stamp");
    artCommand->callback([&] { runArt(art); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
