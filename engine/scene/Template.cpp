/*
 * Turns JSON files into detached prototype trees and clones them on request. Loading goes through
 * a cache by path; on a miss the text is parsed and a reader builds the objects recursively,
 * placement first, then components, then children. References are only collected during that walk
 * and resolved against the finished tree, since they may point forward. An included template is
 * read in place by the same reader, with its own file, root and reference list swapped in.
 */
#include "engine/scene/Template.h"

#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {
namespace {

using Cache = std::map<std::string, std::shared_ptr<const Template>, std::less<>>;

// Built on first use. The transparent comparison std::less<> lets Load search with a string_view
// without making a string.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Builds one object of the tree from its JSON node, then its children. A
// child that names a "template" is built from that template's root, with
// the child's own "name", "active" and "rect" in place of the included
// root's; references inside the included tree stay relative to its root.
class TreeReader {
public:
    // Stops templates that include themselves, directly or in a ring. Nested includes are counted,
    // so eight may be open at once and a ninth is refused.
    static constexpr int kMaxIncludeDepth = 8;

    TreeReader(std::string file, SceneObject& root) : file_(std::move(file)), root_(&root) {}

    // The object has its name from whoever created it; a "name" key is accepted here but not
    // applied. That is how an including child's name wins over the included root's.
    void ReadObject(const Json& node, SceneObject& object) {
        const std::string path = object.GetPath();
        for (const auto& [key, value] : node.Members()) {
            if (key != "name" && key != "active" && key != "rect" && key != "components" && key != "children" &&
                key != "template") {
                Warn(path, "", "unknown key \"" + key + "\"");
            }
        }
        // The included tree supplies the components and children, so this node's own are not read.
        if (node["template"].IsLeaf()) {
            ReadIncluded(node, object);
            return;
        }
        ReadPlacement(node, object);
        ReadComponents(node["components"], object, path);

        const Json& children = node["children"];
        if (!children.IsNull() && !children.IsArray()) Warn(path, "children", "expected an array of objects");
        for (const Json& child : children.Elements()) {
            if (!child.IsObject()) {
                Warn(path, "children", "expected an object");
                continue;
            }
            if (!child["name"].IsLeaf()) Warn(path, "children", "a child has no name");
            ReadObject(child, object.CreateChild(child["name"].Text()));
        }
    }

    // Points every reference field at its target, once the tree is complete.
    void ResolveReferences(SceneObject& root) {
        // Paths are relative to the root given here, and an empty one means that root itself. A
        // reference that fails is reported and the others still resolve.
        for (const auto& ref : pending_) {
            SceneObject* target = root.Find(ref.path);
            if (!target) {
                Warn(ref.objectPath, ref.field, "no object at \"" + ref.path + "\"");
            } else if (!ref.assign(*target)) {
                Warn(ref.objectPath, ref.field, "the object at \"" + ref.path + "\" lacks the component");
            }
        }
    }

private:
    void ReadPlacement(const Json& node, SceneObject& object) {
        TemplateFields objectFields(node, file_, object.GetPath(), "object", pending_);
        bool active = object.IsActiveSelf();
        objectFields.Read("active", active);
        object.SetActive(active);
        ReadRect(objectFields.Nested("rect"), object.GetTransform());
    }

    // Reads the included template's root into the object, then lets the
    // including node's placement win.
    void ReadIncluded(const Json& node, SceneObject& object) {
        const std::string included = node["template"].Text();
        const std::string path = object.GetPath();
        if (depth_ >= kMaxIncludeDepth) {
            Warn(path, "template", "templates include each other too deeply at \"" + included + "\"");
            return;
        }
        const auto text = Resources::LoadText(included + ".json");
        const Json::ParseResult parsed = text ? Json::ParseText(*text) : Json::ParseResult{};
        // A failed include leaves the object as it was created, and reading of the outer template
        // goes on.
        if (!text || !parsed || !parsed.value->IsObject()) {
            Warn(path, "template", "\"" + included + "\" cannot be loaded or is not a template");
            return;
        }
        // The included tree's references are collected apart and then
        // rooted at the including object.
        std::string outerFile = std::move(file_);
        std::vector<TemplateFields::PendingRef> outerPending = std::move(pending_);
        SceneObject* outerRoot = root_;
        file_ = included + ".json";
        pending_.clear();
        root_ = &object;
        ++depth_;
        ReadObject(*parsed.value, object);
        --depth_;
        // Restored before the prefix is worked out, which is relative to it. The root needs the
        // special case of an empty prefix, because GetPath relative to the object itself would
        // return its full path, own name included.
        root_ = outerRoot;
        // Relative to the root the outer references are relative to.
        const std::string prefix = &object == root_ ? "" : object.GetPath(root_);
        for (TemplateFields::PendingRef& ref : pending_) {
            // For an include at "Menu/List", the reference "View/Items" becomes
            // "Menu/List/View/Items", and an empty one, meaning the included root, becomes
            // "Menu/List". With nested includes each level adds its own prefix on the way out.
            ref.path = ref.path.empty() ? prefix : prefix.empty() ? ref.path : prefix + "/" + ref.path;
            outerPending.push_back(std::move(ref));
        }
        file_ = std::move(outerFile);
        pending_ = std::move(outerPending);
        // Comes last to overwrite the included root's values, and after the outer file is back, so
        // warnings name the including file.
        ReadPlacement(node, object);
    }

