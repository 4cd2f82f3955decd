/*
 * Turns a plural expression into a flat list of nodes and evaluates that list for a count. Parsing
 * descends from Ternary through the binary levels to Unary, each returning the index of the node
 * it built, or nothing on an error, which ends the whole parse. Operands are appended before their
 * operator, so the root comes last. FormOf then walks down from the root through the stored
 * indexes and leaves the rule unchanged.
 */
#include "platform/util/PluralRule.h"

#include <array>
#include <cctype>

namespace Quillaby::Platform
{

// Recursive descent in C's precedence; the rule's nodes are appended as they
// are read.
class PluralRule::Parser
{
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : text(text), nodes(nodes) {}

    std::optional<int> Whole()
    {
        const std::optional<int> node = Ternary();
        Skip();
        // Text left over after a complete expression makes it invalid, as in "n 1".
        return node && at == text.size() ? node : std::nullopt;
    }

private:
    // Deep enough for any language's rule, shallow enough for the stack.
    static constexpr int MaxDepth = 64;

    struct Binary
    {
        std::string_view Token;
        char Op;
    };

    std::optional<int> Ternary()
    {
        // A failing return need not lower `depth` again, since no caller tries another reading
        // after a failure.
        if (++depth > MaxDepth)
            return std::nullopt;
        std::optional<int> condition = Level(0);
        if (condition && Take("?"))
        {
            const std::optional<int> yes = Ternary();
            // The last branch is itself a Ternary, so "a ? 0 : b ? 1 : 2" groups to the right.
            const std::optional<int> no = yes && Take(":") ? Ternary() : std::nullopt;
            condition = no ? Add({'?', 0, *condition, *yes, *no}) : std::nullopt;
        }
        --depth;
        return condition;
    }

    // The binary operators, loosest first; within a level they group leftwards.
    std::optional<int> Level(std::size_t level)
    {
        static constexpr std::array<std::array<Binary, 4>, 6> levels = {{
            {{{"||", '|'}}},
            {{{"&&", '&'}}},
            {{{"==", '='}, {"!=", '~'}}},
            {{{"<=", 'l'}, {">=", 'g'}, {"<", '<'}, {">", '>'}}},
            {{{"+", '+'}, {"-", '-'}}},
            {{{"*", '*'}, {"/", '/'}, {"%", '%'}}},
        }};
        if (level == levels.size())
            return Unary();
        std::optional<int> left = Level(level + 1);
        while (left)
        {
            const Binary* found = nullptr;
            // Shorter levels are padded with empty tokens, which Take would accept without moving
            // on, so they are skipped.
            for (const Binary& binary : levels[level])
                if (!binary.Token.empty() && !found && Take(binary.Token))
                    found = &binary;
            if (!found)
                break;
            const std::optional<int> right = Level(level + 1);
            // The new node is the left operand of the next round: n-1-2 is read as (n-1)-2.
            left = right ? Add({found->Op, 0, *left, *right}) : std::nullopt;
        }
        return left;
    }

    std::optional<int> Unary()
    {
        if (Take("!"))
        {
            if (++depth > MaxDepth)
                return std::nullopt;
            const std::optional<int> operand = Unary();
            --depth;
            return operand ? Add({'!', 0, *operand}) : std::nullopt;
        }
        if (Take("("))
        {
            const std::optional<int> inner = Ternary();
            return inner && Take(")") ? inner : std::nullopt;
        }
        if (Take("n"))
            return Add({'n'});
        Skip();
        if (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        unsigned long value = 0;
        // For "12" the value is 1, then 1*10+2; a number too large wraps round.
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
            value = value * 10 + static_cast<unsigned long>(text[at] - '0');
        return Add({'#', value});
    }

    // Takes `token` when it comes next; "<" is not taken from "<=".
    bool Take(std::string_view token)
    {
        Skip();
        if (text.substr(at, token.size()) != token)
            return false;
        const char after = at + token.size() < text.size() ? text[at + token.size()] : '\0';
        if ((token == "<" || token == ">" || token == "!") && after == '=')
            return false;
        at += token.size();
        return true;
    }

    void Skip()
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    }

    // Gives out an index rather than a pointer, as a later push_back may move the nodes.
    std::optional<int> Add(Node node)
    {
        nodes.push_back(node);
        return int(nodes.size()) - 1;
    }

    std::string_view text;
    std::vector<Node>& nodes;
    std::size_t at = 0;
    int depth = 0;
};

// Node 2 compares node 0 (n) with node 1 (the number 1): a count of 1 gives form 0, a count of 5
// form 1.
PluralRule::PluralRule() : nodes{{'n'}, {'#', 1}, {'~', 0, 0, 1}}, root(2) {}

std::optional<PluralRule> PluralRule::Parse(std::string_view expression)
{
    PluralRule rule;
    rule.nodes.clear();
    const std::optional<int> root = Parser(expression, rule.nodes).Whole();
    if (!root)
        return std::nullopt;
    rule.root = *root;
    return rule;
}

// With "n%10==1 && n%100!=11 ? 0 : 1", a count of 21 passes both tests and gives form 0; 11 fails
// the second and gives form 1.
unsigned long PluralRule::FormOf(unsigned long n) const
{
    return Evaluate(root, n);
}

unsigned long PluralRule::Evaluate(int index, unsigned long n) const
{
    const Node& node = nodes[std::size_t(index)];
    // Leaves keep -1 as their operand indexes, so they must return before A and B are evaluated
    // below. The choice and the logical operators evaluate only the operands they need, as in C.
    switch (node.Op)
    {
    case 'n':
        return n;
    case '#':
        return node.Value;
    case '!':
        return !Evaluate(node.A, n);
    case '?':
        return Evaluate(node.A, n) ? Evaluate(node.B, n) : Evaluate(node.C, n);
    case '&':
        return Evaluate(node.A, n) && Evaluate(node.B, n);
    case '|':
        return Evaluate(node.A, n) || Evaluate(node.B, n);
    default:
        break;
    }
    const unsigned long a = Evaluate(node.A, n);
    const unsigned long b = Evaluate(node.B, n);
    switch (node.Op)
    {
    case '+':
        return a + b;
    case '-':
        // Unsigned, so 0 - 1 is the largest unsigned long, not a negative number.
        return a - b;
    case '*':
        return a * b;
    case '/':
        return b == 0 ? 0 : a / b;
    case '%':
        return b == 0 ? 0 : a % b;
    case '<':
        return a < b;
    case '>':
        return a > b;
    case 'l':
        return a <= b;
    case 'g':
        return a >= b;
    case '=':
        return a == b;
    default:
        // Only '~' is left here.
        return a != b;
    }
}

} // namespace Quillaby::Platform
