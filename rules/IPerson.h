#pragma once
// A person card: whoever enters the confessional.
//
// A person has an optional record (PersonData: name, gender, wealth,
// profession). Without a record it reads as a Male, Wealthy "Unknown" of
// profession "Mysterion". Portraits and voice clips are named by their
// resource path; an empty path means none. The base person's portrait and
// voice come from the pools of its profession (PortraitCache, SoundCache):
// none when the profession has no pool.
//
// The person kinds (RandomPerson, StoryPerson, RandomStoryPerson,
// ScriptedPerson) are in the global namespace, like this interface.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/IGameCard.h"

namespace Yarrik {
class IYarrikContext;
}
namespace Vaskor {
class Sin;
}

class PersonData;

class IPerson : public Imbrel::Cards::IGameCard {
public:
    // On a requirement, Neutral means any gender.
    enum class Gender : int { Male = 0, Female = 1, Neutral = 2 };
    // Any: no requirement; Invalid: no override.
    enum class Wealth : int {
        Beggar = 0,
        Poor = 1,
        Commoner = 2,
        Decent = 3,
        Wealthy = 4,
        Royalty = 5,
        Any = 6,
        Invalid = 7
    };

    // A picture or a sound clip by resource path; empty: none.
    using Sprite = std::string;
    using AudioClip = std::string;

    // The story engine's host (the game root); not owned.
    Yarrik::IYarrikContext* context = nullptr;
    // The person's record; null: none.
    std::shared_ptr<const PersonData> data;

    virtual void Initialize(Yarrik::IYarrikContext* context);
    virtual void InitializeData(std::shared_ptr<const PersonData> data);
    virtual Gender GetGender() const;
    // First name, a blank, family name.
    virtual std::string GetFullName() const;
    virtual std::string GetProfession() const;
    // "<color=CODE>- profession -</color>" in the colour of the wealth.
    virtual std::string GetProfessionColored() const;
    virtual Wealth GetWealth() const;
    virtual Sprite GetPortrait() const;
    // The clip for the sin (none without a sin).
    virtual AudioClip GetVoice(const Vaskor::Sin* sin, bool fallbackSpecial) const;

    // "Male" or "Female"; anything else warns and gives Male.
    static Gender GenderFromString(std::string_view text);
    // Beggar "#A1A1A1", Poor "#FAFAFA", Commoner "#00B233", Decent "#0971B2",
    // Wealthy "#CC0BCC", any other value "#FAF719".
    static std::string GetWealthColorCode(Wealth wealth);
    static std::string GetColoredByWealth(const std::string& text, Wealth wealth);
};

using PersonPtr = std::shared_ptr<IPerson>;
