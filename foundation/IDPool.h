#pragma once
// Increasing integer ids per record type.
//
// IDPool<T> hands out 0, 1, 2, ... for records of type T (one counter per
// T). After a record with a stored id is loaded, OnItemLoaded raises the
// counter past it, so new ids never collide with loaded ones. Ids stop at
// the largest int: a loaded id that large, or running out, logs a warning
// and the pool keeps handing out the largest int. IDBlock is the base of
// records that carry such an id.

#include <concepts>
#include <limits>

#include "engine/Log.h"
#include "engine/NumberText.h"

class IDBlock {
public:
    int id = 0;

protected:
    IDBlock() = default;
    ~IDBlock() = default;
};

template <typename T>
    requires std::derived_from<T, IDBlock>
class IDPool {
public:
    static int GetNextID() {
        if (nextID_ == largest) {
            Engine::Log::Warning("[IDPool] Out of ids.");
            return nextID_;
        }
        return nextID_++;
    }

    static void OnItemLoaded(const T& item) {
        if (item.id < nextID_) return;
        if (item.id == largest) {
            Engine::Log::Warning("[IDPool] Loaded id " + Engine::FormatInt(item.id) + " leaves no room for new ids.");
            nextID_ = largest;
            return;
        }
        nextID_ = item.id + 1;
    }

    static void Reset() { nextID_ = 0; }

private:
    static constexpr int largest = std::numeric_limits<int>::max();
    inline static int nextID_ = 0;
};
