/*
 * Converts between single bytes and Unicode, and checks that no byte is lost on the way and that
 * upper case reaches the accented letters.
 */
#include "platform/os/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<char>(code);
        EXPECT_EQ(Windows1252::FromUnicode(Windows1252::ToUnicode(byte)), byte) << code;
    }
    EXPECT_EQ(Windows1252::FromUnicode(u'€'), '\x80');
    EXPECT_EQ(Windows1252::FromUnicode(u'ł'), std::nullopt);
    // As a byte 0x80 is the euro sign, but as a code point it is a control character.
    EXPECT_EQ(Windows1252::FromUnicode(0x80), std::nullopt);
}

TEST(Windows1252, UpperCaseCoversTheWholeSet)
{
    EXPECT_EQ(Windows1252::ToUpper("az\xE9\x9C\xFF \xF7\xDF"), "AZ\xC9\x8C\x9F \xF7\xDF");
}
