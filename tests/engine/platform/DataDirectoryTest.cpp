/*
 * Checks that the data directory's path starts with XDG_DATA_HOME, ends in a slash and names a
 * folder that exists once the call returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/sdl/DataDirectory.h"

TEST(DataDirectory, IsAnExistingFolderUnderXdgDataHomeEndingInASeparator) {
    const char* home = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(home, nullptr) << "ctest points XDG_DATA_HOME at a folder of the build";
    const std::string path = engine::DataDirectory::Path();
    ASSERT_FALSE(path.empty());
    // rfind with position 0 can match only at index 0, so this is a prefix test.
    EXPECT_EQ(path.rfind(home, 0), 0u) << path;
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(path));
}
