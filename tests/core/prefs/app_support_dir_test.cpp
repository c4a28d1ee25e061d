/*
 * Pins how a folder name is cleaned and how the data folder is chosen from the environment, with
 * the cleaned name as its last path component.
 */
#include "core/paths/app_support_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace huelark {
namespace {

TEST(SanitizedFolderName, AppliesTheNameRules)
{
    EXPECT_EQ(sanitizedFolderName("Huelark"), "Huelark");
    EXPECT_EQ(sanitizedFolderName("a<b>c:d\"e/f\\g|h?i*j"), "a_b_c_d_e_f_g_h_i_j");
    // Trailing whitespace goes first, then one run of trailing dots, and nothing is trimmed again:
    // the name becomes "Name. . ." and then "Name. . ", with its last space kept.
    EXPECT_EQ(sanitizedFolderName("Name. . .  "), "Name. . ");
    EXPECT_EQ(sanitizedFolderName("Name  ..."), "Name  ");
    EXPECT_EQ(sanitizedFolderName(std::string(300, 'x'))->size(), 255u);
    EXPECT_EQ(sanitizedFolderName("..."), std::nullopt);
    EXPECT_EQ(sanitizedFolderName("  \t"), std::nullopt);
    EXPECT_EQ(sanitizedFolderName(""), std::nullopt);
}

TEST(AppSupportDirectory, FollowsXdgDataHomeThenHome)
{
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    ::setenv("HOME", "/home/user", 1);
    EXPECT_EQ(appSupportDirectory(), "/data/home/Huelark");
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(appSupportDirectory(), "/home/user/.local/share/Huelark");
    EXPECT_EQ(appSupportDirectory("bad:name."), "/home/user/.local/share/bad_name");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_TRUE(appSupportDirectory().empty());
}

} // namespace
} // namespace huelark
