/*
 * Walks a JSON object in step with a node's declaration, which calls back here for each field. A
 * stack of frames tracks the object being read: the node's own at the bottom, a list entry's on
 * top while that entry declares its fields. Each lookup goes to the top frame and marks the key as
 * seen, and whatever is still unmarked when a frame closes is reported as unknown. Call Finish
 * once, after the declaration and any Skip calls, to close the bottom frame.
 */
#include "story/graph/FieldReader.h"

#include <optional>

#include "engine/NumberText.h"

namespace Graphs {
namespace {

// Only the exact lower-case words count: "True" or "1" gives no value, and the caller reports it.
std::optional<bool> ParseBool(const Engine::Json& value) {
    if (!value.IsLeaf()) return std::nullopt;
    if (value.Text() == "true") return true;
    if (value.Text() == "false") return false;
    return std::nullopt;
}

std::optional<int> ParseInt(const Engine::Json& value) {
    if (!value.IsLeaf()) return std::nullopt;
    return Engine::ParseInt32(value.Text());
}

}  // namespace

// Keeps a pointer to the object and a reference to the problems, so both must outlive the reader.
FieldReader::FieldReader(const Engine::Json& object, AssetProblems& problems, std::string where)
    : problems_(problems), where_(std::move(where)) {
    frames_.push_back({&object, {}, {}});
}

void FieldReader::Skip(std::string_view key) { frames_.back().seen.emplace(key); }

void FieldReader::Finish() { ReportUnknownKeys(frames_.front()); }

const Engine::Json* FieldReader::Find(std::string_view key) {
    Frame& frame = frames_.back();
    if (!frame.object || !frame.object->Has(key)) return nullptr;
    // Marked before the value is checked, so a key with a bad value is reported for its value and
    // not a second time as unknown.
    frame.seen.emplace(key);
    return &(*frame.object)[key];
}

std::string FieldReader::PathOf(std::string_view key) const {
    const std::string& base = frames_.back().path;
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

void FieldReader::Problem(std::string_view key, const std::string& what) {
    problems_.Add(where_, "\"" + PathOf(key) + "\" " + what);
}

void FieldReader::ReportUnknownKeys(const Frame& frame) {
    // A frame without an object stands for an entry that was already reported as not being an
    // object; it has no keys to check.
    if (!frame.object) return;
    for (const Engine::Json::Member& member : frame.object->Members()) {
        if (frame.seen.find(member.first) == frame.seen.end()) {
            const std::string path = frame.path.empty() ? member.first : frame.path + "." + member.first;
            problems_.Add(where_, "unknown key \"" + path + "\"");
        }
    }
}

void FieldReader::Value(std::string_view key, bool& value) {
    const Engine::Json* found = Find(key);
    if (!found) return;
    if (const std::optional<bool> parsed = ParseBool(*found)) {
        value = *parsed;
    } else {
        Problem(key, "must be true or false");
    }
}

void FieldReader::Value(std::string_view key, int& value) {
    const Engine::Json* found = Find(key);
    if (!found) return;
    if (const std::optional<int> parsed = ParseInt(*found)) {
        value = *parsed;
    } else {
        Problem(key, "must be a whole number");
    }
}

void FieldReader::Value(std::string_view key, double& value) {
    const Engine::Json* found = Find(key);
    if (!found) return;
    const std::optional<double> parsed = found->IsLeaf() ? Engine::ParseDouble(found->Text()) : std::nullopt;
    if (parsed) {
        value = *parsed;
    } else {
        Problem(key, "must be a number");
    }
}

void FieldReader::Value(std::string_view key, std::string& value) {
    const Engine::Json* found = Find(key);
    if (!found) return;
    if (found->IsLeaf()) {
        value = found->Text();
    } else {
        Problem(key, "must be a text");
    }
}

void FieldReader::Value(std::string_view key, Engine::Json& value) {
    if (const Engine::Json* found = Find(key)) value = *found;
}

// A value outside the range is refused, not clamped: with a count of 3, the values 0 to 2 are
// accepted, and 3 leaves the field unchanged.
void FieldReader::EnumValue(std::string_view key, int& value, int count) {
    const Engine::Json* found = Find(key);
    if (!found) return;
    const std::optional<int> parsed = ParseInt(*found);
    if (!parsed) {
        Problem(key, "must be a whole number from 0 to " + std::to_string(count - 1));
    } else if (*parsed < 0 || *parsed >= count) {
        Problem(key, "must be from 0 to " + std::to_string(count - 1) + ", not " + std::to_string(*parsed));
    } else {
        value = *parsed;
    }
}

// An exact count takes precedence over sameAs. With neither given, wanted stays equal to size and
// the check passes for any length.
bool FieldReader::CheckCount(std::string_view key, std::size_t size, Count count) {
    std::size_t wanted = size;
    std::string because;
    if (count.exactly >= 0) {
        wanted = static_cast<std::size_t>(count.exactly);
    } else if (!count.sameAs.empty()) {
        const auto found = listSizes_.find(count.sameAs);
        // Sizes are recorded as lists are declared, so the list counted against has to come
        // earlier in the node's declaration.
        if (found == listSizes_.end()) {
            Problem(key, "is counted against \"" + std::string(count.sameAs) + "\", which the node does not declare first");
            return false;
        }
        wanted = found->second;
        because = ", one for each entry of \"" + std::string(count.sameAs) + "\"";
    }
    if (size == wanted) return true;
    Problem(key, "must hold exactly " + std::to_string(wanted) + " values" + because + ", not " + std::to_string(size));
    return false;
}

template <class T, class Parse>
void FieldReader::ReadList(std::string_view key, std::vector<T>& values, Count count, const char* kind,
                           const char* listKind, Parse parse) {
    const Engine::Json* found = Find(key);
    if (!found) {
        // An absent key still has its present values counted, because the list they must match may
        // have come from the asset: if "stream" has 3 entries and this field holds none, that is
        // reported as 3 wanted, not 0.
        CheckCount(key, values.size(), count);
        return;
    }
    if (!found->IsArray()) {
        Problem(key, std::string("must be a list of ") + listKind);
        return;
    }
    // Values gather in a separate list, so one bad element leaves the field untouched. The loop
    // goes on after a bad element to report the others too, and the count is checked only when all
    // elements parsed.
    std::vector<T> read;
    bool ok = true;
    for (std::size_t i = 0; i < found->Count(); ++i) {
        if (const auto parsed = parse((*found)[i])) {
            read.push_back(*parsed);
        } else {
            Problem(std::string(key) + "[" + std::to_string(i) + "]", std::string("must be ") + kind);
            ok = false;
        }
    }
    if (ok && CheckCount(key, read.size(), count)) values = std::move(read);
}

void FieldReader::Value(std::string_view key, std::vector<int>& values, Count count) {
    ReadList(key, values, count, "a whole number", "whole numbers", ParseInt);
}

void FieldReader::Value(std::string_view key, std::vector<bool>& values, Count count) {
    ReadList(key, values, count, "true or false", "true or false values", ParseBool);
}

// On entry count is the number of entries the field already holds, and it stays so unless the
// asset gives a proper list.
bool FieldReader::BeginList(std::string_view key, std::size_t& count) {
    const bool nodeLevel = frames_.size() == 1;
    const Engine::Json* found = Find(key);
    if (found && !found->IsArray()) {
        Problem(key, "must be a list");
        found = nullptr;
    }
    if (found) count = found->Count();
    // Recorded even when the key is absent or not a list, since the field then keeps its entries
    // and lists counted against it must match those. Lists inside entries are left out, so they
    // cannot replace a node-level size under the same key.
    if (nodeLevel) listSizes_[std::string(key)] = count;
    if (!found) return false;
    // The path is taken now, while the enclosing object's frame is still on top; the entries
    // extend it with their index.
    lists_.push_back({found, PathOf(key)});
    return true;
}

void FieldReader::BeginEntry(std::size_t index) {
    const OpenList& list = lists_.back();
    const Engine::Json& entry = (*list.array)[index];
    std::string path = list.path + "[" + std::to_string(index) + "]";
    if (!entry.IsObject()) {
        problems_.Add(where_, "\"" + path + "\" must be an object");
        // A frame is pushed even for a bad entry, because EndEntry pops one regardless. With no
        // object, every lookup finds nothing, so the entry keeps its defaults and adds no further
        // problems.
        frames_.push_back({nullptr, std::move(path), {}});
        return;
    }
    frames_.push_back({&entry, std::move(path), {}});
}

void FieldReader::EndEntry() {
    ReportUnknownKeys(frames_.back());
    frames_.pop_back();
}

void FieldReader::EndList() { lists_.pop_back(); }

}  // namespace Graphs
