/*
 * Drives a FileSystem over scratch folders and small zip archives built on the spot. Reads go
 * through an ordered list of search paths, in which folders and mounted archives stand side by
 * side and the first one holding the name wins; writes, renames and removals go to the single
 * writable folder instead. The tests also fix which failures are logged: reading an absent file is
 * silent, while a refused name, a damaged archive or a wrong kind of entry gives a warning. Each
 * test gets a new folder and a new FileSystem from the fixture, so no search path carries over.
 */
#include "engine/io/file_system.h"

#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/core/error.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;
using Names = FileSystem::Names;
using Place = FileSystem::Place;

// Creates missing parent folders first, because an ofstream does not, and replaces an existing
// file.
void put(const fs::path& path, std::string_view contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes a zip archive holding `entries`, stored uncompressed so that a test can find and damage their bytes.
fs::path makeZip(const fs::path& path, const std::map<std::string, std::string>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the buffer with the caller, so libzip reads straight from
        // `entries`, which must stay alive until zip_close() writes the archive.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // The archive does not reach the disk before this call.
    zip_close(archive);
    return path;
}

class FileSystemTest : public ::testing::Test {
protected:
    fs::path dir = test::scratchDir();
    FileSystem files;
};

TEST_F(FileSystemTest, TheFirstSearchPathThatHasTheNameWins) {
    put(dir / "package/config/fish.json", "package");
    put(dir / "package/only.txt", "only");
    put(dir / "update/config/fish.json", "update");
    files.addSearchPath(dir / "package");
    files.addSearchPath(dir / "update", Place::front);

    EXPECT_EQ(files.readText("config/fish.json"), "update");
    // The same name once the dot and the doubled slash are dropped.
    EXPECT_EQ(files.readText("./config//fish.json"), "update");
    EXPECT_EQ(files.fullPath("only.txt"), (dir / "package/only.txt").string());
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{(dir / "update").string(), (dir / "package").string()}));

    files.clearSearchPaths();
    EXPECT_FALSE(files.exists("only.txt"));
}

TEST_F(FileSystemTest, AnArchiveIsSearchedAtThePlaceItWasMountedAs) {
    put(dir / "package/config/fish.json", "package");
    auto zip = makeZip(dir / "update.zip", {{"config/fish.json", "zipped"}, {"new.bin", std::string("\0\1", 2)}});
    files.addSearchPath(dir / "package");
    // At the back the archive only supplies what the folder lacks: fish.json comes from the
    // package, new.bin from the zip.
    ASSERT_TRUE(files.mountArchive(zip, Place::back));
    EXPECT_EQ(files.readText("config/fish.json"), "package");
    EXPECT_EQ(files.readBytes("new.bin"), (Bytes{0, 1}));
    EXPECT_EQ(files.fullPath("new.bin"), zip.string() + "#new.bin");

    files.clearSearchPaths();
    files.addSearchPath(dir / "package");
    ASSERT_TRUE(files.mountArchive(zip, Place::front));
    EXPECT_EQ(files.readText("config/fish.json"), "zipped");
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{zip.string(), (dir / "package").string()}));
}

TEST_F(FileSystemTest, ARemountedArchiveIsReadAnewInItsPlace) {
    put(dir / "package/a.txt", "package");
    auto zip = makeZip(dir / "game.zip", {{"a.txt", "old"}});
    ASSERT_TRUE(files.mountArchive(zip));
    // Added after the archive, so the archive has precedence and must still have it after
    // remounting.
    files.addSearchPath(dir / "package");
    // Replaced on disk as an update replaces it: a new file renamed over the old one.
    fs::rename(makeZip(dir / "game.zip.upd", {{"a.txt", "new"}}), zip);
    EXPECT_EQ(files.readText("a.txt"), "old");
    ASSERT_TRUE(files.remountArchive(zip));
    EXPECT_EQ(files.readText("a.txt"), "new");
    EXPECT_EQ(files.searchPaths().front(), zip.string());
    // An archive that was not mounted before cannot be remounted.
    EXPECT_FALSE(files.remountArchive(dir / "other.zip"));
}

TEST_F(FileSystemTest, ADamagedArchiveOrEntryWarnsAndGivesNothing) {
    put(dir / "not.zip", "this is no archive");
    {
        test::CapturedLog log;
        EXPECT_FALSE(files.mountArchive(dir / "not.zip"));
        EXPECT_FALSE(files.mountArchive(dir / "absent.zip"));
        // One warning for the file that is no archive and one for the absent file.
        EXPECT_EQ(log.warnings().size(), 2U);
    }
    EXPECT_TRUE(files.searchPaths().empty());

    // Damage one stored byte: the checksum no longer matches.
    const std::string payload = "a payload long enough to find in the archive";
    auto zip = makeZip(dir / "damaged.zip", {{"a.txt", payload}});
    std::string bytes = contents(zip);
    // Flipping one bit turns the second a of the payload into A, so the length and the archive's
    // directory stay intact.
    bytes[bytes.find(payload) + 3] ^= 0x20;
    put(zip, bytes);
    ASSERT_TRUE(files.mountArchive(zip));
    test::CapturedLog log;
    // The name is still listed; only reading the data reveals the damage.
    EXPECT_TRUE(files.exists("a.txt"));
    EXPECT_FALSE(files.readText("a.txt"));
    EXPECT_EQ(log.warnings().size(), 1U);
}

