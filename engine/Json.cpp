/*
 * Turns the engine's JSON trees into text and tagged binary and back, and implements the tree
 * operations in between. Each reader walks its input recursively with one cursor, building nodes
 * in place inside their parents, and the first failure unwinds the whole walk, so a result holds
 * either a complete tree or an error. Scalars of all kinds are kept as text and converted on each
 * read, so both writers look at that text, not at a stored type, to choose a leaf's form. Objects
 * search their members one by one while small and through a hash index of positions once larger,
 * which every change to the member list must keep in step.
 */
#include "engine/Json.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/NumberText.h"

namespace Engine {
namespace {

// The largest size_t, which no real offset or member position reaches. Both ScanNumber and
// FindMember return it.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// These values are the first byte of each node in the binary form, so renumbering one makes data
// already written unreadable. The numbers don't give the order in which AppendLeaf tries them:
// float, 7, comes before double, 5.
enum Tag : std::uint8_t { kArray = 1, kObject = 2, kText = 3, kInt = 4, kDouble = 5, kBool = 6, kFloat = 7 };

// Lets Text() return a reference for nodes that hold no leaf text, without building a string on
// each call.
const std::string& EmptyText() {
    static const std::string text;
    return text;
}

// One shared null that the const lookups return for a miss, so a chain such as node["a"]["b"] can
// carry on through absent keys.
const Json& NullNode() {
    static const Json node;
    return node;
}

// What Set, At, Add and AtIndex hand out when the node cannot take the
// change: a fresh null each time, so nothing written there is ever seen.
Json& Throwaway() {
    static Json node;
    // The node is shared by all calls, so the reset wipes what an earlier caller wrote. A
    // reference kept from an earlier refused call points at this same node.
    node = Json();
    return node;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the JSON number literal starting at `pos`, or kNotFound.
std::size_t ScanNumber(std::string_view text, std::size_t pos) {
    const std::size_t n = text.size();
    if (pos < n && text[pos] == '-') ++pos;
    if (pos >= n) return kNotFound;
    // A leading zero stands alone: for "01" the scan stops after the "0" and returns 1, leaving
    // the caller to decide about the rest.
    if (text[pos] == '0') {
        ++pos;
    } else if (IsDigit(text[pos])) {
        while (pos < n && IsDigit(text[pos])) ++pos;
    } else {
        return kNotFound;
    }
    if (pos < n && text[pos] == '.') {
        const std::size_t digits = ++pos;
        while (pos < n && IsDigit(text[pos])) ++pos;
        // At least one digit must follow the point, so "1." is no number; the exponent below has
        // the same rule, which refuses "1e+".
        if (pos == digits) return kNotFound;
    }
    if (pos < n && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < n && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t digits = pos;
        while (pos < n && IsDigit(text[pos])) ++pos;
        if (pos == digits) return kNotFound;
    }
    return pos;
}

// Whether a leaf's text is written bare in the text form.
bool IsBareLiteral(std::string_view text) {
    // The scan has to reach the end of the text: "12" is bare, while "12px" stops at 2 of 4
    // characters and is quoted. An empty text gives kNotFound, never 0, so it is quoted too.
    return text == "true" || text == "false" || ScanNumber(text, 0) == text.size();
}

// Copies clean stretches in one go: `run` is the start of the bytes not yet copied, and it moves
// past each character that needs an escape.
void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a UTF-8 byte of 0x80 or more could be negative as a plain char and
        // would then pass for a control character.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, run, i - run);
        run = i + 1;
        out += '\\';
        switch (c) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '\b': out += 'b'; break;
            case '\f': out += 'f'; break;
            case '\n': out += 'n'; break;
            case '\r': out += 'r'; break;
            case '\t': out += 't'; break;
            default:
                out += "u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
    }
    out.append(text, run);
    out += '"';
}

// Encodes in one to four bytes, six bits to each trailing byte: 0x20AC gives E2 82 AC. Lone
// surrogates are not checked here; ParseUnicodeEscape has already refused them.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// An integer read of any number text: exact when it is an integer, else the
// double truncated toward zero and clamped to T's range; 0 for NaN or no number.
template <typename T>
T ReadInteger(const std::string& text, std::optional<T> exact) {
    // The exact parse wins because a double cannot hold every 64-bit integer; going through one
    // would change large values.
    if (exact) return *exact;
    const std::optional<double> value = ParseDouble(text);
    if (!value || std::isnan(*value)) return 0;
    const double whole = std::trunc(*value);
    // The clamp comes before the cast, since casting a double outside T's range is undefined.
    // "1E+20" gives the maximum, and so does positive infinity.
    if (whole <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    // For int64 the maximum rounds up to 2^63 as a double, which the type cannot hold; >= catches
    // that value where > would let it through to the cast.
    if (whole >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(whole);
}

// Lowest byte first whatever the host's byte order: 0x01020304 is written as 04 03 02 01, which
// ReadUint32 puts together again.
void AppendUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendUint64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes the length in groups of seven bits, low group first, with the top bit set on all but the
// last: 300 becomes AC 02. The text's bytes follow with no terminator.
void AppendString(std::vector<std::uint8_t>& out, std::string_view text) {
    std::size_t length = text.size();
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
}

// Only texts starting like the number writers' output can survive their
// round trip, so the others skip the conversions.
bool MayBeNumber(std::string_view text) {
    // 'N' and 'I' let the texts of NaN and infinity through to the conversions. This is only a
    // filter; the comparison with the formatted value in AppendLeaf decides.
    return !text.empty() && (IsDigit(text[0]) || text[0] == '-' || text[0] == 'N' || text[0] == 'I');
}

// A leaf with the first tag whose conversion gives back exactly its text.
void AppendLeaf(std::vector<std::uint8_t>& out, const std::string& text) {
    if (MayBeNumber(text)) {
        // Parsing alone is not enough, as the reader rebuilds the text from the value: "42" comes
        // back as "42" and is stored as an int, while "007" would come back as "7" and must not
        // be.
        if (const auto value = ParseInt32(text); value && FormatInt(*value) == text) {
            out.push_back(kInt);
            AppendUint32(out, static_cast<std::uint32_t>(*value));
            return;
        }
        // Float is tried before double, so the leaf of a double such as 0.5 takes four bytes
        // instead of eight. Nothing is lost, because the text read back is the same.
        if (const auto value = ParseFloat(text); value && FormatFloat(*value) == text) {
            out.push_back(kFloat);
            AppendUint32(out, std::bit_cast<std::uint32_t>(*value));
            return;
        }
        if (const auto value = ParseDouble(text); value && FormatDouble(*value) == text) {
            out.push_back(kDouble);
            AppendUint64(out, std::bit_cast<std::uint64_t>(*value));
            return;
        }
    }
    // Only the lower-case words match, since those are what the reader restores. "True" is kept as
    // text, and AsBool still accepts it.
    if (text == "true" || text == "false") {
        out.push_back(kBool);
        out.push_back(text == "true" ? 1 : 0);
        return;
    }
    out.push_back(kText);
    AppendString(out, text);
}

}  // namespace

// ---------------------------------------------------------------- text reader

class Json::TextReader {
public:
    // Keeps pointers into the caller's text, which must outlive the reader. The finished tree owns
    // copies of its strings and doesn't need the text any more.
    explicit TextReader(std::string_view text) : begin_(text.data()), p_(begin_), end_(begin_ + text.size()) {}

    ParseResult Parse() {
        ParseResult result;
        Json root;
        SkipSpace();
        if (ParseValue(root, 0)) {
            SkipSpace();
            // One value must use up the input: "1 2" parses the 1 and then fails here. The root is
            // moved into the result only after this check, so a failure never exposes a partial
            // tree.
            if (p_ == end_) {
                result.value = std::move(root);
                return result;
            }
            Fail("unexpected text after the value");
        }
        result.error = std::move(error_);
        return result;
    }

private:
    // Returns false so that callers can write `return Fail(...)`. The offset is the byte position
    // of p_ at this moment, so where the cursor stands when it is called shapes the message.
    bool Fail(std::string_view what) {
        error_ = "Error parsing JSON at offset " + std::to_string(p_ - begin_) + ": " + std::string(what) + ".";
        return false;
    }

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Literal(std::string_view word) {
        // The length is checked first so that the comparison never looks past the end of the
        // input.
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) {
            return Fail("unknown literal");
        }
        p_ += word.size();
        return true;
    }

    // Picks the kind of value from its first character; callers have already skipped white space.
    // `out` must be a fresh null node, since the null case leaves it untouched and ParseString
    // appends to its text.
    bool ParseValue(Json& out, int depth) {
        if (p_ == end_) return Fail("unexpected end of text");
        switch (*p_) {
            // Only arrays and objects add to the depth, which starts at 0 for the root. So 256
            // nested containers are accepted, the 257th is refused, and a scalar in the innermost
            // one is still fine.
            case '{': return ParseObject(out, depth + 1);
            case '[': return ParseArray(out, depth + 1);
            case '"': out.kind_ = Kind::Leaf; return ParseString(out.text_);
            case 't': out.kind_ = Kind::Leaf; out.text_ = "true"; return Literal("true");
            case 'f': out.kind_ = Kind::Leaf; out.text_ = "false"; return Literal("false");
            case 'n': return Literal("null");
            default: break;
        }
        const std::string_view rest(p_, end_ - p_);
        const std::size_t length = ScanNumber(rest, 0);
        if (length == kNotFound) return Fail("unexpected character");
        out.kind_ = Kind::Leaf;
        // The literal is copied as written, not converted, so "1.50" stays "1.50" in the tree and
        // when it is written again.
        out.text_.assign(p_, length);
        p_ += length;
        return true;
    }

    bool ParseArray(Json& out, int depth) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        out.kind_ = Kind::Array;
        ++p_;
        SkipSpace();
        // An empty array is recognised only here, before the loop. After a comma the loop insists
        // on a value, so "[1,]" fails.
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        while (true) {
            SkipSpace();
            // The element is parsed where it will live. The reference holds during the recursion
            // because nested calls only grow the element's own vectors, not this one.
            if (!ParseValue(out.elements_.emplace_back(), depth)) return false;
            SkipSpace();
            if (p_ == end_) return Fail("unterminated array");
            const char c = *p_++;
            if (c == ']') return true;
            if (c != ',') return Fail("expected ',' or ']'");
        }
    }

