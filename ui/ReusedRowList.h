#pragma once
// A list of rows that reuses its first row as the template of the others,
// as the family and ledger pages fill theirs: the first row produced is the
// template row itself; every further one is a clone of the template placed
// directly after the row produced before it, so rows stand in the order
// they are produced (and anything standing after the template, such as a
// closing row, stays after them).
//
// FitScrollArea then makes a scroll area fit its list: the list's layout
// is placed at once, the list takes the height of its rows, and a scroll
// area taller than the list shrinks to the list's height (keeping its
// width and its pivot's place).

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Vaskor {

class ReusedRowList {
public:
    // Rows are produced from this template row; null produces none.
    explicit ReusedRowList(Engine::SceneObject* templateRow) : template_(templateRow) {}

    // The next row, active; null without a template row (or when a clone
    // cannot be made).
    Engine::SceneObject* Next();
    int Count() const { return count_; }

    // The list's height is made that of its active rows (with the spacing and
    // padding of its vertical layout group, when it has one); then a scroll
    // area taller than that shrinks to it. Either may be null: nothing is
    // done for what is missing.
    static void FitScrollArea(Engine::RectTransform* scrollArea, Engine::RectTransform* list);

private:
    Engine::SceneObject* template_;
    Engine::SceneObject* last_ = nullptr;
    int count_ = 0;
};

}  // namespace Vaskor
