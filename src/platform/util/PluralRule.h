#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Quillaby::Platform
{

// Which plural form a language uses for a count: the C expression on `n` of a
// catalogue's "Plural-Forms" header ("n%10==1 && n%100!=11 ? 0 : 1"), parsed
// once. Arithmetic is on unsigned long, as gettext's; a division by zero is 0.
class PluralRule
{
public:
    // The rule of English and most languages: "n != 1".
    PluralRule();
    // None for a text that is not such an expression (or nests too deep).
    static std::optional<PluralRule> Parse(std::string_view expression);

    unsigned long FormOf(unsigned long n) const;

private:
    struct Node
    {
        // 'n', '#' (a number), '!', '?', or a binary operator: + - * / % < >
        // and 'l' (<=), 'g' (>=), '=' (==), '~' (!=), '&' (&&), '|' (||).
        char Op = '#';
        unsigned long Value = 0;
        int A = -1;
        int B = -1;
        int C = -1;
    };
    class Parser;

    unsigned long Evaluate(int node, unsigned long n) const;

    std::vector<Node> nodes;
    int root = 0;
};

} // namespace Quillaby::Platform
