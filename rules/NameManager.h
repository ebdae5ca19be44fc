#pragma once
// The parish's name generator: first names by gender and family names,
// read from the first-names table (columns "Sex", "Name") and the
// family-names table (column "Name").
//
// A missing or unreadable table loads nothing with one warning. Drawing
// from an empty list warns and gives an empty name.

#include <string>
#include <vector>

#include "rules/IPerson.h"

class NameManager {
public:
    NameManager() = default;
    NameManager(const std::string& firstNamesTable, const std::string& familyNamesTable);

    std::vector<std::string> familyNames;
    std::vector<std::string> femaleNames;
    std::vector<std::string> maleNames;

    // Neutral first becomes Male or Female by a coin flip; then a uniformly
    // random name of that list (Engine::Random::Shared()).
    std::string GetFirstName(IPerson::Gender gender) const;
    std::string GetFamilyName() const;

    // The first names of a gender (Female's list for Female, else Male's).
    const std::vector<std::string>& FirstNames(IPerson::Gender gender) const;

private:
    void LoadFirstNames(const std::string& table);
    void LoadFamilyNames(const std::string& table);
};
