/*
 * Checks that the gold target is read in the given locale and rounded to a 16-bit value, halves to
 * even. In German "2,5" gives 2 and " 3,5 " gives 4. nan, inf and 32767.5, which rounds past the
 * top, give no target.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "shell/rules.h"

TEST(GoldTarget, ReadsTheUsersNumberFormat) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(shell::goldTarget("2,5", german), 2);
    EXPECT_EQ(shell::goldTarget(" 3,5 ", german), 4);
    EXPECT_EQ(shell::goldTarget("nan", QLocale::c()), std::nullopt);
    EXPECT_EQ(shell::goldTarget("inf", QLocale::c()), std::nullopt);
    EXPECT_EQ(shell::goldTarget("32767.5", QLocale::c()), std::nullopt);
    EXPECT_EQ(shell::goldTarget("-32768.5", QLocale::c()), -32768);
    EXPECT_EQ(shell::goldTarget("32767", QLocale::c()), 32767);
    EXPECT_EQ(shell::goldTarget("+5", QLocale::c()), 5);
}
