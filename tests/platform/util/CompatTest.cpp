#include "platform/util/Compat.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

namespace Quillaby::Platform
{
namespace
{

// The fallback must read exactly what the standard one reads, where the
// standard library has one to compare with.
template <class T> void ExpectSameAsStandard(std::string_view text)
{
    T ours = T(-7);
    T theirs = T(-7);
    const auto mine = FloatFromChars(text.data(), text.data() + text.size(), ours);
    const auto standard = std::from_chars(text.data(), text.data() + text.size(), theirs);
    EXPECT_EQ(mine.ec, standard.ec) << text;
    EXPECT_EQ(mine.ptr - text.data(), standard.ptr - text.data()) << text;
    // NaN equals nothing, so only its being NaN is compared.
    if (standard.ec == std::errc())
    {
        EXPECT_EQ(ours != ours, theirs != theirs) << text;
        if (theirs == theirs)
        {
            EXPECT_EQ(ours, theirs) << text;
        }
    }
}

TEST(FloatFromChars, ReadsWhatTheStandardOneReads)
{
    for (const std::string_view text :
         {"128",       "128.5", "128px", "-3.25e2", ".5", "1e",   "1e5x",        "0x1p3",
          "-0x10",     "+1",    " 1",    "\t2",     "",   "-",    "px",          "inf",
          "-infinity", "nan",   "1e400", "3.4e39",  "0",  "-0.0", "0,0 100 100", "12abc"})
    {
        ExpectSameAsStandard<float>(text);
        ExpectSameAsStandard<double>(text);
    }
}

TEST(BitCast, KeepsTheBits)
{
    EXPECT_EQ(BitCast<std::uint32_t>(1.0f), 0x3f800000u);
    EXPECT_EQ(BitCast<float>(0xbf800000u), -1.0f);
}

} // namespace
} // namespace Quillaby::Platform
