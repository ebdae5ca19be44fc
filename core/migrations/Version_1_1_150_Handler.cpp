#include "core/migrations/Version_1_1_150_Handler.h"

#include <string_view>

#include "core/Game.h"
#include "core/Tutorials.h"

namespace Vaskor {
namespace {

constexpr std::string_view kMovedStory = "Wife";
constexpr std::string_view kMovedToDeck = "Hamlet";
constexpr std::string_view kRemovedStory = "Ace of Spades";

// The list under section.key, for changing in place; null when the save
// has none (nothing is added to the tree then).
Engine::Json* FindList(Engine::Json& root, std::string_view section, std::string_view key) {
    if (!root[section][key].IsArray()) return nullptr;
    return &root.At(section).At(key);
}

// Removes the entries whose name is the removed story; the moved story's
// entries are handed to `move`.
template <typename NameOf, typename Move>
void RewriteStories(Engine::Json& list, NameOf nameOf, Move move) {
    for (std::size_t i = 0; i < list.Count();) {
        const std::string& name = nameOf(list[i]);
        if (name == kRemovedStory) {
            list.RemoveAt(i);
            continue;
        }
        if (name == kMovedStory) move(list.AtIndex(i));
        ++i;
    }
}

}  // namespace

bool Version_1_1_150_Handler::Migrate(Engine::Json& saveRoot) {
    // The tutorials of this version's first days count as played.
    Tutorials fresh;
    Tutorials& tutorials = game_ && game_->tutorials ? *game_->tutorials : fresh;
    for (int step = 0; step <= static_cast<int>(Tutorials::Step::Chloroform); ++step) {
        tutorials.Complete(static_cast<Tutorials::Step>(step));
    }
    saveRoot.Set("tutorials", tutorials.ToJSON());

    if (Engine::Json* stories = FindList(saveRoot, "decks", "stories")) {
        RewriteStories(
            *stories, [](const Engine::Json& entry) -> const std::string& { return entry["name"].Text(); },
            [](Engine::Json& entry) { entry.Set("deck", std::string(kMovedToDeck)); });
    }
    if (Engine::Json* bucket = FindList(saveRoot, "situations", "bucket")) {
        RewriteStories(
            *bucket, [](const Engine::Json& entry) -> const std::string& { return entry["situation"]["id"].Text(); },
            [](Engine::Json& entry) {
                if (entry["situation"].IsObject()) entry.At("situation").Set("deckID", std::string(kMovedToDeck));
            });
    }
    return true;
}

}  // namespace Vaskor
