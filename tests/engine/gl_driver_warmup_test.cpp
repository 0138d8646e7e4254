// The GL driver warm-up: it loads Mesa's driver where the rendering tests
// find one, holds it only while it lives, and keeps out of the way when
// LIBGL_DRIVERS_PATH names drivers of the user's own.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/desktop/GlDriverWarmup.h"

namespace engine::test {
namespace {

constexpr const char* kMesaDriver = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";

TEST(GlDriverWarmup, LoadsMesasDriverWhereThereIsOne) {
    if (access(kMesaDriver, R_OK) != 0) GTEST_SKIP() << "no Mesa driver at " << kMesaDriver;
    GlDriverWarmup warmup;
    ASSERT_TRUE(warmup.loaded());
    void* again = dlopen(kMesaDriver, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(again, nullptr) << "the driver is not resident while the warm-up holds it";
    if (again) dlclose(again);
}

TEST(GlDriverWarmup, LeavesDriversOfTheUsersOwnPathAlone) {
    setenv("LIBGL_DRIVERS_PATH", "/nonexistent/dri", 1);
    GlDriverWarmup warmup;
    EXPECT_FALSE(warmup.loaded());
    unsetenv("LIBGL_DRIVERS_PATH");
}

}  // namespace
}  // namespace engine::test