    static void ReadRect(const TemplateFields& fields, RectTransform& rect) {
        // Seeded with the present values, so a key that is left out keeps them.
        Vector2 anchorMin = rect.GetAnchorMin();
        Vector2 anchorMax = rect.GetAnchorMax();
        Vector2 pivot = rect.GetPivot();
        Vector2 anchoredPosition = rect.GetAnchoredPosition();
        Vector2 sizeDelta = rect.GetSizeDelta();
        float rotation = rect.GetRotation();
        Vector2 scale = rect.GetLocalScale();
        fields.Read("anchorMin", anchorMin);
        fields.Read("anchorMax", anchorMax);
        fields.Read("pivot", pivot);
        fields.Read("anchoredPosition", anchoredPosition);
        fields.Read("sizeDelta", sizeDelta);
        fields.Read("rotation", rotation);
        fields.Read("scale", scale);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(anchoredPosition);
        rect.SetSizeDelta(sizeDelta);
        rect.SetRotation(rotation);
        rect.SetLocalScale(scale);
    }

    void ReadComponents(const Json& components, SceneObject& object, const std::string& path) {
        if (!components.IsNull() && !components.IsArray()) Warn(path, "components", "expected an array");
        for (const Json& component : components.Elements()) {
            const std::string& type = component["type"].Text();
            if (!component.IsObject() || type.empty()) {
                Warn(path, "components", "a component has no type");
                continue;
            }
            const ComponentRegistry::Factory* factory = ComponentRegistry::Find(type);
            if (!factory) {
                Warn(path, "", "unknown component type \"" + type + "\"");
                continue;
            }
            // Passes pending_ along, so a component's references join the list that is resolved
            // after the walk.
            TemplateFields fields(component, file_, path, type, pending_);
            (*factory)(object, fields);
        }
    }

    void Warn(std::string_view path, std::string_view field, std::string_view problem) const {
        Log::Warning(TemplateFields::Message(file_, path, field, problem));
    }

    std::string file_;
    SceneObject* root_;  // the root of the template being read (an included one while it is read)
    // Paths in here are relative to root_; ReadIncluded rewrites them when it returns to the outer
    // root.
    std::vector<TemplateFields::PendingRef> pending_;
    int depth_ = 0;
};

}  // namespace

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    Cache& cache = TheCache();
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = std::string(path) + ".json";
    const auto text = Resources::LoadText(file);
    if (!text) {
        Log::Warning("[Template] The template \"" + std::string(path) + "\" cannot be loaded.");
        return nullptr;
    }
    auto loaded = Parse(*text, std::move(file));
    // Failures are not stored, so the next call for the path tries the file again.
    if (loaded) cache.emplace(std::string(path), loaded);
    return loaded;
}

SceneObject* Template::Instantiate(std::string_view path, SceneObject* parent) {
    // Holding the pointer here keeps the prototype alive through Clone, even if a callback it sets
    // off clears the cache.
    const auto loaded = Load(path);
    return loaded ? loaded->Instantiate(parent) : nullptr;
}

void Template::ClearCache() { TheCache().clear(); }

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string file) {
    const Json::ParseResult parsed = Json::ParseText(text);
    if (!parsed) {
        Log::Warning("[Template] " + file + ": not valid JSON: " + parsed.error);
        return nullptr;
    }
    const Json& root = *parsed.value;
    if (!root.IsObject()) {
        Log::Warning("[Template] " + file + ": the template must be an object.");
        return nullptr;
    }
    std::string name = root["name"].Text();
    if (name.empty()) {
        // Unnamed, the root takes the file's name.
        const std::size_t slash = file.rfind('/');
        // For "ui/Menu.json" the slash is at 2, so the text from 3 is "Menu.json", and cutting the
        // 5 characters of ".json" leaves "Menu".
        name = file.substr(slash == std::string::npos ? 0 : slash + 1);
        if (name.ends_with(".json")) name.resize(name.size() - 5);
    }
    std::unique_ptr<SceneObject> prototype = SceneObject::CreateDetached(std::move(name));
    TreeReader reader(file, *prototype);
    reader.ReadObject(root, *prototype);
    reader.ResolveReferences(*prototype);
    return std::shared_ptr<const Template>(new Template(std::move(file), std::move(prototype)));
}

// The prototype stays outside any scene and is only read, so one template can serve many
// instances.
SceneObject* Template::Instantiate(SceneObject* parent) const { return prototype_->Clone(parent); }

}  // namespace Engine
