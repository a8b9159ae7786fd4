#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, TellsWellFormedTextFromEveryKindOfBadSequence) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"Ёжик", true},
        {"\xe2\x82\xac", true},       // euro sign
        {"\xf0\x9f\xa6\x94", true},   // hedgehog, four bytes
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF, the last
        {"\xff", false},              // never a UTF-8 byte
        {"caf\xe9", false},           // Latin-1
        {"\x80", false},              // a lone continuation byte
        {"\xd0", false},              // cut short at the end
        {"\xd0 x", false},            // cut short before more text
        {"\xc0\xaf", false},          // overlong '/'
        {"\xe0\x80\xaf", false},      // overlong, three bytes
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xf5\x80\x80\x80", false},  // lead byte out of range
    };
    for (auto& c : cases) EXPECT_EQ(engine::IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}

}  // namespace
