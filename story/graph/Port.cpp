/*
 * Looks up a port's connections, by position or by the port at the far end, which is matched by
 * address, not name.
 */
#include "story/graph/Port.h"

#include <algorithm>

namespace Graphs {

Port* Port::GetConnection(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < connections_.size() ? connections_[static_cast<std::size_t>(i)]
                                                                        : nullptr;
}

bool Port::IsConnectedTo(const Port& other) const {
    return std::find(connections_.begin(), connections_.end(), &other) != connections_.end();
}

}  // namespace Graphs
