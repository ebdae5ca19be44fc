#pragma once
// A compiled expression of the story dialect: numbers, names, operators and
// parentheses over doubles. It parses once and evaluates many times against
// lists of named values.
//
// The dialect, from the loosest binding to the tightest (like C):
//   |  ||            logical or
//   &  &&            logical and
//   =  ==  !=        equality (= and == mean the same)
//   <  <=  >  >=     comparison
//   +  -             sum, difference
//   *  /  %          product, quotient, remainder (fmod: sign of the left side)
//   -  !             unary minus, logical not
//   ( )              grouping; numbers such as 12 or 0.5; names
// Binary operators group left to right. Names are ASCII letters, digits
// and underscores, not beginning with a digit. White space between tokens is
// ignored. Comparisons and logic give 1 or 0.
//
// Arithmetic follows IEEE: 1/0 is infinity, 0/0 and x % 0 are not-a-number
// (NaN). NaN means "unknown": a comparison or a not of NaN is NaN, and the
// logic is three-valued: 0 & NaN is 0, 1 | NaN is 1, 1 & NaN and 0 | NaN are
// NaN. Callers read NaN as false.
//
// Evaluation never throws: a text that does not parse, nests deeper than
// kMaxNesting, needs more than kMaxStack pending values, or names something
// the given lists do not hold evaluates to NaN as a whole.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Yarrik {

// One named number of an expression context.
struct NamedValue {
    std::string name;
    double value = 0;
};

class Expression {
public:
    // Deepest nesting of parentheses and unary operators a text may have.
    static constexpr int kMaxNesting = 64;

    explicit Expression(std::string_view text);

    // Whether the text parsed.
    bool IsValid() const { return valid_; }

    // The value, with each name taken from the first constant of that name,
    // else the first variable of that name.
    double Evaluate(std::span<const NamedValue> constants, std::span<const NamedValue> variables) const;

    // Whether the text is a name of the dialect.
    static bool IsName(std::string_view text);

private:
    class Parser;

    enum class Op : std::uint8_t {
        Number, Name, Negate, Not,
        Add, Subtract, Multiply, Divide, Remainder,
        Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual,
        And, Or,
    };
    // One step of the postfix program: Number pushes `number`, Name pushes
    // the value of names_[name], the others pop their operands and push the
    // result.
    struct Step {
        Op op;
        std::uint32_t name = 0;
        double number = 0;
    };
    // The deepest the value stack may grow; a text needing more is refused.
    static constexpr int kMaxStack = 256;

    std::vector<Step> steps_;
    std::vector<std::string> names_;
    bool valid_ = false;
};

}  // namespace Yarrik
