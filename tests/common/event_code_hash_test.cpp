/*
 * Pins the hash of one code to an exact value and checks that letter case, even outside ASCII,
 * does not change it while a trailing blank does.
 */
#include "common/event_code_hash.h"

#include <gtest/gtest.h>

namespace quorvale::test {
namespace {

TEST(EventCodeHash, IgnoresCaseInAnyScriptButNotBlanks) {
    EXPECT_EQ(eventCodeHash("abc"), 6591499301402256.0);
    EXPECT_EQ(eventCodeHash("ABC"), 6591499301402256.0);
    EXPECT_EQ(eventCodeHash(""), 0);
    EXPECT_EQ(eventCodeHash("ÄPFEL Ж"), eventCodeHash("äpfel ж"));
    EXPECT_NE(eventCodeHash("abc "), eventCodeHash("abc"));
}

}  // namespace
}  // namespace quorvale::test