    bool ParseObject(Json& out, int depth) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        out.kind_ = Kind::Object;
        ++p_;
        SkipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        std::string key;
        while (true) {
            SkipSpace();
            if (p_ == end_ || *p_ != '"') return Fail("expected a key");
            // The key may have been moved into the object on the last pass. Clearing gives it a
            // known state again, which matters because ParseString appends.
            key.clear();
            if (!ParseString(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return Fail("expected ':'");
            ++p_;
            SkipSpace();
            const std::size_t existing = out.FindMember(key);
            if (existing == kNotFound) {
                if (!ParseValue(out.AppendMember(std::move(key)), depth)) return false;
            } else {
                // A repeated key is parsed into a separate node and then replaces the old value,
                // since parsing on top of that would mix the two. {"a":1,"b":2,"a":3} ends as a =
                // 3, b = 2, in that order.
                Json value;
                if (!ParseValue(value, depth)) return false;
                out.members_[existing].second = std::move(value);
            }
            SkipSpace();
            if (p_ == end_) return Fail("unterminated object");
            const char c = *p_++;
            if (c == '}') return true;
            if (c != ',') return Fail("expected ',' or '}'");
        }
    }

    // The string at p_ (its opening quote), unescaped into `out`.
    bool ParseString(std::string& out) {
        ++p_;
        while (true) {
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
            // Everything up to the next quote, backslash or control character is copied at once,
            // with bytes of 0x80 and above passed through unchanged.
            out.append(run, p_);
            if (p_ == end_) return Fail("unterminated string");
            if (*p_ == '"') {
                ++p_;
                return true;
            }
            if (*p_ != '\\') return Fail("control character in string");
            ++p_;
            if (p_ == end_) return Fail("unterminated string");
            switch (*p_++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t codePoint = 0;
                    if (!ParseUnicodeEscape(codePoint)) return false;
                    AppendUtf8(out, codePoint);
                    break;
                }
                // Steps back so that the reported offset is that of the unknown escape letter.
                default: --p_; return Fail("bad escape");
            }
        }
    }

