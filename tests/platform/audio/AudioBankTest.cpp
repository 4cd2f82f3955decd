#include "platform/audio/AudioBank.h"

#include <gtest/gtest.h>

namespace Quillaby::Platform::Audio
{
namespace
{

TEST(AudioBankTest, FindsClipsByExactNameAndKeepsTheFirstOfAName)
{
    AudioBank bank;
    EXPECT_TRUE(bank.Add({"Wood", std::vector<std::int16_t>(10)}));
    EXPECT_TRUE(bank.Add({"Ice", std::vector<std::int16_t>(20)}));
    EXPECT_FALSE(bank.Add({"Wood", std::vector<std::int16_t>(30)}));

    ASSERT_NE(bank.Find("Wood"), nullptr);
    EXPECT_EQ(bank.Find("Wood")->Samples.size(), 10u);
    EXPECT_EQ(bank.Find("wood"), nullptr);
    EXPECT_EQ(bank.Find(""), nullptr);
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Ice", "Wood"}));
}

} // namespace
} // namespace Quillaby::Platform::Audio
