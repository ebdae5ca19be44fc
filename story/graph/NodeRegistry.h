#pragma once
// The node types an asset may name, by type name.
//
// Each node family adds its types (Add<T>("CardNode")); the asset reader
// makes a node of the type its "type" key names. A name added again
// replaces the earlier type.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "story/graph/Node.h"

namespace Graphs {

class NodeRegistry {
public:
    using Maker = std::function<std::unique_ptr<Node>()>;

    void Add(std::string typeName, Maker maker);
    template <class T>
    void Add(std::string typeName) {
        Add(std::move(typeName), [] { return std::make_unique<T>(); });
    }

    bool Has(std::string_view typeName) const;
    // A new node of the type, its type name set; null for an unknown name.
    std::unique_ptr<Node> Create(std::string_view typeName) const;

private:
    std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace Graphs