    // The code point of a \u escape whose "\u" is already read; a high
    // surrogate must be followed by an escaped low one.
    bool ParseUnicodeEscape(std::uint32_t& codePoint) {
        if (!ParseHex4(codePoint)) return false;
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return Fail("unpaired low surrogate");
        if (codePoint < 0xD800 || codePoint > 0xDBFF) return true;
        std::uint32_t low = 0;
        // The second escape is looked for only when two bytes are left, so the peek at p_[0] and
        // p_[1] stays inside the input.
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return Fail("unpaired high surrogate");
        p_ += 2;
        if (!ParseHex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired high surrogate");
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        return true;
    }

    // Reads exactly four hex digits of either case. The cursor moves digit by digit, so a failure
    // is reported at the bad digit.
    bool ParseHex4(std::uint32_t& value) {
        if (end_ - p_ < 4) return Fail("bad \\u escape");
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_;
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return Fail("bad \\u escape");
            value = value * 16 + digit;
            ++p_;
        }
        return true;
    }

    // Used only to work out error offsets; parsing itself moves p_ towards end_.
    const char* begin_;
    const char* p_;
    const char* end_;
    std::string error_;
};

// -------------------------------------------------------------- binary reader

class Json::BinaryReader {
public:
    // Borrows the bytes, which must stay in place until Parse returns.
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    ParseResult Parse() {
        ParseResult result;
        Json root;
        // There is no check for leftover bytes here, unlike in the text reader: the root node says
        // where it ends.
        if (ReadNode(root, 0)) {
            result.value = std::move(root);
        } else {
            result.error = "Error deserializing JSON. " + error_;
        }
        return result;
    }

private:
    // Vectors are reserved for at most this many entries up front: a count
    // is only a claim, and nested claims must not add up to a huge allocation.
    static constexpr std::size_t kReserveAtMost = 32;
    // The fewest bytes a node takes (a tag and a one-byte body), and a pair.
    static constexpr std::size_t kSmallestNode = 2;
    // The extra byte is the shortest key, a single zero length byte. ReadCount divides by these
    // sizes, so they must not exceed what an entry can really take, or valid data would be
    // refused.
    static constexpr std::size_t kSmallestPair = 1 + kSmallestNode;

