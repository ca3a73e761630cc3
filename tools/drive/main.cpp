// Plays the game from a script without a display (see the play script language in app/script/script.h): exits 0
// when every line passed, or 1 with the line that failed. Any error the client logs fails the script. With
// --monkey EVENTS it plays that many random events instead (see Monkey) and exits 1 with the first finding.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/script/script.h"
#include "app/startup/window_run.h"
#include "drive/drive.h"
#include "drive/monkey.h"
#include "engine/io/program_folder.h"

namespace {

// Returns the exit code, so that callers can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "ondavel-drive: %s\n", message.c_str());
    return 1;
}

int playMonkey(ondavel::DriveOptions options, int events) {
    // Copied before the options are moved into the Drive; the monkey draws its events from the
    // same seed.
    const uint64_t seed = options.seed;
    std::optional<std::string> finding;
    try {
        ondavel::Drive drive(std::move(options));
        finding = ondavel::Monkey(drive, {.events = events, .seed = seed}).run();
    } catch (const std::exception& e) {
        return fail(std::string("the client did not start: ") + e.what());
    }
    // Reported only here, after the Drive has been destroyed at the end of the try block.
    if (finding) return fail(*finding);
    return 0;
}

int play(int argc, char** argv) {
    CLI::App cli("Plays the game from a script, without a display, on a clock that moves 1/60 s a frame.");
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Folder to keep the game's files in (default: the XDG data folder)");
    std::string platform = "windows";
    // The names accepted here must all be known to parsePlatform, whose result is dereferenced
    // below.
    cli.add_option("--platform", platform, "The platform to behave as")
        ->check(CLI::IsMember({"windows", "mac", "android", "ios"}));
    uint64_t seed = 1;
    cli.add_option("--seed", seed, "Seed of the client's random source and the local server's chance");
    bool serve = false;
    cli.add_flag("--serve", serve, "Run the local server in this process, on the same clock, over loopback sockets");
    int robots = 0;
    cli.add_option("--robots", robots, "Robots on the empty seats of the local server's public rooms (with --serve)")
        ->check(CLI::Range(0, 3));
    int monkey = 0;
    // The range starts at 1, so a value of 0 further down means that the option was not given;
    // "--monkey 0" is refused by the parser.
    cli.add_option("--monkey", monkey, "Play this many random events (with --serve) instead of a script")
        ->check(CLI::Range(1, 100'000'000));
    std::string scriptFile;
    cli.add_option("SCRIPT", scriptFile, "The script to play")->check(CLI::ExistingFile);
    // The macro returns from this function on a bad command line, and also after printing --help,
    // with the exit code CLI11 chooses.
    CLI11_PARSE(cli, argc, argv);
    // Comes before the script is looked at, so a SCRIPT given along with --monkey is not played.
    if (monkey > 0) {
        if (!serve) return fail("--monkey needs --serve");
        return playMonkey({.packageRoot = ondavel::programFolder().parent_path(),
                           .dataDir = dataDir,
                           .platform = *ondavel::parsePlatform(platform),
                           .seed = seed,
                           .serve = true,
                           .robots = robots},
                          monkey);
    }
    // The ExistingFile check runs only on a value that was given, so a missing SCRIPT has to be
    // caught here.
    if (scriptFile.empty()) return fail("give a SCRIPT to play, or --monkey EVENTS");

    std::ifstream in(scriptFile, std::ios::binary);
    std::stringstream source;
    source << in.rdbuf();
    // An empty file marks `source` as failed, not `in`, so it passes this test and reaches the
    // parser as empty text.
    if (!in) return fail(scriptFile + ": cannot be read");

    std::optional<ondavel::Script> script;
    try {
        // Parsed before the Drive exists, so a syntax error is reported without starting the
        // client or the server.
        script = ondavel::Script::parse(source.str());
    } catch (const ondavel::Script::SyntaxError& e) {
        return fail(scriptFile + ": " + e.what());
    }
    try {
        ondavel::Drive drive({
            .packageRoot = ondavel::programFolder().parent_path(),
            .dataDir = dataDir,
            .platform = *ondavel::parsePlatform(platform),
            .seed = seed,
            .serve = serve,
            .robots = robots,
        });
        // The script is moved out and cannot be used afterwards. A failure comes back as text and
        // gets the script's name in front; exceptions take the catch below.
        if (auto failure = drive.play(*std::move(script))) return fail(scriptFile + ": " + *failure);
    } catch (const std::exception& e) {
        return fail(std::string("the client did not start: ") + e.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return ondavel::guardedMain("ondavel-drive", [&] { return play(argc, argv); });
}
