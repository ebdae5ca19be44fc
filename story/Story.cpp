#include "story/Story.h"

#include <utility>

namespace Yarrik {
namespace {

Story::Loader& CurrentLoader() {
    static Story::Loader loader;
    return loader;
}

}  // namespace

std::shared_ptr<Story> Story::Load(const std::string& path) {
    const Loader& loader = CurrentLoader();
    return loader ? loader(path) : nullptr;
}

void Story::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

}  // namespace Yarrik