    bool Fail(std::string what) {
        error_ = std::move(what);
        return false;
    }

    // Never negative, because each read checks the space before it moves p_. Comparing lengths
    // with this also avoids forming pointers past the end.
    std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }

    static void SetLeaf(Json& out, std::string text) {
        out.kind_ = Kind::Leaf;
        out.text_ = std::move(text);
    }

    bool ReadUint32(std::uint32_t& value) {
        if (Remaining() < 4) return Fail("Unexpected end of data.");
        // Built byte by byte, so neither the alignment of p_ nor the host's byte order matters.
        // Each byte is widened before its shift, as 24 bits would not fit in a signed int for
        // values of 0x80 and up.
        value = static_cast<std::uint32_t>(p_[0]) | static_cast<std::uint32_t>(p_[1]) << 8 |
                static_cast<std::uint32_t>(p_[2]) << 16 | static_cast<std::uint32_t>(p_[3]) << 24;
        p_ += 4;
        return true;
    }

    bool ReadUint64(std::uint64_t& value) {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        if (!ReadUint32(low) || !ReadUint32(high)) return false;
        value = static_cast<std::uint64_t>(high) << 32 | low;
        return true;
    }

    // An element count that the rest of the input can hold.
    bool ReadCount(std::size_t& count, std::size_t smallestEntry) {
        std::uint32_t raw = 0;
        if (!ReadUint32(raw)) return false;
        const auto value = static_cast<std::int32_t>(raw);
        // The count is signed in the format, so FF FF FF FF is read as -1 and refused here.
        if (value < 0) return Fail("Negative count: " + std::to_string(value));
        count = static_cast<std::size_t>(value);
        // Stops an absurd count before the loop starts: with 12 bytes left, an array may claim at
        // most 6 nodes and an object at most 4 pairs. Dividing avoids the overflow that
        // multiplying the count could cause.
        if (count > Remaining() / smallestEntry) return Fail("Count exceeds the data: " + std::to_string(value));
        return true;
    }

    bool ReadString(std::string& out) {
        std::uint64_t length = 0;
        for (int group = 0;; ++group) {
            // Five groups of seven bits cover any 32-bit length, so a sixth byte is refused. They
            // can hold 35 bits, which is why the value is gathered in 64 bits and checked against
            // the 32-bit limit below.
            if (group == 5) return Fail("String length too long.");
            if (p_ == end_) return Fail("Unexpected end of data.");
            const std::uint8_t byte = *p_++;
            length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) break;
        }
        if (length > std::numeric_limits<std::uint32_t>::max()) return Fail("String length too long.");
        // Checked before the copy and before p_ moves, so a false length cannot lead to a read
        // past the data or a large allocation.
        if (length > Remaining()) return Fail("String exceeds the data.");
        out.assign(reinterpret_cast<const char*>(p_), static_cast<std::size_t>(length));
        p_ += length;
        return true;
    }

    bool ReadNode(Json& out, int depth) {
        if (p_ == end_) return Fail("Unexpected end of data.");
        const std::uint8_t tag = *p_++;
        switch (tag) {
            case kArray: return ReadArray(out, depth + 1);
            case kObject: return ReadObject(out, depth + 1);
            case kText: out.kind_ = Kind::Leaf; return ReadString(out.text_);
            case kInt: {
                std::uint32_t value = 0;
                if (!ReadUint32(value)) return false;
                // The number goes back to text through the same formatter that AppendLeaf compared
                // against, which is what makes a written leaf come back unchanged. Double and
                // float do the same with theirs.
                SetLeaf(out, FormatInt(static_cast<std::int32_t>(value)));
                return true;
            }
            case kDouble: {
                std::uint64_t value = 0;
                if (!ReadUint64(value)) return false;
                SetLeaf(out, FormatDouble(std::bit_cast<double>(value)));
                return true;
            }
            case kBool:
                if (p_ == end_) return Fail("Unexpected end of data.");
                SetLeaf(out, *p_++ != 0 ? "true" : "false");
                return true;
            case kFloat: {
                std::uint32_t value = 0;
                if (!ReadUint32(value)) return false;
                SetLeaf(out, FormatFloat(std::bit_cast<float>(value)));
                return true;
            }
            default: return Fail("Unknown tag: " + std::to_string(tag));
        }
    }

    bool ReadArray(Json& out, int depth) {
        if (depth > kMaxDepth) return Fail("Nesting too deep.");
        std::size_t count = 0;
        if (!ReadCount(count, kSmallestNode)) return false;
        out.kind_ = Kind::Array;
        // The vector still grows past 32 as needed; only the allocation made on the strength of
        // the count is limited.
        out.elements_.reserve(std::min(count, kReserveAtMost));
        for (std::size_t i = 0; i < count; ++i) {
            if (!ReadNode(out.elements_.emplace_back(), depth)) return false;
        }
        return true;
    }

    bool ReadObject(Json& out, int depth) {
        if (depth > kMaxDepth) return Fail("Nesting too deep.");
        std::size_t count = 0;
        if (!ReadCount(count, kSmallestPair)) return false;
        out.kind_ = Kind::Object;
        out.members_.reserve(std::min(count, kReserveAtMost));
        std::string key;
        for (std::size_t i = 0; i < count; ++i) {
            key.clear();
            if (!ReadString(key)) return false;
            const std::size_t existing = out.FindMember(key);
            if (existing == kNotFound) {
                // The new member is filled in place. Reading it cannot touch this object's
                // members, so the reference stays good until the next pair.
                if (!ReadNode(out.AppendMember(std::move(key)), depth)) return false;
            } else {
                Json value;
                if (!ReadNode(value, depth)) return false;
                out.members_[existing].second = std::move(value);
            }
        }
        return true;
    }

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    std::string error_;
};

