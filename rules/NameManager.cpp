/*
 * Reads two CSV tables into lists of names and draws random names from them. The constructor fills
 * the lists through one loader per table, and the getters then only read them. Both getters draw
 * through PickOne, which also deals with an empty list.
 */
#include "rules/NameManager.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/CSVReader.h"

namespace {

// The result refers into `names`, or to a static empty string that outlives the call, so it holds
// only while the list is unchanged. `what` serves the warning alone.
const std::string& PickOne(const std::vector<std::string>& names, const char* what) {
    static const std::string none;
    if (names.empty()) {
        Engine::Log::Warning(std::string("[NameManager] No ") + what + " to draw from.");
        return none;
    }
    // The upper bound has to be exclusive: three names need an index from 0 to 2.
    return names[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(names.size())))];
}

}  // namespace

NameManager::NameManager(const std::string& firstNamesTable, const std::string& familyNamesTable) {
    if (firstNamesTable.empty() || familyNamesTable.empty()) {
        Engine::Log::Warning("[NameManager] Cannot load names.");
        return;
    }
    LoadFirstNames(firstNamesTable);
    LoadFamilyNames(familyNamesTable);
}

void NameManager::LoadFirstNames(const std::string& table) {
    try {
        Imbrel::CSVReader reader(table);
        // Names gather in local lists and move to the members after the last row, so an exception
        // midway leaves both members as they were. It is caught here, so the family names still
        // load.
        std::vector<std::string> male;
        std::vector<std::string> female;
        for (const Imbrel::CSVData& row : reader.data()) {
            // Whatever does not read as Female, Neutral included, goes to the male list.
            IPerson::Gender gender = IPerson::GenderFromString(row.StringValue("Sex"));
            (gender == IPerson::Gender::Female ? female : male).push_back(row.StringValue("Name"));
        }
        maleNames = std::move(male);
        femaleNames = std::move(female);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[NameManager] Cannot load first names: ") + error.what());
    }
}

void NameManager::LoadFamilyNames(const std::string& table) {
    try {
        Imbrel::CSVReader reader(table);
        std::vector<std::string> names;
        for (const Imbrel::CSVData& row : reader.data()) names.push_back(row.StringValue("Name"));
        familyNames = std::move(names);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[NameManager] Cannot load family names: ") + error.what());
    }
}

const std::vector<std::string>& NameManager::FirstNames(IPerson::Gender gender) const {
    return gender == IPerson::Gender::Female ? femaleNames : maleNames;
}

std::string NameManager::GetFirstName(IPerson::Gender gender) const {
    if (gender == IPerson::Gender::Neutral) {
        // Settled before the draw, so that the list and the wording of its warning speak of the
        // same gender.
        gender = Engine::Random::Shared().Range(0, 2) == 0 ? IPerson::Gender::Male : IPerson::Gender::Female;
    }
    return PickOne(FirstNames(gender), gender == IPerson::Gender::Female ? "female first names" : "male first names");
}

std::string NameManager::GetFamilyName() const { return PickOne(familyNames, "family names"); }
