#pragma once
// Small hand-made sin tables and villagers for the sin tests: a row names
// only the cells a test cares about, the rest get plain values.

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "foundation/CSVReader.h"
#include "rules/DeadlySins.h"
#include "rules/Factory.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/SinCardDealer.h"
#include "rules/SinData.h"

namespace TestSupport {

// A villager with a record; it joins no settlement.
inline std::shared_ptr<RandomPerson> MakeVillager(const std::string& profession,
                                                  IPerson::Gender gender = IPerson::Gender::Male,
                                                  IPerson::Wealth wealth = IPerson::Wealth::Commoner) {
    auto data = std::make_shared<PersonData>(0);
    data->deck = "Hamlet";
    data->firstName = "Oda";
    data->familyName = "Brenn";
    data->gender = gender;
    data->wealth = wealth;
    data->profession = profession;
    auto person = std::make_shared<RandomPerson>();
    person->InitializeData(std::move(data));
    return person;
}

struct SinRow {
    int id = 0;
    std::string category = "Pride";
    std::string forgive{};  // "Forgive Sin Modifiers"
    std::string punish{};   // "Punish Sin Modifiers"
    std::string gender = "Neutral";
    std::string profession{};
    std::string season = "Any";
    std::string group{};
};

inline std::string QuotedCell(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The text of a deck sin table holding the rows.
inline std::string SinTable(const std::vector<SinRow>& rows) {
    std::string table =
        "ID,Sin,Whisper,Group,Forgive,Punish,Category,Gender Requirement,Profession Requirement,Season Requirement,"
        "Forgive Sin Modifiers,Punish Sin Modifiers\n";
    for (const SinRow& row : rows) {
        const std::string id = std::to_string(row.id);
        const std::vector<std::string> cells = {id,           "Deed " + id,   "Whisper " + id, row.group,
                                                "Go in peace", "Ten prayers", row.category,    row.gender,
                                                row.profession, row.season,   row.forgive,     row.punish};
        for (std::size_t i = 0; i < cells.size(); ++i) table += (i ? "," : "") + QuotedCell(cells[i]);
        table += "\n";
    }
    return table;
}

// The readable rows of a table, stamped with the deck.
inline std::vector<Vaskor::SinDataPtr> ReadSins(const std::string& table, const Vaskor::DeadlySins* sins,
                                                const std::string& deck = "Hamlet") {
    std::vector<Vaskor::SinDataPtr> rows;
    const Imbrel::CSVReader reader(table);
    for (const Imbrel::CSVData& line : reader.data()) {
        if (auto data = Vaskor::SinData::FromCSV(line, sins)) {
            data->deck = deck;
            rows.push_back(std::make_shared<const Vaskor::SinData>(std::move(*data)));
        }
    }
    return rows;
}

inline Vaskor::SinDataPtr MakeSinRow(const SinRow& row, const Vaskor::DeadlySins* sins,
                                     const std::string& deck = "Hamlet") {
    std::vector<Vaskor::SinDataPtr> rows = ReadSins(SinTable({row}), sins, deck);
    return rows.empty() ? nullptr : rows.front();
}

// A game with the meters, the day loop, the content decks and the global
// sin dealer, installed as the card factory's game while it lives. Rows
// added to a deck are also among the meters' list of all sins, as the
// content decks leave them.
class SinGame {
public:
    SinGame() {
        game.sins = std::make_unique<Vaskor::DeadlySins>();
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
        game.decks = std::make_unique<Vaskor::GameDecks>();
        game.decks->game = &game;
        game.decks->sins = std::make_unique<Vaskor::SinCardDealer>(&game);
        Factory::SetGame(&game);
    }
    ~SinGame() { Factory::SetGame(nullptr); }
    SinGame(const SinGame&) = delete;
    SinGame& operator=(const SinGame&) = delete;

    // The deck of that name, created empty on first use.
    Vaskor::GameDeckDefinition& Deck(const std::string& name) {
        if (Vaskor::DeckPtr deck = game.decks->FindDeck(name)) return *deck;
        return *game.decks->decks.emplace_back(std::make_shared<Vaskor::GameDeckDefinition>(name));
    }

    Vaskor::SinDataPtr AddRow(const SinRow& row, const std::string& deck = "Hamlet") {
        Vaskor::SinDataPtr data = MakeSinRow(row, game.sins.get(), deck);
        game.sins->allSins.push_back(data);
        Deck(deck).AddSingularSin(data);
        return data;
    }

    Vaskor::Game game;
};

}  // namespace TestSupport