// ----------------------------------------------------------------------- tree

Json::Json(const char* text) : kind_(Kind::Leaf), text_(text ? text : "") {}
Json::Json(std::string text) : kind_(Kind::Leaf), text_(std::move(text)) {}
Json::Json(std::string_view text) : kind_(Kind::Leaf), text_(text) {}
// From here on only the text is kept, so Json(1) equals Json("1") and nothing records which
// constructor was used.
Json::Json(int value) : kind_(Kind::Leaf), text_(FormatInt(value)) {}
Json::Json(std::int64_t value) : kind_(Kind::Leaf), text_(FormatInt(value)) {}
Json::Json(float value) : kind_(Kind::Leaf), text_(FormatFloat(value)) {}
Json::Json(double value) : kind_(Kind::Leaf), text_(FormatDouble(value)) {}
Json::Json(bool value) : kind_(Kind::Leaf), text_(value ? "true" : "false") {}

Json Json::MakeObject() {
    Json node;
    node.kind_ = Kind::Object;
    return node;
}

Json Json::MakeArray() {
    Json node;
    node.kind_ = Kind::Array;
    return node;
}

const std::string& Json::Text() const { return kind_ == Kind::Leaf ? text_ : EmptyText(); }

int Json::AsInt() const {
    if (kind_ != Kind::Leaf) return 0;
    return ReadInteger<std::int32_t>(text_, ParseInt32(text_));
}

