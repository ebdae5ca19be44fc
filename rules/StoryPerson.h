#pragma once
// A recurring story character: one content asset each, with its own sin
// table whose rows are released deck by deck ("Deck Requirement"), its own
// sin dealer, a fixed portrait, and overrides of profession and wealth that
// story nodes set. It is an achievement once met.
//
// Save form (the story character registry's list), keys in order: "type"
// "storyCharacter", "id" (asset name), "newProfession", "newWealth",
// "sinDealer", "isInUse", "achievementSeen". Loading replaces the dealer with
// one rebuilt from "sinDealer"; a "newWealth" outside the wealth enum warns
// and means no override.
//
// The voice set and the portrait cache come with the sound and portrait
// services; until then the character's voice is the base person's (none).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/Faction.h"
#include "rules/IAchievable.h"
#include "rules/IPerson.h"
#include "rules/SinData.h"

namespace Vaskor {
class Game;
class ISin;
class SinCardDealer;
}  // namespace Vaskor

class StoryPerson : public IPerson, public Vaskor::IAchievable {
public:
    StoryPerson();
    ~StoryPerson() override;

    // The asset name: the character's id.
    std::string name;
    // The character's own sin table (CSV text); empty: none.
    std::string sinDataPool;
    // The rows by their "Deck Requirement".
    std::map<std::string, std::vector<Vaskor::SinDataPtr>> sinData;
    std::unique_ptr<Vaskor::SinCardDealer> sinDealer;
    Sprite portrait;
    Faction faction = Faction::Neutral;
    // Shown instead of the record's; empty / Invalid: none.
    std::string overrideProfession;
    Wealth overrideWealth = Wealth::Invalid;
    bool achievementEnabled = false;
    std::string achievementName;
    std::string achievementDescription;
    Vaskor::Game* game = nullptr;
    bool isInUse = false;
    bool achievementSeen = false;

    // Keeps the context and the game, makes a new empty dealer and reads the
    // sin table (a table that cannot be read warns and gives no rows).
    void Initialize(Yarrik::IYarrikContext* context) override;
    // Deals the rows released by that deck from now on.
    void OnDeckUnlocked(const std::string& deck);
    // The dealer's next sin for this character; null when none suits.
    std::shared_ptr<Vaskor::ISin> GetSin();
    // The first row with that id, over the deck lists in map order.
    Vaskor::SinDataPtr GetSinData(int id) const;
    // The dealer's card of that row id; null when none.
    std::shared_ptr<Vaskor::Sin> ExtractSin(int id) const;

    std::string GetProfession() const override;
    Wealth GetWealth() const override;
    Sprite GetPortrait() const override;

    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    std::string GetTitle() const override { return achievementName; }
    std::string GetDescription() const override { return achievementDescription; }
    std::string GetIcon() const override { return GetPortrait(); }
    std::string GetReward() const override { return {}; }
    bool IsUnlocked() const override { return isInUse; }
    bool IsUnseen() const override { return !achievementSeen; }
    void SetSeen() override { achievementSeen = true; }

    // Clears both overrides and gives the character a new empty dealer.
    virtual void Reset();
    void SetInUse() { isInUse = true; }
};
