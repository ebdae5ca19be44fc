#pragma once
// The rectangle transform every scene object has.
//
// Coordinates: y points up. World space of the canvas is the window in
// pixels with (0,0) at its bottom left; screen points are the same pixels
// (the SDL front end flips its mouse y before handing it in).
//
// Placement inside the parent's rectangle, as UI layouts expect:
//   anchor corners   = parent rect min + parent size * anchorMin / anchorMax
//   size             = (anchorMax - anchorMin) * parent size + sizeDelta
//   local position   = anchor corners interpolated by pivot + anchoredPosition
// The local position is where the pivot sits in the parent's space (relative
// to the parent's pivot); the rectangle is then rotated (rotation z in
// degrees, counter-clockwise) and scaled (a negative scale mirrors) about its
// pivot. An object without a parent has a parent rect of zero size at the
// origin, so its anchoredPosition is its position and sizeDelta its size.
//
// The local rect, the world matrix and its inverse are cached. Every setter
// that changes a value marks this transform and its subtree dirty; they are
// recomputed on the next read. Reads allocate nothing.

#include <cstdint>

#include "engine/Math.h"
#include "engine/scene/Matrix3x2.h"

namespace Engine {

class SceneObject;

// A rectangle in a transform's local space: min corner and size.
struct LocalRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform {
public:
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    SceneObject& GetObject() const { return *object_; }
    // The parent object's transform, or nullptr for a root.
    RectTransform* GetParent() const;

    Vector2 GetAnchorMin() const { return anchorMin_; }
    Vector2 GetAnchorMax() const { return anchorMax_; }
    Vector2 GetPivot() const { return pivot_; }
    Vector2 GetAnchoredPosition() const { return anchoredPosition_; }
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    float GetRotation() const { return rotation_; }
    Vector2 GetLocalScale() const { return localScale_; }

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetRotation(float degrees);
    void SetLocalScale(Vector2 value);
    // Sets sizeDelta so that the rect gets this size (whatever the anchors).
    void SetSize(Vector2 size);

    // The rect in local space: min corner at -pivot * size.
    LocalRect GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }
    // Where the pivot sits in the parent's space (relative to the parent's pivot).
    Vector2 GetLocalPosition() const;
    // Sets anchoredPosition so that the pivot sits at this local position.
    void SetLocalPosition(Vector2 position);

    // Local space to world (canvas pixel) space, and back.
    const Matrix3x2& GetWorldMatrix() const;
    const Matrix3x2& GetWorldToLocalMatrix() const;
    Vector2 TransformPoint(Vector2 local) const { return GetWorldMatrix().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return GetWorldToLocalMatrix().Apply(world); }

    // World position of the pivot.
    Vector2 GetPosition() const;
    void SetPosition(Vector2 world);

    // A screen point in this rect's local space; (0,0) when the transform is
    // degenerate (a zero scale somewhere up the tree).
    Vector2 ScreenToLocal(Vector2 screen) const;
    // Whether the screen point lies in the rect (edges included); never for
    // a degenerate transform.
    bool ContainsScreenPoint(Vector2 screen) const;

    // Whether anything that the placement of this rect's children depends
    // on has changed since ClearLayoutChange: this rect's size or place, a
    // child's placement, or the children themselves (added, removed,
    // reordered, activated). Layout groups read it to skip unneeded work.
    bool HasLayoutChange() const { return layoutChanged_; }
    void ClearLayoutChange() { layoutChanged_ = false; }

    // Changes whenever the world matrix or rect changes (for caches of the
    // front end). Starts at 1.
    std::uint32_t Version() const;

private:
    friend class SceneObject;
    explicit RectTransform(SceneObject& object) : object_(&object) {}
    void CopyPlacementFrom(const RectTransform& other);
    // A placement value changed: the cache of the subtree and the layouts of the parent and the subtree.
    void Changed();
    // Marks this transform and its subtree for recomputation.
    void MarkDirty();
    void Refresh() const;

    SceneObject* object_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    float rotation_ = 0;
    Vector2 localScale_{1, 1};

    bool layoutChanged_ = true;
    mutable bool dirty_ = true;
    mutable std::uint32_t version_ = 0;
    mutable LocalRect rect_;
    mutable Vector2 localPosition_;
    mutable Matrix3x2 world_;
    mutable Matrix3x2 worldInverse_;
};

}  // namespace Engine
