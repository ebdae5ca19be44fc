/*
 * Compiles a condition text to a postfix program and runs it on a small fixed stack. The
 * constructor runs Parser, which writes steps and names straight into the Expression; Evaluate
 * then walks the steps and looks the names up afresh, so one compiled expression serves changing
 * values. For example, 2 + 3 * 4 becomes 2 3 4 * + and gives 14. The parser counts stack use in
 * advance, which is what lets Evaluate go without bounds checks.
 */
#include "story/Expression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Yarrik {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const NamedValue* Find(std::span<const NamedValue> values, const std::string& name) {
    for (const NamedValue& value : values) {
        if (value.name == name) return &value;
    }
    return nullptr;
}

// A truth value that may be unknown.
bool IsTrue(double value) { return value != 0 && !std::isnan(value); }
double Truth(bool value) { return value ? 1 : 0; }

}  // namespace

// Recursive descent, one function per precedence level, writing the postfix
// program as it goes. Any error stops the parse for good.
class Expression::Parser {
public:
    Parser(std::string_view text, Expression& out) : text_(text), out_(out) {}

    bool Parse() {
        ParseOr();
        SkipSpace();
        // Text left over after a complete expression is an error: 2 3 stops after the 2 and is
        // refused.
        return ok_ && pos_ == text_.size();
    }

private:
    void ParseOr() {
        ParseAnd();
        // The doubled form is tried first; otherwise || would match as | and leave a second | that
        // no operand can start with.
        while (ok_ && (Accept("||") || Accept("|"))) {
            ParseAnd();
            Emit(Op::Or);
        }
    }

    void ParseAnd() {
        ParseEquality();
        while (ok_ && (Accept("&&") || Accept("&"))) {
            ParseEquality();
            Emit(Op::And);
        }
    }

    void ParseEquality() {
        ParseRelation();
        while (ok_) {
            Op op;
            if (Accept("==") || Accept("=")) {
                op = Op::Equal;
            } else if (Accept("!=")) {
                op = Op::NotEqual;
            } else {
                return;
            }
            ParseRelation();
            Emit(op);
        }
    }

    // Operators of this level group from the left and yield 1 or 0, so 3 > 2 > 1 becomes (3 > 2) >
    // 1, then 1 > 1, which is 0.
    void ParseRelation() {
        ParseSum();
        while (ok_) {
            Op op;
            if (Accept("<=")) {
                op = Op::LessEqual;
            } else if (Accept("<")) {
                op = Op::Less;
            } else if (Accept(">=")) {
                op = Op::GreaterEqual;
            } else if (Accept(">")) {
                op = Op::Greater;
            } else {
                return;
            }
            ParseSum();
            Emit(op);
        }
    }

    void ParseSum() {
        ParseProduct();
        while (ok_) {
            Op op;
            if (Accept("+")) {
                op = Op::Add;
            } else if (Accept("-")) {
                op = Op::Subtract;
            } else {
                return;
            }
            ParseProduct();
            Emit(op);
        }
    }

    void ParseProduct() {
        ParseUnary();
        while (ok_) {
            Op op;
            if (Accept("*")) {
                op = Op::Multiply;
            } else if (Accept("/")) {
                op = Op::Divide;
            } else if (Accept("%")) {
                op = Op::Remainder;
            } else {
                return;
            }
            ParseUnary();
            Emit(op);
        }
    }

    // Binds tighter than the binary operators, so -2 * 3 negates the 2 before multiplying. The
    // step is emitted after its operand, and recursion lets signs repeat, as in !!a.
    void ParseUnary() {
        Op op;
        if (Accept("-")) {
            op = Op::Negate;
        } else if (Accept("!")) {
            op = Op::Not;
        } else {
            ParsePrimary();
            return;
        }
        // Signs and parentheses share one depth count, which bounds the recursion that a long run
        // of minus signs would cause.
        if (!Nest()) return;
        ParseUnary();
        --depth_;
        Emit(op);
    }

    void ParsePrimary() {
        SkipSpace();
        if (pos_ == text_.size()) {
            ok_ = false;
        } else if (text_[pos_] == '(') {
            ++pos_;
            if (!Nest()) return;
            ParseOr();
            --depth_;
            if (ok_ && !Accept(")")) ok_ = false;
        } else if (IsDigit(text_[pos_])) {
            ParseNumber();
        } else if (IsLetter(text_[pos_])) {
            ParseName();
        } else {
            ok_ = false;
        }
    }

