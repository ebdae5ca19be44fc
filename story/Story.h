#pragma once
// A story asset as the content decks and the story roles see it: its name,
// owner deck, base draw weight and cast, and its reset.
//
// This is the seam to the story engine, which is not built yet: the engine
// derives the real story from this class and installs a loader for the
// assets at "Situations/<deck>/Stories/<name>". Until a loader is set no
// story loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class StoryPerson;

namespace Yarrik {

class Story {
public:
    using Loader = std::function<std::shared_ptr<Story>(const std::string& path)>;

    // One role of the cast.
    struct CharacterEntry {
        std::string name;
        std::shared_ptr<StoryPerson> person;
    };

    virtual ~Story() = default;

    // The asset name: the story's id.
    std::string name;
    // The owner deck, stamped by SetOwnerDeck.
    std::string deck;
    // The base draw weight.
    int weight = 5;
    std::vector<CharacterEntry> characters;

    void SetOwnerDeck(const std::string& ownerDeck) { deck = ownerDeck; }

    // A hard reset also forgets what the story's stages have seen.
    virtual void Reset(bool hardReset) = 0;

    // The story asset at the path; null when there is none (or no loader).
    static std::shared_ptr<Story> Load(const std::string& path);
    // Installs the asset loader; an empty one removes it.
    static void SetLoader(Loader loader);
};

}  // namespace Yarrik
