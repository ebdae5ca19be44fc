#pragma once
// Picks one item from a map of items to integer weights, with probability
// weight / total.
//
// T is pointer-like (the game uses std::shared_ptr, compared by identity);
// T{} is "none". The weight map is shared, not copied: the randomizer holds
// the Weights it was given, so changes made through it and by every other
// holder of the map are seen by all. Map order is insertion order; changing
// an item's weight keeps its place.
//
// Every randomizer of one T draws from the same random source: the game's
// shared one (Engine::Random::Shared, which tests seed), unless SetRandom
// gives it one of its own. A weight below
// 0 counts as 0 in a draw, with a warning. A draw from an empty map gives
// none, with a warning.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"

namespace Imbrel {

template <typename T>
class WeightedRandomizer {
public:
    using Entry = std::pair<T, int>;
    using Entries = std::vector<Entry>;
    using Weights = std::shared_ptr<Entries>;

    WeightedRandomizer() : weights_(std::make_shared<Entries>()) {}
    explicit WeightedRandomizer(Weights weights) : weights_(weights ? std::move(weights) : std::make_shared<Entries>()) {}

    static WeightedRandomizer From(Weights weights) { return WeightedRandomizer(std::move(weights)); }

    // Stores the weight when `overwrite` is true or the item is absent.
    void Set(const T& item, int newWeight, bool overwrite) {
        const auto found = Find(item);
        if (found == weights_->end()) {
            weights_->emplace_back(item, newWeight);
        } else if (overwrite) {
            found->second = newWeight;
        }
    }

    // The item's weight; -1 when absent.
    int GetWeight(const T& item) const {
        const auto found = Find(item);
        return found == weights_->end() ? -1 : found->second;
    }

    // The weight of the first item (in map order) the condition holds for; -1 when none.
    template <std::predicate<const T&> Condition>
    int GetWeight(Condition&& condition) const {
        for (const Entry& entry : *weights_) {
            if (condition(entry.first)) return entry.second;
        }
        return -1;
    }

    // The first item (in map order) the condition holds for; none when none.
    template <std::predicate<const T&> Condition>
    T Get(Condition&& condition) const {
        for (const Entry& entry : *weights_) {
            if (condition(entry.first)) return entry.first;
        }
        return T{};
    }

    // A weighted draw over all items; the item stays in the map.
    T TakeOne() const {
        const Entries sorted = Sort(*weights_);
        if (sorted.empty()) {
            Engine::Log::Warning("[WeightedRandomizer] Cannot draw from an empty map.");
            return T{};
        }
        std::int64_t total = 0;
        for (const Entry& entry : sorted) {
            if (entry.second < 0) {
                Engine::Log::Warning("[WeightedRandomizer] Negative weight " + Engine::FormatInt(entry.second) +
                                     " counts as 0.");
            }
            total += Usable(entry.second);
        }
        std::int64_t r = RandomSource().Range64(0, total);
        for (const Entry& entry : sorted) {
            if (r < Usable(entry.second)) return entry.first;
            r -= Usable(entry.second);
        }
        return sorted.back().first;
    }

    // A weighted draw over the items the condition holds for; none, without
    // drawing a random number, when it holds for none.
    template <std::predicate<const T&> Condition>
    T TakeOne(Condition&& condition) const {
        auto passing = std::make_shared<Entries>();
        for (const Entry& entry : *weights_) {
            if (condition(entry.first)) passing->push_back(entry);
        }
        if (passing->empty()) return T{};
        return From(std::move(passing)).TakeOne();
    }

    // False when the item is none or absent; otherwise removes it.
    bool Remove(const T& item) {
        if (item == T{}) return false;
        const auto found = Find(item);
        if (found == weights_->end()) return false;
        weights_->erase(found);
        return true;
    }

    // Removes every item the condition holds for (all are found before any is removed).
    template <std::predicate<const T&> Condition>
    void Remove(Condition&& condition) {
        std::vector<T> doomed;
        for (const Entry& entry : *weights_) {
            if (condition(entry.first)) doomed.push_back(entry.first);
        }
        for (const T& item : doomed) Remove(item);
    }

    // Calls the action with every (item, weight) pair, in map order.
    template <std::invocable<const T&, int> Action>
    void Map(Action&& action) const {
        for (const Entry& entry : *weights_) action(entry.first, entry.second);
    }

    // The pairs sorted by weight, ascending (equal weights in no set order).
    static Entries Sort(const Entries& weights) {
        Entries sorted = weights;
        std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.second < b.second; });
        return sorted;
    }

    // A copy of the weight map.
    Entries Data() const { return *weights_; }

    // Replaces the random source of every randomizer of T; nullptr restores
    // the game's shared one. The caller keeps the source alive.
    static void SetRandom(Engine::Random* source) { injected_ = source; }

private:
    static std::int64_t Usable(int weight) { return weight < 0 ? 0 : weight; }

    static Engine::Random& RandomSource() { return injected_ ? *injected_ : Engine::Random::Shared(); }

    typename Entries::iterator Find(const T& item) const {
        return std::find_if(weights_->begin(), weights_->end(), [&](const Entry& entry) { return entry.first == item; });
    }

    inline static Engine::Random* injected_ = nullptr;
    Weights weights_;
};

}  // namespace Imbrel