TEST_F(FileSystemTest, AnAbsentFileIsNulloptWithoutALogLine) {
    files.addSearchPath(dir / "package");
    // The search passes through a folder path and an archive, and neither may log the miss.
    files.mountArchive(makeZip(dir / "a.zip", {{"x", "y"}}));
    test::CapturedLog log;
    EXPECT_FALSE(files.readText("absent.json"));
    EXPECT_FALSE(files.readBytes("absent.json"));
    EXPECT_FALSE(files.fullPath("absent.json"));
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(FileSystemTest, NamesThatCouldLeaveTheirRootAreRefused) {
    put(dir / "secret.txt", "secret");
    put(dir / "package/a.txt", "a");
    files.addSearchPath(dir / "package");
    // The entry bears exactly the refused name, so a lookup that skipped the name check would find
    // it.
    files.mountArchive(makeZip(dir / "a.zip", {{"../secret.txt", "zipped secret"}}));
    files.setWritablePath(dir / "data");
    const std::string absolute = (dir / "secret.txt").string();
    // The last name is 23 bytes long with a null byte after a.txt; without the explicit length it
    // would shrink to a.txt, which exists.
    for (std::string name :
         {std::string("../secret.txt"), std::string("a/../../secret.txt"), std::string(".."), std::string("a.txt/.."),
          absolute, std::string(""), std::string("."), std::string("a.txt\0/../../secret.txt", 23)}) {
        test::CapturedLog log;
        EXPECT_FALSE(files.readText(name)) << name;
        EXPECT_FALSE(files.writeFile(name, "overwritten")) << name;
        EXPECT_FALSE(files.removeFile(name)) << name;
        // Read, write and remove each warn once.
        EXPECT_EQ(log.warnings().size(), 3U) << name;
    }
    EXPECT_EQ(contents(dir / "secret.txt"), "secret");

    // A path the caller made itself may be absolute, but a relative one still may not climb.
    EXPECT_EQ(files.readText(absolute, Names::absoluteAllowed), "secret");
    EXPECT_EQ(files.fullPath(absolute, Names::absoluteAllowed), absolute);
    test::CapturedLog log;
    EXPECT_FALSE(files.readText("../secret.txt", Names::absoluteAllowed));
    EXPECT_EQ(log.warnings().size(), 1U);
}

TEST_F(FileSystemTest, WritesStayInTheWritableFolder) {
    files.setWritablePath(dir / "data");
    ASSERT_TRUE(files.writeFile("update/res/global.json", "{}"));
    // The second write replaces the first and needs no new folders.
    ASSERT_TRUE(files.writeFile("update/res/global.json", "{\"v\":2}"));
    EXPECT_EQ(contents(dir / "data/update/res/global.json"), "{\"v\":2}");

    ASSERT_TRUE(files.rename("update/res/global.json", "update/res/old.json"));
    EXPECT_FALSE(fs::exists(dir / "data/update/res/global.json"));
    EXPECT_EQ(contents(dir / "data/update/res/old.json"), "{\"v\":2}");

    ASSERT_TRUE(files.createDirectories("cache/a/b"));
    EXPECT_TRUE(fs::is_directory(dir / "data/cache/a/b"));
    // Folders that already exist count as success.
    EXPECT_TRUE(files.createDirectories("cache/a/b"));

    test::CapturedLog log;
    // Each removal insists on its own kind of entry: removeFile() refuses a folder and
    // removeDirectory() a file.
    EXPECT_FALSE(files.removeFile("update"));
    EXPECT_FALSE(files.removeDirectory("update/res/old.json"));
    EXPECT_EQ(log.warnings().size(), 2U);
    EXPECT_TRUE(files.removeFile("update/res/old.json"));
    EXPECT_FALSE(files.removeFile("update/res/old.json"));
    EXPECT_TRUE(files.removeDirectory("cache"));
    EXPECT_FALSE(fs::exists(dir / "data/cache"));
    EXPECT_FALSE(files.removeDirectory("cache"));
    // Removing what was already gone returned false twice without a further warning.
    EXPECT_EQ(log.warnings().size(), 2U);

    {
        test::CapturedLog failure;
        EXPECT_FALSE(files.rename("absent", "elsewhere"));
        EXPECT_EQ(failure.warnings().size(), 1U);
    }
    // The writable folder itself outlives the removals inside it.
    EXPECT_TRUE(fs::is_directory(dir / "data"));
}

TEST_F(FileSystemTest, WritingWithoutAWritableFolderIsAProgrammingError) {
    // No setWritablePath() came before, and that throws instead of returning false.
    EXPECT_THROW(files.writeFile("a.txt", "x"), ProgramError);
    EXPECT_THROW(files.removeDirectory("a"), ProgramError);
}

TEST_F(FileSystemTest, AFolderIsFoundButNotReadAsAFile) {
    fs::create_directories(dir / "package/ui");
    files.addSearchPath(dir / "package");
    EXPECT_TRUE(files.exists("ui"));
    test::CapturedLog log;
    EXPECT_FALSE(files.readBytes("ui"));
    EXPECT_EQ(log.warnings().size(), 1U);
}

}  // namespace
}  // namespace ondavel
