// ondavel-assetc: builds the game's resources from the text sources under assets/.
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "assetc/art_builder.h"
#include "assetc/art_manifest.h"
#include "assetc/files.h"
#include "assetc/font_face.h"
#include "assetc/frame_index.h"
#include "assetc/json_sources.h"
#include "assetc/layout_compiler.h"
#include "assetc/sound_recipe.h"

namespace fs = std::filesystem;
using namespace ondavel::assetc;

namespace {

// One set of options serves all the subcommands, which is possible because a run takes exactly one
// of them. Members are reused: `source` is the input of nearly every command, and `out` is a
// folder for art but a file for the others that use it. A path that was not given stays empty, and
// the run functions test for that.
struct Options {
    fs::path source;
    fs::path out;
    // art
    fs::path palettes;
    fs::path catalogue;
    fs::path stamp;
    fs::path depfile;
    // layout
    std::string name;
    fs::path styles;
    fs::path texts;
    std::vector<fs::path> frames;
    // sound
    std::vector<fs::path> outputs;
    // When empty, runSound derives a folder from the first output.
    fs::path work;
    // copy, font
    bool json = false;
    unsigned face = 0;
};

void runArt(const Options& o) {
    auto manifest = ArtManifest::load(o.source, o.palettes);
    ArtBuild build = buildArt(manifest, o.out);
    // Adds the palettes to the sources, so that the depfile names them as well.
    if (!o.palettes.empty()) build.sources.push_back(o.palettes);
    if (!o.catalogue.empty()) writeFile(o.catalogue, build.catalogue);
    // The stamp comes last on purpose: if any step above throws, it is not touched, and a build
    // system that watches it still sees the work as undone. The depfile is written for the stamp
    // as its target, so --depfile has an effect only together with --stamp.
    if (!o.stamp.empty()) {
        if (!o.depfile.empty()) writeDepfile(o.depfile, o.stamp, build.sources);
        touchStamp(o.stamp);
    }
}

void runLayout(const Options& o) {
    std::set<std::string> keys;
    // Without --texts the set of keys stays empty.
    if (!o.texts.empty()) keys = textKeys(o.texts, readText(o.texts));
    LayoutCompiler compiler(loadFrameCatalogues(o.frames), std::move(keys), o.styles);
    writeFile(o.out, compiler.compile(o.source, o.name));
}

void runSound(const Options& o) {
    auto recipe = SoundRecipe::parse(o.source, readText(o.source));
    // front() is valid because --out is required. concat() appends without a separator, so
    // "snd/click.ogg" gives "snd/click.ogg.work" beside the output; it changes the path in place,
    // hence the copy of the const option.
    buildSound(recipe, o.outputs, o.work.empty() ? fs::path(o.outputs.front()).concat(".work") : o.work);
}

// Declares the subcommands, then parses. CLI11 runs the chosen command's callback inside parse(),
// so the callbacks may hold `o` by reference: it lives until this function returns. The result is
// the process's exit code.
int build(int argc, char** argv) {
    CLI::App app{"Builds the game's resources (res/) from the sources under assets/."};
    // Exactly one subcommand: none, or two in one call, is a parse error.
    app.require_subcommand(1);
    Options o;

    auto* art = app.add_subcommand("art", "Rasterises a manifest's SVGs into atlases and images");
    art->add_option("manifest", o.source, "The folder's manifest.xml")->required()->check(CLI::ExistingFile);
    art->add_option("--palettes", o.palettes, "The shared palettes file")->check(CLI::ExistingFile);
    art->add_option("--res", o.out, "The resource folder to write into")->required();
    art->add_option("--catalogue", o.catalogue, "Where to list the frames and images made");
    art->add_option("--stamp", o.stamp, "A file touched when the build succeeds");
    art->add_option("--depfile", o.depfile, "Where to list the sources read, for the stamp");
    art->callback([&] { runArt(o); });

    auto* layout = app.add_subcommand("layout", "Compiles a layout");
    layout->add_option("layout", o.source, "The layout's XML")->required()->check(CLI::ExistingFile);
    layout->add_option("--name", o.name, "Its name under ui/, without extension")->required();
    layout->add_option("--styles", o.styles, "The shared styles")->check(CLI::ExistingFile);
    layout->add_option("--texts", o.texts, "The text table whose keys it may use")->check(CLI::ExistingFile);
    // A vector option takes several values after one flag, and the file check is applied to each
    // of them.
    layout->add_option("--frames", o.frames, "The art build's frame catalogues")->check(CLI::ExistingFile);
    layout->add_option("--out", o.out, "The compiled layout to write")->required();
    layout->callback([&] { runLayout(o); });

    auto* index = app.add_subcommand("index", "Lists the atlas of every frame and the scale of every image folder");
    index->add_option("catalogues", o.frames, "The art build's frame catalogues")->check(CLI::ExistingFile);
    index->add_option("--out", o.out, "The index to write")->required();
    index->callback([&] { writeFile(o.out, buildFrameIndex(o.frames)); });

    auto* sound = app.add_subcommand("sound", "Synthesises a sound recipe");
    sound->add_option("recipe", o.source, "The .sound recipe")->required()->check(CLI::ExistingFile);
    sound->add_option("--out", o.outputs, "Files to write; the extension picks the format")->required();
    sound->add_option("--work", o.work, "A scratch folder of its own");
    sound->callback([&] { runSound(o); });

    // Declares a command that reads one file, passes it through `check` and writes what that
    // returns.
    auto checked = [&](const char* command, const char* help, std::string (*check)(const fs::path&, std::string_view)) {
        auto* sub = app.add_subcommand(command, help);
        sub->add_option("source", o.source, "The source file")->required()->check(CLI::ExistingFile);
        sub->add_option("--out", o.out, "The file to write")->required();
        // `check` is captured by value because it is a parameter that is gone once this lambda
        // returns, long before parse() runs the callback. `o` belongs to build() and can be held
        // by reference.
        sub->callback([&o, check] { writeFile(o.out, check(o.source, readText(o.source))); });
    };
    checked("table", "Checks a config table (one row a line) and writes it normalised", checkTable);
    checked("texts", "Checks a text table and writes it normalised", checkTexts);
    checked("settings", "Checks the settings (no secrets) and writes them", checkSettings);

    auto* copy = app.add_subcommand("copy", "Copies a file, checking it first with --json");
    copy->add_option("source", o.source, "The source file")->required()->check(CLI::ExistingFile);
    copy->add_option("--out", o.out, "The file to write")->required();
    copy->add_flag("--json", o.json, "Fail unless it is one JSON object");
    copy->callback([&] {
        std::string text = readText(o.source);
        // With --json the file written is what checkJsonObject returns; otherwise it is the text
        // as read.
        writeFile(o.out, o.json ? checkJsonObject(o.source, text) : text);
    });

    auto* font = app.add_subcommand("font", "Takes one face out of a font collection");
    font->add_option("collection", o.source, "The .ttc (or a plain font)")->required()->check(CLI::ExistingFile);
    // Optional: the index stays 0 when it is not given.
    font->add_option("--face", o.face, "The face's index");
    font->add_option("--out", o.out, "The font file to write")->required();
    font->callback([&] { writeFile(o.out, extractFace(o.source, o.face)); });

    try {
        // Failures of the work itself surface here too, as the callback runs within this call.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // ParseError derives from std::exception, so its handler must stand first. A request for
        // --help also arrives this way: exit() prints the help and returns 0, where the handler
        // below would report a failure.
        return app.exit(e);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

// Setting the options up may throw too, before the parse's own handlers are in place.
int main(int argc, char** argv) {
    try {
        return build(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
        // Reached by a thrown value that does not derive from std::exception, which both handlers
        // in build() let through.
        std::fprintf(stderr, "assetc: stopped by an unknown error\n");
    }
    // Both handlers end here, so the caller sees a failure code.
    return 1;
}
