#pragma once
// Layout groups place the active children of their object, in sibling
// order, inside the object's rect less the padding; each child keeps its
// own size (the grid gives each cell's size). A placed child is anchored
// at its parent's top left. The block of children is aligned in the free
// space by childAlignment.
//
// A group rebuilds in LateUpdate when something it depends on has changed
// since its last rebuild: its rect, its children's placement, active
// flags or order, the children themselves, or its own settings.
// LayoutRebuilder::ForceRebuildLayoutImmediate places a subtree at once,
// for code that reads positions in the same frame.

#include <array>
#include <memory>

#include "engine/Math.h"
#include "engine/scene/Alignment.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;
class TemplateFields;

class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places the active children now.
    void Rebuild();

protected:
    // The settings of a group, as numbers, to notice when they change.
    using SettingsKey = std::array<float, 10>;

    LayoutGroup() : Component(kLateUpdateCall) {}
    void LateUpdate() override;
    // Places the children.
    virtual void Place() = 0;
    virtual SettingsKey GetSettingsKey() const = 0;
    // The key's first five numbers: the padding and the alignment.
    SettingsKey BaseSettingsKey() const;
    // Reads "padding" ({"left", "right", "top", "bottom"}) and "childAlignment".
    void ReadLayout(TemplateFields& fields);
    // Puts the child's top left corner at (x, y) measured from the top
    // left of the parent's rect, x to the right and y downwards.
    static void PlaceChild(RectTransform& child, Vector2 size, float x, float y);

private:
    SettingsKey applied_{};
    bool built_ = false;
};

// A row (horizontal) or a column (vertical) with spacing between children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void Place() override;
    SettingsKey GetSettingsKey() const override;
    void ReadLinear(TemplateFields& fields);

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
    void Read(TemplateFields& fields) { ReadLinear(fields); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
    void Read(TemplateFields& fields) { ReadLinear(fields); }
};

// Cells of cellSize, filled row by row from the top left. constraintCount
// fixes the number of columns; 0 fits as many as the width allows (at least one).
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int constraintCount = 0;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }
    void Read(TemplateFields& fields);

protected:
    void Place() override;
    SettingsKey GetSettingsKey() const override;
};

class LayoutRebuilder {
public:
    // Rebuilds every enabled layout group on the rect's object and below, parents first.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace Engine
