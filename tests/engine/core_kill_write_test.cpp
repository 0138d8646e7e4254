// Killing the game (kill -9) at random moments while it writes the user
// defaults or the share picture leaves the old or the new complete file,
// never a mix or a stump; the next start removes the stale temporary.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/UserDefault.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporaries a write of `file` leaves when killed: "<name>.<pid>.tmp".
std::vector<fs::path> temporaries(const fs::path& file) {
    std::vector<fs::path> found;
    const std::string prefix = file.filename().string() + ".";
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".tmp")) found.push_back(e.path());
    }
    return found;
}

// Two complete versions of a file; the writer alternates between them.
struct Versions {
    std::string a, b;
};

Versions defaultsVersions(const std::string& path) {
    Versions v;
    auto& u = UserDefault::instance();
    for (int which = 0; which < 2; ++which) {
        u.load(path);
        u.clear();
        for (int i = 0; i < 500; ++i) u.setStringForKey("key" + std::to_string(i), std::string(200, which ? 'b' : 'a'));
        EXPECT_TRUE(u.flush());
        (which ? v.b : v.a) = slurp(path);
    }
    return v;
}

Image sharePicture(uint8_t shade) {
    Image img;
    img.width = 512;
    img.height = 384;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    std::mt19937 noise(shade);  // noise so the PNG is large and slow to write
    for (auto& byte : img.rgba) byte = static_cast<uint8_t>(noise() % 64 + shade);
    return img;
}

class KillDuringWrite : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setStderrEnabled(false);
        dir_ = fs::temp_directory_path() / ("ad-kill-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        Log::setStderrEnabled(true);
    }

    // Forks a child that runs `write(i)` for i = 0, 1, 2, ... until killed;
    // kills it after a random delay; checks the file. `kills` rounds.
    void sweep(const fs::path& file, const Versions& v, const std::function<void(int)>& write, int kills) {
        const unsigned seed = std::random_device{}();
        std::printf("kill sweep of %s: seed %u\n", file.filename().c_str(), seed);
        std::mt19937 rng(seed);
        // Kills fall over about three writes: some during the first, some
        // during a later one, some between.
        const auto t0 = std::chrono::steady_clock::now();
        write(0);
        write(1);
        const auto oneWrite =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() / 2 +
            1;
        int sawA = 0, sawB = 0, midWrite = 0;
        std::set<std::string> seenTemporaries;
        for (int round = 0; round < kills; ++round) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int i = round % 2;; ++i) write(i);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % (3 * oneWrite)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            // Killed between creating its temporary and the rename: the
            // child's own temporary (its pid in the name) is left.
            bool left = false;
            for (const fs::path& t : temporaries(file)) left |= seenTemporaries.insert(t.string()).second;
            midWrite += left;
            const std::string now = slurp(file);
            ASSERT_TRUE(now == v.a || now == v.b)
                << "seed " << seed << ", round " << round << ": " << now.size() << " bytes, neither version";
            (now == v.a ? sawA : sawB)++;
        }
        std::printf("%d of %d kills fell inside a write (a temporary file was left)\n", midWrite, kills);
        FileUtils::instance().setWritablePath(dir_.string());
        EXPECT_TRUE(temporaries(file).empty()) << "seed " << seed;
        // Both versions were seen and some kills hit a write in progress.
        EXPECT_GT(sawA, 0) << "seed " << seed;
        EXPECT_GT(sawB, 0) << "seed " << seed;
        EXPECT_GT(midWrite, 0) << "seed " << seed;
    }
    fs::path dir_;
};

}  // namespace

TEST_F(KillDuringWrite, UserDefaultsAreOldOrNew) {
    const fs::path file = dir_ / "UserDefault.xml";
    const Versions v = defaultsVersions(file.string());
    sweep(
        file, v,
        [&](int i) {
            auto& u = UserDefault::instance();
            u.clear();
            for (int k = 0; k < 500; ++k)
                u.setStringForKey("key" + std::to_string(k), std::string(200, i % 2 ? 'b' : 'a'));
            u.flush();
        },
        150);
}

TEST_F(KillDuringWrite, TheSharePictureIsOldOrNew) {
    const fs::path file = dir_ / "Image_Save.png";
    const Image pictures[2] = {sharePicture(10), sharePicture(120)};
    Versions v;
    ASSERT_TRUE(pictures[0].savePng(file.string(), false));
    v.a = slurp(file);
    ASSERT_TRUE(pictures[1].savePng(file.string(), false));
    v.b = slurp(file);
    sweep(
        file, v, [&](int i) { pictures[i % 2].savePng(file.string(), false); }, 150);
}