    // Digits, optionally a point and more digits.
    void ParseNumber() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        // The point counts when a digit follows it: 1.5 is one number, while in 1. the point is
        // left over and the parse fails.
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsDigit(text_[pos_ + 1])) {
            ++pos_;
            while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        }
        double number = 0;
        const auto result = std::from_chars(text_.data() + start, text_.data() + pos_, number);
        if (result.ec != std::errc()) {
            ok_ = false;  // too large for a double
            return;
        }
        Push({Op::Number, 0, number});
    }

    void ParseName() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]))) ++pos_;
        const std::string_view name = text_.substr(start, pos_ - start);
        // Repeated names share one entry, so a + a stores a once and pushes index 0 twice.
        std::uint32_t index = 0;
        while (index < out_.names_.size() && out_.names_[index] != name) ++index;
        if (index == out_.names_.size()) out_.names_.emplace_back(name);
        Push({Op::Name, index, 0});
    }

    // Consumes the token when it comes next (after white space).
    bool Accept(std::string_view token) {
        SkipSpace();
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }

    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }

    bool Nest() {
        if (++depth_ > kMaxNesting) ok_ = false;
        return ok_;
    }

    void Push(const Step& step) {
        // stack_ follows the depth Evaluate will reach, so a program needing more than kMaxStack
        // values is refused here and cannot overrun the array there.
        if (++stack_ > kMaxStack) ok_ = false;
        out_.steps_.push_back(step);
    }

    // A unary step keeps the stack as it is; a binary one takes one value off.
    void Emit(Op op) {
        // After an error there may be fewer values than the operator needs, so nothing is emitted
        // or counted.
        if (!ok_) return;
        if (op != Op::Negate && op != Op::Not) --stack_;
        out_.steps_.push_back({op, 0, 0});
    }

    std::string_view text_;
    Expression& out_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    int stack_ = 0;
    bool ok_ = true;
};

Expression::Expression(std::string_view text) {
    valid_ = Parser(text, *this).Parse();
    if (!valid_) {
        steps_.clear();
        names_.clear();
    }
}

// Follows the same rule as ParseName, so a name accepted here can also be read in an expression:
// k2 passes, 2k does not.
bool Expression::IsName(std::string_view text) {
    if (text.empty() || !IsLetter(text[0])) return false;
    for (const char c : text) {
        if (!IsLetter(c) && !IsDigit(c)) return false;
    }
    return true;
}

double Expression::Evaluate(std::span<const NamedValue> constants, std::span<const NamedValue> variables) const {
    if (!valid_) return kNaN;
    // Left uninitialised: in a valid program a slot is pushed before a step reads it.
    std::array<double, kMaxStack> stack;
    std::size_t top = 0;  // number of values on the stack
    for (const Step& step : steps_) {
        if (step.op == Op::Number) {
            stack[top++] = step.number;
            continue;
        }
        if (step.op == Op::Name) {
            const std::string& name = names_[step.name];
            const NamedValue* found = Find(constants, name);
            if (!found) found = Find(variables, name);
            // A name in neither list ends the whole evaluation, even where the other side of || is
            // already true.
            if (!found) return kNaN;
            stack[top++] = found->value;
            continue;
        }
        // For a unary step a and b are the same top value; for a binary one a is the lower value,
        // and its slot receives the result.
        double& a = stack[step.op == Op::Negate || step.op == Op::Not ? top - 1 : top - 2];
        const double b = stack[top - 1];
        const bool unknown = std::isnan(a) || std::isnan(b);
        switch (step.op) {
            // continue skips the pop below, since a unary step replaces its value in place.
            case Op::Negate: a = -a; continue;
            case Op::Not: a = std::isnan(a) ? kNaN : Truth(a == 0); continue;
            case Op::Add: a = a + b; break;
            case Op::Subtract: a = a - b; break;
            case Op::Multiply: a = a * b; break;
            case Op::Divide: a = a / b; break;
            // fmod keeps the sign of the left value, so -7 % 3 is -1; a right value of 0 gives
            // not-a-number.
            case Op::Remainder: a = std::fmod(a, b); break;
            // Plain comparisons with not-a-number give false, or true for !=, so the unknown case
            // is passed on explicitly.
            case Op::Less: a = unknown ? kNaN : Truth(a < b); break;
            case Op::LessEqual: a = unknown ? kNaN : Truth(a <= b); break;
            case Op::Greater: a = unknown ? kNaN : Truth(a > b); break;
            case Op::GreaterEqual: a = unknown ? kNaN : Truth(a >= b); break;
            case Op::Equal: a = unknown ? kNaN : Truth(a == b); break;
            case Op::NotEqual: a = unknown ? kNaN : Truth(a != b); break;
            // A 0 on either side decides the result even if the other is unknown: 0 and unknown
            // give 0, 3 and unknown stay unknown, 3 and 2 give 1.
            case Op::And: a = (a == 0 || b == 0) ? 0 : unknown ? kNaN : 1; break;
            case Op::Or: a = (IsTrue(a) || IsTrue(b)) ? 1 : unknown ? kNaN : 0; break;
            case Op::Number:
            case Op::Name: break;  // handled above
        }
        --top;
    }
    // A valid program leaves exactly one value, at the bottom.
    return stack[0];
}

}  // namespace Yarrik
