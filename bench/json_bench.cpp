// Our JSON tree against nlohmann::json on the same save-like document of
// about 64 KB of text: text parsing, and a binary round trip (our save
// file's binary form against nlohmann's CBOR).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Random.h"

namespace {

using Engine::Json;

// Builds one tree with a seeded generator and measures both libraries on it. The tree is written
// out as text, and nlohmann's copy is parsed from that text, so both sides work on the same
// document. Tree, text and copy are each made on first use and then kept for the whole run, each
// asking for the one before it. The program prints their sizes before it runs the benchmarks,
// which also gets them built outside any timed loop.
const char* const kNames[] = {"Anna", "Bertil", "Cecilia", "Dagny", "Einar", "Freja", "Gustav", "Hedda"};
const char* const kSins[] = {"Pride", "Greed", "Lust", "Envy", "Gluttony", "Wrath", "Sloth"};

Json MakeCard(Engine::Random& random, int number) {
    Json card;
    card.Set("type", random.Range(0, 3) == 0 ? "story" : "sin");
    card.Set("id", kSins[random.Range(0, 7)] + std::string("_") + std::to_string(number));
    card.Set("deckID", "village");
    card.Set("weight", static_cast<float>(random.Unit() * 10));
    card.Set("drawCount", random.Range(0, 40));
    return card;
}

Json MakePerson(Engine::Random& random, int number) {
    Json person;
    person.Set("ref", "village:" + std::to_string(number));
    person.Set("name", std::string(kNames[random.Range(0, 8)]) + " " + kNames[random.Range(0, 8)] + "son");
    person.Set("age", random.Range(16, 80));
    // Quarter steps from 0 to 2499.75 are exact in a float.
    person.Set("gold", static_cast<float>(random.Range(0, 10000)) / 4);
    person.Set("alive", random.Range(0, 5) != 0);
    person.Set("married", random.Range(0, 2) == 1);
    // Set returns a reference to the stored member, which is then filled in place. The code here
    // and in MakeSaveLikeTree is done with each such reference before its parent gets another
    // member; keep that order when adding fields, so that nothing depends on whether members move.
    Json& sins = person.Set("sins", Json::MakeObject());
    for (const char* sin : kSins) sins.Set(sin, random.Range(-50, 50));
    Json& history = person.Set("confessions", Json::MakeArray());
    // Counting down draws the number of entries once, 0 to 3; a draw in the loop's condition would
    // be repeated on each pass.
    for (int i = random.Range(0, 4); i > 0; --i) {
        Json entry;
        entry.Set("day", random.Range(1, 300));
        entry.Set("forgiven", random.Range(0, 2) == 1);
        entry.Set("mood", random.Unit());
        history.Add(std::move(entry));
    }
    return person;
}

// A deterministic tree shaped like a game save.
Json MakeSaveLikeTree() {
    Engine::Random random(2024);
    Json root;
    root.Set("version", "1.2");
    root.Set("buildNumber", 161);
    Json& decks = root.Set("decks", Json::MakeObject());
    for (const char* name : {"village", "abbey", "market"}) {
        Json available = Json::MakeArray();
        Json consumed = Json::MakeArray();
        // Every third card goes to consumed, starting with card 0, so of the 60 cards 20 are
        // consumed and 40 available.
        for (int i = 0; i < 60; ++i) (i % 3 == 0 ? consumed : available).Add(MakeCard(random, i));
        Json& deck = decks.Set(name, Json::MakeObject());
        deck.Set("type", "Deck");
        // Both arrays are filled in turns by the loop above, so they are built apart and moved in
        // once complete.
        deck.Set("available", std::move(available));
        deck.Set("consumed", std::move(consumed));
    }
    Json& persons = root.Set("persons", Json::MakeArray());
    for (int i = 0; i < 155; ++i) persons.Add(MakePerson(random, i));
    Json& counters = root.Set("counters", Json::MakeObject());
    for (int i = 0; i < 150; ++i) counters.Set("counter_" + std::to_string(i), random.Range(0, 100000));
    Json& purse = root.Set("purse", Json::MakeObject());
    purse.Set("gold", 1234.5);
    Json& ledger = purse.Set("transactions", Json::MakeArray());
    for (int i = 0; i < 40; ++i) {
        Json entry;
        entry.Set("amount", random.Range(-200, 200));
        entry.Set("comment", std::string("Confession of ") + kNames[random.Range(0, 8)]);
        entry.Set("category", random.Range(0, 2) ? "Alms" : "Bribe");
        ledger.Add(std::move(entry));
    }
    return root;
}

const Json& Tree() {
    static const Json tree = MakeSaveLikeTree();
    return tree;
}

const std::string& Text() {
    static const std::string text = Tree().ToText();
    return text;
}

// Parsed from our own text rather than built a second time, so the two trees cannot drift apart
// when the document's shape changes.
const nlohmann::json& Reference() {
    static const nlohmann::json reference = nlohmann::json::parse(Text());
    return reference;
}

void BM_ParseText_Ours(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        auto result = Json::ParseText(text);
        // A failed parse would end early and pass for a fast one, so it stops the program instead.
        if (!result) std::abort();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseText_Nlohmann(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        // No check is needed here: nlohmann's parse throws on bad input. As in our benchmark, the
        // result is freed at the end of each pass, so both timings include tearing the tree down.
        auto result = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_BinaryRoundTrip_Ours(benchmark::State& state) {
    const Json& tree = Tree();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = tree.ToBinary();
        auto back = Json::ParseBinary(bytes);
        if (!back) std::abort();
        benchmark::DoNotOptimize(back);
        // Kept for the throughput below, since the bytes are gone once the loop ends.
        size = bytes.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_CborRoundTrip_Nlohmann(benchmark::State& state) {
    const nlohmann::json& tree = Reference();
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(tree);
        auto back = nlohmann::json::from_cbor(bytes);
        benchmark::DoNotOptimize(back);
        size = bytes.size();
    }
    // These are bytes of CBOR, while our round trip counts bytes of our own form. Where the two
    // sizes differ, compare the time per iteration, not the bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

BENCHMARK(BM_ParseText_Ours);
BENCHMARK(BM_ParseText_Nlohmann);
BENCHMARK(BM_BinaryRoundTrip_Ours);
BENCHMARK(BM_CborRoundTrip_Nlohmann);

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that the sizes can be printed between reading the
// flags and running the benchmarks.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::cout << "Save-like document: " << Text().size() << " bytes of text, " << Tree().ToBinary().size()
              << " bytes in our binary form, " << nlohmann::json::to_cbor(Reference()).size() << " bytes of CBOR\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
