/*
 * Turns a person's record into JSON and back, and builds its reference text. Gender and wealth are
 * saved as their enum numbers, so reordering those constants would change the meaning of existing
 * saves. The two readers check the range before they cast.
 */
#include "rules/PersonData.h"

#include "engine/Log.h"

namespace {

IPerson::Gender ReadGender(int value) {
    // The check holds only while Neutral is the last constant of the enum.
    if (value >= 0 && value <= static_cast<int>(IPerson::Gender::Neutral)) return static_cast<IPerson::Gender>(value);
    Engine::Log::Warning("[PersonData] Unknown gender " + std::to_string(value) + ". Fallback to Male.");
    return IPerson::Gender::Male;
}

IPerson::Wealth ReadWealth(int value) {
    // Invalid is itself within the range, so a saved Invalid comes back without a warning.
    if (value >= 0 && value <= static_cast<int>(IPerson::Wealth::Invalid)) return static_cast<IPerson::Wealth>(value);
    Engine::Log::Warning("[PersonData] Unknown wealth " + std::to_string(value) + ". Fallback to Wealthy.");
    return IPerson::Wealth::Wealthy;
}

}  // namespace

// With no deck the reference starts with the colon, as in ":12".
std::string PersonData::GetRefID() const { return deck + ":" + std::to_string(id); }

Engine::Json PersonData::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("id", id);
    if (!deck.empty()) node.Set("deck", deck);
    node.Set("familyName", familyName);
    node.Set("firstName", firstName);
    node.Set("gender", static_cast<int>(gender));
    node.Set("wealth", static_cast<int>(wealth));
    node.Set("profession", profession);
    return node;
}

void PersonData::FromJSON(const Engine::Json& node) {
    id = node["id"].AsInt();
    deck = node["deck"].Text();
    familyName = node["familyName"].Text();
    firstName = node["firstName"].Text();
    gender = ReadGender(node["gender"].AsInt());
    wealth = ReadWealth(node["wealth"].AsInt());
    profession = node["profession"].Text();
}
