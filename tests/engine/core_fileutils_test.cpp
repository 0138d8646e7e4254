/*
 * Exercises FileUtils' atomic writes and its removal of leftover temporary files against a real
 * folder on disk. The tests set up links, locks or competing processes, act through
 * writeFileAtomically, setWritablePath or removeStaleTemporaries, then read the folder back to see
 * what survived. Log lines and the written observer serve as further evidence. FileUtils and its
 * observer are shared by the whole process, so a test that installs an observer must clear it
 * before its own locals go away.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test programs running in parallel, and
        // tests within one program, out of each other's folders.
        dir_ = fs::temp_directory_path() / ("ad-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that died before TearDown may have left a folder of
        // this same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "outside");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // A file that cannot be opened reads as an empty string, so comparing with expected text also
    // catches a missing file.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool write(const fs::path& p, const std::string& text) {
        return FileUtils::writeFileAtomically(p.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    fs::path dir_;
};
}  // namespace

// The temporaries of a file in the folder: "<name>.<anything>.tmp".
std::vector<std::string> temporariesOf(const fs::path& file) {
    // Links count too, even dangling ones, since only names are compared. The prefix and suffix
    // may share a dot: "UserDefault.xml.tmp" starts with "UserDefault.xml." and ends with ".tmp",
    // so the plain form matches as well.
    std::vector<std::string> found;
    const std::string prefix = file.filename().string() + ".";
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".tmp")) found.push_back(name);
    }
    return found;
}

TEST_F(AtomicWriteTest, APlantedTemporaryLinkIsNotFollowed) {
    // Links planted where a writer of this process would put its
    // temporary, and at the plain "<name>.tmp".
    const std::string pid = std::to_string(::getpid());
    for (const char* name : {"UserDefault.xml", "Image_Save.png"}) {
        const fs::path victim = dir_ / "outside" / (std::string(name) + ".victim");
        { std::ofstream(victim) << "precious"; }
        const fs::path target = dir_ / "data" / name;
        const std::vector<std::string> planted = {target.string() + ".tmp", target.string() + "." + pid + ".tmp",
                                                  target.string() + "." + pid + "-2.tmp"};
        for (const std::string& link : planted) fs::create_symlink(victim, link);
        ASSERT_TRUE(write(target, "new content")) << name;
        EXPECT_EQ(slurp(victim), "precious") << name;
        EXPECT_EQ(slurp(target), "new content") << name;
        for (const std::string& link : planted) EXPECT_TRUE(fs::is_symlink(link)) << link;
        // The three planted links match the pattern themselves, so a count of 3 means nothing was
        // added and nothing removed.
        EXPECT_EQ(temporariesOf(target).size(), planted.size()) << "the write left a temporary of its own";
    }
}

// Opening a dangling link for creation would make the file it points to, so the target's absence
// afterwards shows that the link was not followed.
TEST_F(AtomicWriteTest, ALinkToAMissingFileIsNotFollowedEither) {
    const fs::path target = dir_ / "data" / "UserDefault.xml";
    const fs::path wouldBeMade = dir_ / "outside" / "made-by-the-game";
    fs::create_symlink(wouldBeMade, target.string() + ".tmp");
    ASSERT_TRUE(write(target, "x"));
    EXPECT_FALSE(fs::exists(wouldBeMade));
    EXPECT_EQ(slurp(target), "x");
}

// A start removes only temporaries that no writer holds: one that a live
// writer has locked (a second game writing into the same folder) stays.
TEST_F(AtomicWriteTest, ATemporaryHeldByALiveWriterIsLeftAlone) {
    const fs::path data = dir_ / "data";
    const fs::path held = data / "Save_Temp.png.4242.tmp";
    { std::ofstream(held) << "half a pic"; }
    // flock belongs to the open file description, not the process, so a lock taken here also
    // conflicts with a separate open made inside FileUtils. That lets one process play both games.
    int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    LogCapture logs;
    FileUtils::instance().setWritablePath(data.string());
    EXPECT_TRUE(fs::exists(held));
    EXPECT_EQ(logs.count("stale temporary file"), 0);
    ::close(fd);  // the writer died
    FileUtils::instance().setWritablePath(data.string());
    EXPECT_FALSE(fs::exists(held));
    // The capture spans both calls, so the count going from 0 to 1 belongs to the second one
    // alone.
    EXPECT_EQ(logs.count("stale temporary file"), 1);
}

// Writers in several processes write the same file over and over while
// another keeps cleaning the folder as a start does: no write fails, and
// the file is always one writer's whole version.
TEST_F(AtomicWriteTest, WritersAndStartsOnOneFolderNeverLoseAWrite) {
    const fs::path data = dir_ / "data";
    const fs::path file = data / "Save_Temp.png";
    constexpr int kWriters = 3, kWrites = 150;
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each writer fills 64 KiB with a single letter of its own, so a file holding two
            // different letters must be a mix.
            const std::string version(64 * 1024, static_cast<char>('a' + w));
            // The child leaves through _exit, so it never returns into the test runner or runs
            // TearDown, which would delete the folder under the other processes.
            for (int i = 0; i < kWrites; ++i)
                if (!write(file, version)) ::_exit(1);
            ::_exit(0);
        }
        writers.push_back(child);
    }
    pid_t cleaner = ::fork();
    ASSERT_GE(cleaner, 0);
    if (cleaner == 0) {
        Log::setStderrEnabled(false);
        // This loop ends only when the parent kills the process, after every writer has been
        // waited for, so cleaning overlaps all the writes.
        for (;;) FileUtils::removeStaleTemporaries(data.string());
    }
    for (pid_t child : writers) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    ::kill(cleaner, SIGKILL);
    ::waitpid(cleaner, nullptr, 0);
    const std::string now = slurp(file);
    // The size is asserted first because the next check reads the first character.
    ASSERT_EQ(now.size(), 64u * 1024u);
    EXPECT_EQ(now.find_first_not_of(now[0]), std::string::npos) << "a mix of versions";
    EXPECT_TRUE(temporariesOf(file).empty());
}

TEST_F(AtomicWriteTest, StaleTemporariesAreRemovedWhenTheFolderIsChosen) {
    const fs::path data = dir_ / "data";
    { std::ofstream(data / "UserDefault.xml.tmp") << "half a fi"; }
    { std::ofstream(data / "UserDefault.xml") << "whole"; }
    { std::ofstream(dir_ / "outside" / "keep") << "kept"; }
    fs::create_symlink(dir_ / "outside" / "keep", data / "Image_Save.png.tmp");
    LogCapture logs;
    FileUtils::instance().setWritablePath(data.string());
    // symlink_status looks at the entry itself; plain exists would follow a link and report on its
    // target instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "UserDefault.xml.tmp")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "Image_Save.png.tmp")));
    EXPECT_EQ(slurp(data / "UserDefault.xml"), "whole");
    EXPECT_EQ(slurp(dir_ / "outside" / "keep"), "kept");
    EXPECT_EQ(logs.count("stale temporary file"), 2);
}

TEST_F(AtomicWriteTest, TheWrittenObserverHearsOfEveryWriteThatSucceededAndNoOther) {
    std::vector<std::string> heard;
    // The lambda holds a reference to the local vector, so the observer must be cleared before
    // this test returns.
    FileUtils::setWrittenObserver([&heard](const std::string& path) { heard.push_back(path); });
    const struct {
        fs::path path;
        bool written;
    } cases[] = {
        {dir_ / "data" / "UserDefault.xml", true},
        {dir_ / "no-such-folder" / "Image_Save.png", false},
        {dir_ / "data" / "Save_Temp.png", true},
        {dir_ / "data" / "UserDefault.xml", true},
    };
    // UserDefault.xml is written twice and must be heard twice, in order: three notices from four
    // attempts, as the missing parent folder makes one fail.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(write(c.path, "x"), c.written) << c.path;
        if (c.written) expected.push_back(c.path.string());
    }
    FileUtils::setWrittenObserver(nullptr);
    EXPECT_EQ(heard, expected);
    // With no observer set, a write still succeeds and the list stays as it was.
    EXPECT_TRUE(write(dir_ / "data" / "after.txt", "x"));
    EXPECT_EQ(heard.size(), expected.size());
}
