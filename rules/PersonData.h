#pragma once
// The record of one person: a number within its deck and the deck's name,
// the names, gender, wealth and profession. Persons are found again across
// the save by the reference id "deck:number" (for example "Farm:12").
//
// Save form, keys in order: "id", "deck" (only when not empty),
// "familyName", "firstName", "gender", "wealth", "profession". A missing
// key reads as 0 or empty; a gender or wealth outside its enum warns and
// reads as Male or Wealthy.

#include <string>

#include "engine/Json.h"
#include "rules/IPerson.h"

class PersonData {
public:
    PersonData() = default;
    explicit PersonData(int id) : id(id) {}

    int id = 0;
    std::string deck;
    std::string firstName;
    std::string familyName;
    IPerson::Gender gender = IPerson::Gender::Male;
    IPerson::Wealth wealth = IPerson::Wealth::Beggar;
    std::string profession;

    int GetID() const { return id; }
    // deck + ":" + id.
    std::string GetRefID() const;

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);
};