std::int64_t Json::AsInt64() const {
    if (kind_ != Kind::Leaf) return 0;
    return ReadInteger<std::int64_t>(text_, ParseInt64(text_));
}

float Json::AsFloat() const {
    if (kind_ != Kind::Leaf) return 0;
    return ParseFloat(text_).value_or(0.0f);
}

double Json::AsDouble() const {
    if (kind_ != Kind::Leaf) return 0;
    return ParseDouble(text_).value_or(0.0);
}

// Folds only ASCII letters, and only on the leaf's side, so the words compared must be lower case.
// "TRUE" and "2" are true, "0" is false.
bool Json::AsBool() const {
    if (kind_ != Kind::Leaf) return false;
    const auto equalsIgnoringCase = [this](std::string_view word) {
        return std::equal(text_.begin(), text_.end(), word.begin(), word.end(), [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
        });
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    const double value = ParseDouble(text_).value_or(0.0);
    // NaN compares unequal to zero, so it needs its own test to read as false.
    return value != 0.0 && !std::isnan(value);
}

std::size_t Json::Count() const {
    switch (kind_) {
        case Kind::Array: return elements_.size();
        case Kind::Object: return members_.size();
        default: return 0;
    }
}

// Returns a position in members_, or kNotFound. While there is no index it scans in order;
// otherwise it probes from the key's hash slot, the same path IndexMember took when it stored the
// entry.
std::size_t Json::FindMember(std::string_view key) const {
    if (index_.empty()) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (members_[i].first == key) return i;
        }
        return kNotFound;
    }
    // The table's size is a power of two, so the mask does the work of a modulo and wraps the
    // probe round to slot 0.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t entry = index_[slot];
        // A free slot ends the search, because IndexMember would have used it for this key. The
        // table is at most half full, so there is always one to stop the loop.
        if (entry == 0) return kNotFound;
        if (members_[entry - 1].first == key) return entry - 1;
    }
}

// Adds the key without looking for it, so callers call FindMember first; a second copy of a key
// would never be found. The 16th member builds a 64-slot table, the next 16 are added to it, and
// the 33rd (66 > 64) triggers a rebuild with 256 slots.
Json& Json::AppendMember(std::string key) {
    members_.emplace_back(std::move(key), Json());
    const std::size_t count = members_.size();
    if (count >= kIndexedFrom) {
        // Keep the table at most half full.
        if (count * 2 > index_.size()) {
            RebuildIndex();
        } else {
            IndexMember(count - 1);
        }
    }
    return members_.back().second;
}

void Json::IndexMember(std::size_t position) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(members_[position].first) & mask;
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    // Stored one higher than the position, so that member 0 differs from the 0 of a free slot.
    index_[slot] = static_cast<std::uint32_t>(position + 1);
}

void Json::RebuildIndex() {
    // Clearing first makes the resize below fill every slot with 0; resizing alone would keep old
    // entries. An object that has shrunk below 16 members stops here and goes back to plain
    // scanning.
    index_.clear();
    if (members_.size() < kIndexedFrom) return;
    index_.resize(std::bit_ceil(members_.size() * 4));
    for (std::size_t i = 0; i < members_.size(); ++i) IndexMember(i);
}

const Json& Json::operator[](std::string_view key) const {
    if (kind_ != Kind::Object) return NullNode();
    const std::size_t position = FindMember(key);
    return position == kNotFound ? NullNode() : members_[position].second;
}

bool Json::Has(std::string_view key) const { return kind_ == Kind::Object && FindMember(key) != kNotFound; }

// The value is taken by copy or move before the object changes, so a node may be given a copy of
// one of its own members.
Json& Json::Set(std::string_view key, Json value) {
    if (kind_ == Kind::Null) kind_ = Kind::Object;
    if (kind_ != Kind::Object) return Throwaway();
    Json& slot = At(key);
    slot = std::move(value);
    return slot;
}

