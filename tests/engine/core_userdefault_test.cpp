/*
 * Checks that typed settings survive a save and a reload, and that a corrupt file or a missing
 * folder leaves the store usable. UserDefault is one shared instance, so each test first points it
 * at its own path with load().
 */
#include <filesystem>
#include <fstream>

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
        // The test's name is part of the folder name, so tests of this fixture do not share files.
        dir_ = fs::temp_directory_path() / ("ad-userdefault-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, which load() could otherwise pick up.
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
    // These characters have a meaning in XML and must come back unchanged.
    u.setStringForKey("s", "a <b> & c");
    ASSERT_TRUE(u.flush());
    u.load(path_);
    EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), 0.92f);
    EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(u.getIntegerForKey("n"), -7);
    EXPECT_EQ(u.getStringForKey("s"), "a <b> & c");
    EXPECT_FALSE(u.getBoolForKey("missing", false));
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(UserDefaultTest, CorruptFileIsSetAsideAndDefaultsApply) {
    { std::ofstream(path_) << "<userDefaultRoot><value key=\"x\">1</val"; }
    LogCapture logs;
    auto& u = UserDefault::instance();
    u.load(path_);
    // The broken text gives x as 1, so getting 5 shows that nothing was salvaged from it.
    EXPECT_EQ(u.getIntegerForKey("x", 5), 5);
    EXPECT_TRUE(logs.contains("is corrupt"));
    EXPECT_TRUE(fs::exists(path_ + ".corrupt"));
    u.setIntegerForKey("x", 2);
    EXPECT_TRUE(u.flush());
}

TEST_F(UserDefaultTest, UnwritableFolderIsReportedAndKeepsValuesInMemory) {
    auto& u = UserDefault::instance();
    // The parent folder does not exist, which is what makes flush() fail.
    u.load((dir_ / "no-such-dir" / "UserDefault.xml").string());
    u.setBoolForKey("k", true);
    LogCapture logs;
    EXPECT_FALSE(u.flush());
    EXPECT_TRUE(logs.contains("cannot write"));
    EXPECT_TRUE(u.getBoolForKey("k"));
}
