#include "text/Tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TokenCase {
    const char* text;
    const char* separators;
    std::vector<std::string> tokens;
};

TEST(Tokenizer, CutsAtEveryRunOfSeparators) {
    const TokenCase cases[] = {
        {"2;A:first;B:second", ";", {"2", "A:first", "B:second"}},
        {";;2;;A;;B;", ";", {"2", "A", "B"}},
        {"", ";", {}},
        {";;;", ";", {}},
        {"one", ";", {"one"}},
        {"a b\tc", " \t", {"a", "b", "c"}},
    };
    for (const TokenCase& c : cases) {
        std::string buffer = c.text;
        text::Tokenizer tokens(buffer.data());
        std::vector<std::string> got;
        while (char* token = tokens.Next(c.separators))
            got.push_back(token);
        EXPECT_EQ(got, c.tokens) << "text \"" << c.text << "\"";
        EXPECT_EQ(tokens.Next(c.separators), nullptr) << "after the end of \"" << c.text << "\"";
    }
}

TEST(Tokenizer, EachCallHasItsOwnSeparatorsAndConsumesOnlyItsEnd) {
    char buffer[] = " 1:Fm AB1CD To AB2EF <UI>[14:03:27]";
    text::Tokenizer tokens(buffer);
    EXPECT_STREQ(tokens.Next(":"), " 1");
    EXPECT_STREQ(tokens.Next(" "), "Fm");
    EXPECT_STREQ(tokens.Next(" "), "AB1CD");
    EXPECT_STREQ(tokens.Next("<"), "To AB2EF ");
    EXPECT_STREQ(tokens.Next(">"), "UI");
    EXPECT_STREQ(tokens.Next("]"), "[14:03:27");
    EXPECT_EQ(tokens.Next("]"), nullptr);
}

TEST(Tokenizer, TwoCursorsDoNotShareState) {
    char first[] = "a;b";
    char second[] = "x;y";
    text::Tokenizer one(first), two(second);
    EXPECT_STREQ(one.Next(";"), "a");
    EXPECT_STREQ(two.Next(";"), "x");
    EXPECT_STREQ(one.Next(";"), "b");
    EXPECT_STREQ(two.Next(";"), "y");
}

TEST(ReadDecimal, FollowsTheDecimalRule) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"12", 12},          {" \t\n\v\f\r7x", 7}, {"+5", 5},          {"-5", -5},
        {"abc", 0},          {"", 0},              {"- 5", 0},          {"3;A", 3},
        {"2147483647", 2147483647},                {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MIN},                 {"4294967297", 1},
        {"99999999999999999999", static_cast<std::int32_t>(1661992959u)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::ReadDecimal(c.text), c.value) << "text \"" << c.text << "\"";
}

}  // namespace