Json& Json::At(std::string_view key) {
    if (kind_ == Kind::Null) kind_ = Kind::Object;
    if (kind_ != Kind::Object) return Throwaway();
    const std::size_t position = FindMember(key);
    // The key is copied into a string before the member list can grow, so a view into this
    // object's own data still works as the key.
    return position == kNotFound ? AppendMember(std::string(key)) : members_[position].second;
}

bool Json::Remove(std::string_view key) {
    if (kind_ != Kind::Object) return false;
    const std::size_t position = FindMember(key);
    if (position == kNotFound) return false;
    members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(position));
    // Erasing moves all later members down one place, so the positions in the index are out of
    // date. Rebuilding makes each removal cost time in proportion to the object's size.
    RebuildIndex();
    return true;
}

const std::vector<Json::Member>& Json::Members() const { return members_; }

const Json& Json::operator[](std::size_t index) const {
    return kind_ == Kind::Array && index < elements_.size() ? elements_[index] : NullNode();
}

const Json& Json::operator[](int index) const {
    return index < 0 ? NullNode() : (*this)[static_cast<std::size_t>(index)];
}

Json& Json::Add(Json value) {
    if (kind_ == Kind::Null) kind_ = Kind::Array;
    if (kind_ != Kind::Array) return Throwaway();
    return elements_.emplace_back(std::move(value));
}

Json& Json::AtIndex(std::size_t index) {
    return kind_ == Kind::Array && index < elements_.size() ? elements_[index] : Throwaway();
}

bool Json::RemoveAt(std::size_t index) {
    if (kind_ != Kind::Array || index >= elements_.size()) return false;
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

const std::vector<Json>& Json::Elements() const { return elements_; }

// The key index is left out because it only follows from the members. Leaves compare as text, so
// "1" and "1.0" differ although they read as the same number.
bool operator==(const Json& a, const Json& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case Json::Kind::Null: return true;
        case Json::Kind::Leaf: return a.text_ == b.text_;
        case Json::Kind::Array: return a.elements_ == b.elements_;
        case Json::Kind::Object: return a.members_ == b.members_;
    }
    return false;
}

// ---------------------------------------------------------------- writers

void Json::WriteText(std::string& out) const {
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Leaf:
            // The text alone decides, so a leaf set from the string "12" is written as the bare
            // number 12. Reading it back gives the same leaf. NaN is no JSON literal and comes out
            // quoted.
            if (IsBareLiteral(text_)) {
                out += text_;
            } else {
                AppendQuoted(out, text_);
            }
            break;
        case Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < elements_.size(); ++i) {
                if (i > 0) out += ',';
                elements_[i].WriteText(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < members_.size(); ++i) {
                if (i > 0) out += ',';
                // Keys are quoted even when they look like numbers, since ParseObject accepts
                // nothing else.
                AppendQuoted(out, members_[i].first);
                out += ':';
                members_[i].second.WriteText(out);
            }
            out += '}';
            break;
    }
}

std::string Json::ToText() const {
    std::string out;
    WriteText(out);
    return out;
}

std::vector<std::uint8_t> Json::ToBinary() const {
    std::vector<std::uint8_t> out;
    AppendBinary(out);
    return out;
}

// Appends after whatever `out` already holds, which lets a caller put several pieces in one
// buffer. Each container writes its count before its entries, so the reader knows where it ends
// without a closing mark.
void Json::AppendBinary(std::vector<std::uint8_t>& out) const {
    switch (kind_) {
        // The format has no tag for null, so the node takes the text tag and comes back from
        // ReadNode as a leaf: IsNull() does not survive a binary round trip, though it does a text
        // one.
        case Kind::Null:
            out.push_back(kText);
            AppendString(out, "");
            break;
        case Kind::Leaf: AppendLeaf(out, text_); break;
        case Kind::Array:
            out.push_back(kArray);
            AppendUint32(out, static_cast<std::uint32_t>(elements_.size()));
            for (const Json& element : elements_) element.AppendBinary(out);
            break;
        case Kind::Object:
            out.push_back(kObject);
            AppendUint32(out, static_cast<std::uint32_t>(members_.size()));
            for (const auto& [key, value] : members_) {
                AppendString(out, key);
                value.AppendBinary(out);
            }
            break;
    }
}

Json::ParseResult Json::ParseText(std::string_view text) { return TextReader(text).Parse(); }

Json::ParseResult Json::ParseBinary(std::span<const std::uint8_t> bytes) { return BinaryReader(bytes).Parse(); }

}  // namespace Engine
