#pragma once
// The scene's list of components that take one per-frame call (Update or
// LateUpdate), in the order they became live. Adding and removing cost
// O(1): a removed entry leaves a hole that the next pass closes, so a
// component may leave (or others join) while the list is being walked.
// Nothing here allocates once the list has grown to its size.

#include <cstddef>
#include <vector>

namespace Engine {

class Component;

class FrameList {
public:
    // slot is the component's own record of its place; -1 while not listed.
    void Add(Component& component, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(entries_.size());
        entries_.push_back({&component, &slot});
    }
    void Remove(int& slot) {
        if (slot < 0) return;
        entries_[static_cast<std::size_t>(slot)].component = nullptr;
        slot = -1;
        hasHoles_ = true;
    }

    // Calls f for every listed component, those added during the walk included.
    template <typename F>
    void ForEach(F&& f) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (Component* component = entries_[i].component) f(*component);
        }
        Compact();
    }

private:
    struct Entry {
        Component* component;
        int* slot;
    };

    void Compact() {
        if (!hasHoles_) return;
        std::size_t kept = 0;
        for (const Entry& entry : entries_) {
            if (!entry.component) continue;
            *entry.slot = static_cast<int>(kept);
            entries_[kept++] = entry;
        }
        entries_.resize(kept);
        hasHoles_ = false;
    }

    std::vector<Entry> entries_;
    bool hasHoles_ = false;
};

}  // namespace Engine
