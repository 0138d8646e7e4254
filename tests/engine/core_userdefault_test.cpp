/*
 * Checks how UserDefault keeps typed values in an XML file, and what it does when that file is
 * corrupt, unreadable, not a regular file or far too big. The store is one shared instance, so a
 * test begins by loading a path in a folder of its own, then sets keys in memory and flushes them
 * to disk; several load again to see what was written. Where the file cannot be used, the tests
 * look at the log, the defaults and whether flush may write.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "EngineFixture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class UserDefaultTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test's name in the folder name keeps tests from sharing a file; a folder left by a
        // run that broke off is removed before use.
        dir_ = fs::temp_directory_path() /
               ("ad-userdefault-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "UserDefault.xml").string();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EngineTest::TearDown();
    }
    fs::path dir_;
    std::string path_;
};
}  // namespace

TEST_F(UserDefaultTest, TypedValuesSurviveAReload) {
    auto& u = UserDefault::instance();
    u.load(path_);
    u.setFloatForKey("Scale_Ratio", 0.92f);
    u.setBoolForKey("Ad_Gravity_Bottom", true);
    u.setIntegerForKey("n", -7);
    u.setStringForKey("s", "a <b> & c");
    ASSERT_TRUE(u.flush());
    // Reads the values back from the file, so the checks below see what flush wrote, including the
    // angle bracket and ampersand in "s", which XML text cannot hold unescaped.
    u.load(path_);
    EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), 0.92f);
    EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(u.getIntegerForKey("n"), -7);
    EXPECT_EQ(u.getStringForKey("s"), "a <b> & c");
    EXPECT_FALSE(u.getBoolForKey("missing", false));
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

// The start-up sets and flushes the same keys on every launch: when the
// file already holds those values it is not written again (same inode),
// and a changed value is.
TEST_F(UserDefaultTest, FlushingTheValuesTheFileHoldsWritesNothing) {
    auto& u = UserDefault::instance();
    u.load(path_);
    u.setFloatForKey("Scale_Ratio", 1.0f);
    ASSERT_TRUE(u.flush());
    // A flush that writes puts a new file in place of the old one, so a new inode number proves a
    // write. A failed stat gives 0.
    const auto inodeOf = [this] {
        struct stat st {};
        return ::stat(path_.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t first = inodeOf();
    u.load(path_);
    u.setFloatForKey("Scale_Ratio", 1.0f);
    EXPECT_TRUE(u.flush());
    EXPECT_EQ(inodeOf(), first);
    u.setBoolForKey("Ad_Gravity_Bottom", false);
    EXPECT_TRUE(u.flush());
    EXPECT_NE(inodeOf(), first);
    u.load(path_);
    // The default is true, so false can only come from the file.
    EXPECT_FALSE(u.getBoolForKey("Ad_Gravity_Bottom", true));
}

TEST_F(UserDefaultTest, CorruptFileIsSetAsideAndDefaultsApply) {
    { std::ofstream(path_) << "<userDefaultRoot><value key=\"x\">1</val"; }
    LogCapture logs;
    auto& u = UserDefault::instance();
    u.load(path_);
    // The file holds 1 before it breaks off, so 5 shows that nothing of a corrupt file is taken
    // over.
    EXPECT_EQ(u.getIntegerForKey("x", 5), 5);
    EXPECT_TRUE(logs.contains("is corrupt"));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt"));
    u.setIntegerForKey("x", 2);
    EXPECT_TRUE(u.flush());
}

TEST_F(UserDefaultTest, UnwritableFolderIsReportedAndKeepsValuesInMemory) {
    auto& u = UserDefault::instance();
    u.load((dir_ / "no-such-dir" / "UserDefault.xml").string());
    u.setBoolForKey("k", true);
    LogCapture logs;
    EXPECT_FALSE(u.flush());
    EXPECT_TRUE(logs.contains("cannot write"));
    EXPECT_TRUE(u.getBoolForKey("k"));
}

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `check` where `path` cannot be opened for reading: as an ordinary
// user with the file's permissions taken away. Root reads anything, so
// there the check runs in a child that has become user "nobody".
bool runUnreadable(const std::string& path, const std::function<bool()>& check) {
    fs::permissions(path, fs::perms::none);
    if (::getuid() != 0) return check();
    // The child works on its own copy of the store, so what check sets there does not reach the
    // parent; only the exit code comes back.
    pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // If either call fails, check does not run and the child reports failure.
        bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

TEST_F(UserDefaultTest, AnUnreadableFileIsLeftInPlaceAndNeverOverwritten) {
    const std::string valid = "<?xml version=\"1.0\"?><userDefaultRoot><value key=\"x\">1</value></userDefaultRoot>";
    { std::ofstream(path_) << valid; }
    // The folder must be open to the unprivileged child too.
    fs::permissions(dir_, fs::perms::all);
    // As root this runs in a child, where a failed EXPECT would be lost to the parent, so the
    // results are joined in one bool.
    bool ok = runUnreadable(path_, [&] {
        LogCapture logs;
        auto& u = UserDefault::instance();
        u.load(path_);
        bool defaults = u.getIntegerForKey("x", 5) == 5;
        u.setIntegerForKey("x", 2);
        bool notWritten = !u.flush();
        bool inMemory = u.getIntegerForKey("x") == 2;
        return defaults && notWritten && inMemory && logs.contains("cannot read") && !logs.contains("corrupt");
    });
    EXPECT_TRUE(ok);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(slurp(path_), valid);
    EXPECT_FALSE(fs::exists(path_ + ".corrupt"));
}

TEST_F(UserDefaultTest, AFolderOrAPipeInPlaceOfTheFileIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        fs::remove_all(path_);
        // Nothing opens the pipe for writing, so a plain blocking open in load would wait for
        // ever.
        c.make(path_);
        LogCapture logs;
        auto& u = UserDefault::instance();
        u.load(path_);  // a pipe must not block the start
        u.setBoolForKey("k", true);
        EXPECT_FALSE(u.flush()) << c.name;
        EXPECT_TRUE(logs.contains("cannot read")) << c.name;
        EXPECT_TRUE(u.getBoolForKey("k")) << c.name;
        EXPECT_FALSE(fs::is_regular_file(path_)) << c.name;
    }
    fs::remove_all(path_);
}

TEST_F(UserDefaultTest, EachCorruptFileIsKeptBesideTheEarlierOnes) {
    auto& u = UserDefault::instance();
    const std::string bad[] = {"<userDefaultRoot>first", "second <", "<other/>"};
    for (const std::string& text : bad) {
        { std::ofstream(path_) << text; }
        u.load(path_);
        u.setIntegerForKey("x", 1);
        ASSERT_TRUE(u.flush());
    }
    // Names run .corrupt, .corrupt-2, .corrupt-3 in order of arrival; each round's flush leaves a
    // good file that the next round overwrites with bad text.
    EXPECT_EQ(slurp(path_ + ".corrupt"), bad[0]);
    EXPECT_EQ(slurp(path_ + ".corrupt-2"), bad[1]);
    EXPECT_EQ(slurp(path_ + ".corrupt-3"), bad[2]);
    u.load(path_);
    EXPECT_EQ(u.getIntegerForKey("x"), 1);
}

TEST_F(UserDefaultTest, AHugeFileIsBoundedAndTheKeysWrittenThisRunSurvive) {
    {
        std::ofstream out(path_);
        out << "<?xml version=\"1.0\"?><userDefaultRoot>";
        for (int i = 0; i < 5000; ++i) out << "<value key=\"junk" << i << "\">" << i << "</value>";
        out << "<value key=\"long\">" << std::string(10000, 'a') << "</value>";
        out << "<value key=\"Scale_Ratio\">0.5</value></userDefaultRoot>";
    }
    LogCapture logs;
    auto& u = UserDefault::instance();
    u.load(path_);
    EXPECT_TRUE(logs.contains("more than 512 keys"));
    EXPECT_FALSE(u.hasKey("long"));
    EXPECT_EQ(u.getIntegerForKey("junk0"), 0);
    // With a default of -1, the 7 proves that an early key was kept.
    EXPECT_EQ(u.getIntegerForKey("junk7", -1), 7);
    // This key is the last of 5002 in the file, far past the limit of 512. Set in this run, it
    // must still be among the 512 written, so older keys have to give way.
    u.setFloatForKey("Scale_Ratio", 1.0f);
    u.setBoolForKey("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(u.flush());
    u.load(path_);
    const std::string written = slurp(path_);
    int keys = 0;
    // ++at steps past the match just found, or find would return it again for ever.
    for (size_t at = 0; (at = written.find("<value", at)) != std::string::npos; ++at) ++keys;
    EXPECT_EQ(keys, 512);
    EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_LT(fs::file_size(path_), 64u * 1024u);
}
