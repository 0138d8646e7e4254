#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ad-files-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::create_directories(dir_ / "outside");
    }
    void TearDown() override { fs::remove_all(dir_); }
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

TEST_F(AtomicWriteTest, APlantedTemporaryLinkIsNotFollowed) {
    for (const char* name : {"UserDefault.xml", "Image_Save.png"}) {
        const fs::path victim = dir_ / "outside" / (std::string(name) + ".victim");
        { std::ofstream(victim) << "precious"; }
        const fs::path target = dir_ / "data" / name;
        fs::create_symlink(victim, target.string() + ".tmp");
        ASSERT_TRUE(write(target, "new content")) << name;
        EXPECT_EQ(slurp(victim), "precious") << name;
        EXPECT_EQ(slurp(target), "new content") << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(target.string() + ".tmp"))) << name;
    }
}

TEST_F(AtomicWriteTest, ALinkToAMissingFileIsNotFollowedEither) {
    const fs::path target = dir_ / "data" / "UserDefault.xml";
    const fs::path wouldBeMade = dir_ / "outside" / "made-by-the-game";
    fs::create_symlink(wouldBeMade, target.string() + ".tmp");
    ASSERT_TRUE(write(target, "x"));
    EXPECT_FALSE(fs::exists(wouldBeMade));
    EXPECT_EQ(slurp(target), "x");
}

TEST_F(AtomicWriteTest, StaleTemporariesAreRemovedWhenTheFolderIsChosen) {
    const fs::path data = dir_ / "data";
    { std::ofstream(data / "UserDefault.xml.tmp") << "half a fi"; }
    { std::ofstream(data / "UserDefault.xml") << "whole"; }
    { std::ofstream(dir_ / "outside" / "keep") << "kept"; }
    fs::create_symlink(dir_ / "outside" / "keep", data / "Image_Save.png.tmp");
    LogCapture logs;
    FileUtils::instance().setWritablePath(data.string());
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "UserDefault.xml.tmp")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "Image_Save.png.tmp")));
    EXPECT_EQ(slurp(data / "UserDefault.xml"), "whole");
    EXPECT_EQ(slurp(dir_ / "outside" / "keep"), "kept");
    EXPECT_EQ(logs.count("stale temporary file"), 2);
}

TEST_F(AtomicWriteTest, TheWrittenObserverHearsOfEveryWriteThatSucceededAndNoOther) {
    std::vector<std::string> heard;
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
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(write(c.path, "x"), c.written) << c.path;
        if (c.written) expected.push_back(c.path.string());
    }
    FileUtils::setWrittenObserver(nullptr);
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(write(dir_ / "data" / "after.txt", "x"));
    EXPECT_EQ(heard.size(), expected.size());
}
