/*
 * Turns a resource path into a JSON object and picks string lists and a name out of it. LoadObject
 * comes first, the other two read the node it gave, and nothing is kept between calls.
 */
#include "ui/PoolAsset.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Vaskor {

std::optional<Engine::Json> PoolAsset::LoadObject(std::string_view path, std::string_view owner) {
    const std::string prefix = "[" + std::string(owner) + "] ";
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        Engine::Log::Warning(prefix + "No asset at " + std::string(path) + ".");
        return std::nullopt;
    }
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(*text);
    // The value is touched only after the parse succeeded. The message follows the same split:
    // valid JSON such as an array ends in a full stop, a failed parse in the parser's error.
    if (!parsed || !parsed.value->IsObject()) {
        Engine::Log::Warning(prefix + std::string(path) + " is not a JSON object" +
                             (parsed ? std::string(".") : ": " + parsed.error));
        return std::nullopt;
    }
    return std::move(parsed.value);
}

std::vector<std::string> PoolAsset::Texts(const Engine::Json& node, std::string_view key) {
    std::vector<std::string> texts;
    for (const Engine::Json& element : node[key].Elements()) {
        if (element.IsLeaf()) texts.push_back(element.Text());
    }
    return texts;
}

std::string PoolAsset::NameOf(const Engine::Json& node, std::string_view path) {
    // An empty name counts as none.
    if (node["name"].IsLeaf() && !node["name"].Text().empty()) return node["name"].Text();
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace Vaskor
