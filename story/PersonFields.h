#pragma once
// The authored fields of a person's record in a content asset, shared by
// card graphs and story characters: "firstName", "familyName", "gender"
// (0 male, 1 female, 2 neutral), "wealth" (0 beggar .. 5 royalty) and
// "profession".

#include "rules/IPerson.h"
#include "rules/PersonData.h"
#include "story/graph/Fields.h"

namespace Yarrik {

inline void DeclarePersonFields(Graphs::Fields& fields, PersonData& person) {
    fields.Value("firstName", person.firstName);
    fields.Value("familyName", person.familyName);
    fields.Enum("gender", person.gender, 3);
    fields.Enum("wealth", person.wealth, static_cast<int>(IPerson::Wealth::Royalty) + 1);
    fields.Value("profession", person.profession);
}

}  // namespace Yarrik
