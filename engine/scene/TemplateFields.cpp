/*
 * Converts one component's JSON object into typed values. Each Read overload ignores an absent
 * key, stores a value only once its form has been accepted, and otherwise goes through Warn, so a
 * bad field never leaves a half-written value. References take a second route: ReadPath only
 * fetches the path text, and ReadRef queues it in the pending list shared with the caller, to be
 * resolved after the tree exists.
 */
#include "engine/scene/TemplateFields.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/scene/HexColor.h"

namespace Engine {
namespace {

// A JSON number as a float; nothing for anything else.
std::optional<float> Number(const Json& node) {
    if (!node.IsLeaf()) return std::nullopt;
    const auto value = ParseDouble(node.Text());
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return static_cast<float>(*value);
}

const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

// The strings are copied, but the JSON object and the pending list are only referred to, so both
// must outlive this object.
TemplateFields::TemplateFields(const Json& fields, std::string_view file, std::string_view objectPath,
                               std::string_view type, std::vector<PendingRef>& pending)
    : fields_(fields), file_(file), objectPath_(objectPath), type_(type), pending_(&pending) {}

// The key is appended to the type, so inside "padding" of a component named "Box" a warning about
// "left" reads "Box.padding.left". The same pending list is handed on, so references found in
// inner objects are resolved with the rest.
TemplateFields TemplateFields::Nested(std::string_view key) const {
    const Json* inner = &fields_[key];
    // A null node passes without a warning, because leaving out an optional object is normal.
    if (!inner->IsNull() && !inner->IsObject()) {
        Warn(key, "expected an object");
        inner = &Null();
    }
    return TemplateFields(*inner, file_, objectPath_, type_ + "." + std::string(key), *pending_);
}

void TemplateFields::Read(std::string_view key, bool& value) const {
    if (!fields_.Has(key)) return;
    const std::string& text = fields_[key].Text();
    if (fields_[key].IsLeaf() && (text == "true" || text == "false")) {
        value = text == "true";
    } else {
        Warn(key, "expected true or false");
    }
}

void TemplateFields::Read(std::string_view key, int& value) const {
    if (!fields_.Has(key)) return;
    const auto number = fields_[key].IsLeaf() ? ParseInt32(fields_[key].Text()) : std::nullopt;
    if (number) {
        value = *number;
    } else {
        Warn(key, "expected a whole number");
    }
}

void TemplateFields::Read(std::string_view key, float& value) const {
    if (!fields_.Has(key)) return;
    if (auto number = Number(fields_[key])) {
        value = *number;
    } else {
        Warn(key, "expected a number");
    }
}

void TemplateFields::Read(std::string_view key, std::string& value) const {
    if (!fields_.Has(key)) return;
    if (fields_[key].IsLeaf()) {
        value = fields_[key].Text();
    } else {
        Warn(key, "expected a text");
    }
}

void TemplateFields::Read(std::string_view key, Vector2& value) const {
    if (!fields_.Has(key)) return;
    const Json& node = fields_[key];
    const auto x = Number(node[0]);
    const auto y = Number(node[1]);
    // The count must be exactly 2, so [1, 2, 3] is refused, and both numbers must parse before
    // either is stored.
    if (node.IsArray() && node.Count() == 2 && x && y) {
        value = {*x, *y};
    } else {
        Warn(key, "expected [x, y]");
    }
}

void TemplateFields::Read(std::string_view key, Color& value) const {
    if (!fields_.Has(key)) return;
    const Json& node = fields_[key];
    if (node.IsLeaf()) {
        if (auto color = ParseHexColor(node.Text())) {
            value = *color;
            return;
        }
    } else if (node.IsArray() && (node.Count() == 3 || node.Count() == 4)) {
        // Starting every channel at 1 makes a three-element array opaque: [1, 0, 0] becomes {1, 0,
        // 0, 1}.
        float channels[4] = {1, 1, 1, 1};
        bool valid = true;
        for (std::size_t i = 0; i < node.Count(); ++i) {
            const auto channel = Number(node[i]);
            valid = valid && channel;
            if (channel) channels[i] = *channel;
        }
        if (valid) {
            value = {channels[0], channels[1], channels[2], channels[3]};
            return;
        }
    }
    // Both accepted forms return early, so a bad hex text, a wrong element count and a non-numeric
    // channel all end here.
    Warn(key, "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

// The result tells whether a path was given; an empty path can't signal that, since it validly
// names the root.
bool TemplateFields::ReadPath(std::string_view key, std::string& path) const {
    if (!fields_.Has(key)) return false;
    if (!fields_[key].IsLeaf()) {
        Warn(key, "expected the path of an object in the template");
        return false;
    }
    path = fields_[key].Text();
    return true;
}

void TemplateFields::Warn(std::string_view key, std::string_view problem) const {
    Log::Warning(Message(file_, objectPath_, type_ + "." + std::string(key), problem));
}

std::string TemplateFields::Message(std::string_view file, std::string_view objectPath, std::string_view field,
                                    std::string_view problem) {
    std::string message = "[Template] ";
    message += file;
    message += ": ";
    message += objectPath;
    // An empty field drops its segment, for a problem that concerns the whole object: "[Template]
    // file: Letter: problem".
    if (!field.empty()) {
        message += ": ";
        message += field;
    }
    message += ": ";
    message += problem;
    return message;
}

}  // namespace Engine
