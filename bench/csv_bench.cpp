// How fast a content table is read: a deterministic table of about 1 MB
// shaped like the game's sin tables (ids, names, numbers, booleans, quoted
// text with commas and quotes), read by CSVReader again and again.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Random.h"
#include "foundation/CSVReader.h"

namespace {

// Times CSVReader on one table held in memory. The text is built once, row by row, before the
// timed loop, so an iteration covers only constructing and freeing a reader. The random picks, the
// words of the sentences included, draw from one generator with a fixed seed, so adding, dropping
// or moving a draw can change the rest of the table and make earlier timings hard to compare.
std::string MakeTable(std::size_t targetBytes) {
    static const char* const names[] = {"Greed", "Envy", "Wrath", "Sloth", "Pride", "Lust", "Gluttony"};
    static const char* const professions[] = {"Miller", "Smith", "Farmer", "Baker", "Weaver", "Hunter"};
    static const char* const words[] = {"stole", "the", "neighbour's", "bread", "lied", "to", "his", "wife",
                                        "\"holy\"", "water", "cursed", "mill", "sold", "goat", "twice"};
    Engine::Random random(20240611);
    std::string table =
        "ID,Name,Deck,Category,Gold,Weight,Forgive,Punish,Description,Whisper,Profession,Chance\r\n";
    const auto sentence = [&](int length) {
        std::string text = "\"";
        for (int i = 0; i < length; ++i) {
            // About one gap in five gets a comma, which only the quotes around the field keep from
            // splitting it.
            if (i > 0) text += random.Range(0, 5) == 0 ? ", " : " ";
            for (const char c : std::string(words[random.Range(0, 15)])) {
                text += c;
                // A quote within a quoted field is written twice, so "holy" goes in as ""holy"".
                if (c == '"') text += '"';
            }
        }
        return text + "\"";
    };
    // The size is checked between rows, so the table ends with a whole row and may run past
    // targetBytes by part of one.
    for (int row = 0; table.size() < targetBytes; ++row) {
        table += "sin_" + std::to_string(10000 + row) + ',';
        // Range leaves out its upper bound: 0 to 7 gives the indexes 0 to 6 of the seven names.
        table += std::string(names[random.Range(0, 7)]) + ',';
        table += "Deck" + std::to_string(random.Range(0, 12)) + ',';
        table += std::to_string(random.Range(0, 7)) + ',';
        table += std::to_string(random.Range(-200, 200)) + ',';
        table += std::to_string(random.Range(0, 100)) + '.' + std::to_string(random.Range(0, 100)) + ',';
        table += random.Range(0, 2) ? "TRUE," : "false,";
        table += random.Range(0, 2) ? "True," : "FALSE,";
        table += sentence(random.Range(8, 20)) + ',';
        table += sentence(random.Range(3, 8)) + ',';
        table += std::string(professions[random.Range(0, 6)]) + ',';
        table += "0." + std::to_string(random.Range(0, 1000)) + "\r\n";
    }
    return table;
}

void ReadTable(benchmark::State& state) {
    const std::string table = MakeTable(1 << 20);
    for (auto _ : state) {
        const Imbrel::CSVReader reader(table);
        benchmark::DoNotOptimize(reader.data().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(ReadTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
