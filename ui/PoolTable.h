#pragma once
// A table of content pools by name (the voices or the portraits of each
// profession), filled once from a table of contents.
//
// The table of contents is the text asset folder + "ToC": one pool asset
// name per line, below the folder. Lines may end in LF, CR or both; empty
// lines are skipped, and so, with a warning, is a line that would leave the
// folder (a ".." component, or a leading '/'). Each listed pool is loaded
// in order and stored under its own name; a later pool of the same name
// replaces the earlier one. A missing table of contents or pool asset is
// warned about and skipped.
//
// The table is absent until Load first runs; a second Load ends at once.
// Loading reads every asset in the frame it starts (it waits for nothing).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"

namespace Vaskor {

// The non-template half: reading the table of contents.
class PoolTableOfContents {
public:
    // The pool names the text lists; refused lines warn as "[owner] ...".
    static std::vector<std::string> Read(std::string_view text, std::string_view owner);
};

// Pool: a type with `std::string name`, a static
// `std::optional<Pool> Load(std::string_view path)` and the folder kFolder.
template <typename Pool>
class PoolTable {
public:
    // The owner names the table in warnings: "[owner] ...".
    explicit PoolTable(std::string owner) : owner_(std::move(owner)) {}

    Engine::Routine Load() {
        if (pools_) co_return;
        pools_.emplace();
        const std::string folder = Pool::kFolder;
        const std::optional<std::string> toc = Engine::Resources::LoadText(folder + "ToC");
        if (!toc) {
            Engine::Log::Warning("[" + owner_ + "] No table of contents at " + folder + "ToC.");
            co_return;
        }
        for (const std::string& entry : PoolTableOfContents::Read(*toc, owner_)) {
            if (std::optional<Pool> pool = Pool::Load(folder + entry)) {
                std::string name = pool->name;
                (*pools_)[std::move(name)] = std::move(*pool);
            }
        }
    }

    // The pool of that name; nullptr when there is none or nothing is loaded.
    const Pool* Get(std::string_view name) const {
        if (!pools_) return nullptr;
        const auto found = pools_->find(name);
        return found == pools_->end() ? nullptr : &found->second;
    }

    bool IsLoaded() const { return pools_.has_value(); }
    std::size_t Count() const { return pools_ ? pools_->size() : 0; }

private:
    std::string owner_;
    std::optional<std::map<std::string, Pool, std::less<>>> pools_;
};

}  // namespace Vaskor
