#include "story/CardGraph.h"

#include <utility>

namespace Vaskor {
namespace {

CardGraph::Loader& CurrentLoader() {
    static CardGraph::Loader loader;
    return loader;
}

}  // namespace

std::shared_ptr<CardGraph> CardGraph::Load(const std::string& path) {
    const Loader& loader = CurrentLoader();
    return loader ? loader(path) : nullptr;
}

void CardGraph::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

}  // namespace Vaskor
