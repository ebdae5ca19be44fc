/*
 * Keeps one maker function per type name and builds nodes from it on request.
 */
#include "story/graph/NodeRegistry.h"

namespace Graphs {

void NodeRegistry::Add(std::string typeName, Maker maker) { makers_[std::move(typeName)] = std::move(maker); }

bool NodeRegistry::Has(std::string_view typeName) const { return makers_.find(typeName) != makers_.end(); }

std::unique_ptr<Node> NodeRegistry::Create(std::string_view typeName) const {
    const auto found = makers_.find(typeName);
    if (found == makers_.end()) return nullptr;
    std::unique_ptr<Node> node = found->second();
    // A maker may return null, which is handed on as it is.
    if (node) node->SetTypeName(std::string(typeName));
    return node;
}

}  // namespace Graphs
