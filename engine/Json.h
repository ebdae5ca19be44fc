#pragma once
// The JSON tree of the save file and of every saved record.
//
// A node is null (absent), a leaf, an array or an object. Leaves hold their
// value as text: an int is held as its decimal text, a float with up to 7
// significant digits, a double with up to 15, a bool as "true" or "false"
// (see NumberText.h). Objects keep their keys in the order they were first
// set; setting a key again replaces the value and keeps the place.
//
// Reading is forgiving, like the save format expects: asking an object for a
// key it lacks, or an array for an index past its end, gives a null node, and
// a null node (or any non-leaf) reads as 0, false or "". So a missing section
// or field of an older save simply reads as zero.
//
// Nodes are values: copying a node copies its subtree. A reference handed
// out by Set, At, Add or AtIndex stays valid until its parent next gains or
// loses a member or element.
//
// Text form: compact, no white space. A leaf is written bare when its text is
// a JSON number literal or true/false, else as a quoted string; a null node as
// null. Reading keeps a number literal's text exactly as written.
//
// Binary form (the save file's): every node is a one-byte tag and a body,
// little-endian: 1 array (int32 count, nodes), 2 object (int32 count, then
// key string and node per pair), 3 text (string), 4 int32, 5 double,
// 6 bool (one byte, non-zero is true), 7 float. A string is its UTF-8 byte
// length as an unsigned 7-bit varint (low group first) and the bytes. A
// leaf is written with the first of int, float, double, bool whose
// conversion gives back exactly its text, else as text. Bytes after the
// root node are ignored. A null node is written as an empty text. An
// object key that appears twice in either form keeps its first place and
// its last value.
//
// Both readers are bounded against hostile input: nesting depth, element
// counts and string lengths are checked against what the input can hold,
// and a malformed input gives an error message, never a crash or a huge
// allocation. The text reader takes standard JSON (RFC 8259) and nothing
// after the value but white space; \u escapes become UTF-8, and other bytes
// of a string are kept as they are. The writers write what they are given:
// a tree built deeper than kMaxDepth is written but cannot be read back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Json {
public:
    enum class Kind : std::uint8_t { Null, Leaf, Array, Object };
    using Member = std::pair<std::string, Json>;

    // Deepest nesting of arrays and objects that either reader accepts.
    static constexpr int kMaxDepth = 256;

    Json() = default;                      // null
    Json(const char* text);                // leaf
    Json(std::string text);                // leaf
    Json(std::string_view text);           // leaf
    Json(int value);                       // leaf
    Json(std::int64_t value);              // leaf
    Json(float value);                     // leaf
    Json(double value);                    // leaf
    Json(bool value);                      // leaf
    static Json MakeObject();
    static Json MakeArray();

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsLeaf() const { return kind_ == Kind::Leaf; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Leaf values. Text() is "" for anything but a leaf; the numeric reads
    // give 0 and AsBool gives false when the text does not convert. AsInt and
    // AsInt64 read a fractional or exponent number ("2.5", "1E+20") as a
    // double truncated toward zero and clamped to the type's range (NaN is 0).
    // AsBool accepts "true"/"false" in any letter case and otherwise a
    // non-zero number.
    const std::string& Text() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;

    // Number of array elements or object members; 0 for anything else.
    std::size_t Count() const;

    // Object access. On a non-object the reads give null / false.
    const Json& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    // Turns a null node into an object first; on a leaf or array it does
    // nothing and returns a throwaway node. Returns the stored value.
    Json& Set(std::string_view key, Json value);
    // A key's value for changing in place, added as null when absent.
    Json& At(std::string_view key);
    bool Remove(std::string_view key);
    const std::vector<Member>& Members() const;

    // Array access. On a non-array the reads give null.
    const Json& operator[](std::size_t index) const;
    const Json& operator[](int index) const;
    // Turns a null node into an array first. Returns the stored value.
    Json& Add(Json value);
    Json& AtIndex(std::size_t index);      // must be < Count()
    bool RemoveAt(std::size_t index);
    const std::vector<Json>& Elements() const;

    // Structural equality: same kinds, same leaf texts, same members in the
    // same order, same elements.
    friend bool operator==(const Json& a, const Json& b);

    std::string ToText() const;
    std::vector<std::uint8_t> ToBinary() const;
    void AppendBinary(std::vector<std::uint8_t>& out) const;

    struct ParseResult;
    static ParseResult ParseText(std::string_view text);
    static ParseResult ParseBinary(std::span<const std::uint8_t> bytes);

private:
    class TextReader;
    class BinaryReader;

    // Objects of this many members or more keep a hash index of their keys.
    static constexpr std::size_t kIndexedFrom = 16;

    std::size_t FindMember(std::string_view key) const;  // npos when absent
    Json& AppendMember(std::string key);                  // key must be absent
    void IndexMember(std::size_t position);
    void RebuildIndex();
    void WriteText(std::string& out) const;

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Json> elements_;
    std::vector<Member> members_;
    // Open-addressing slots over members_: position + 1, 0 for a free slot.
    // Empty while the object is small.
    std::vector<std::uint32_t> index_;
};

// The outcome of a parse: a tree, or an error message.
struct Json::ParseResult {
    std::optional<Json> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

}  // namespace Engine
