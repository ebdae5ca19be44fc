/*
 * Works out where a rectangle sits from its anchors, pivot, offsets, rotation and scale, and
 * caches the result. Setters store a value and, if it differs, mark the subtree dirty; getters of
 * derived values call Refresh when dirty, which reads the parent first and so brings the ancestors
 * up to date. SetSize, SetLocalPosition and SetPosition work backwards to sizeDelta_ or
 * anchoredPosition_, so the derived fields are written only by Refresh.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

RectTransform* RectTransform::GetParent() const {
    SceneObject* parent = object_->GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

namespace {

// Storing an equal value reports false, which spares the caches and leaves the version alone.
template <typename T>
bool Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 value) {
    if (Change(anchorMin_, value)) Changed();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (Change(anchorMax_, value)) Changed();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vector2 value) {
    if (Change(pivot_, value)) Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (Change(anchoredPosition_, value)) Changed();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (Change(sizeDelta_, value)) Changed();
}

void RectTransform::SetRotation(float degrees) {
    if (Change(rotation_, degrees)) Changed();
}

void RectTransform::SetLocalScale(Vector2 value) {
    if (Change(localScale_, value)) Changed();
}

void RectTransform::SetSize(Vector2 size) {
    const RectTransform* parent = GetParent();
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2{};
    // Solves the size formula for sizeDelta: with a parent 800 wide, anchors 0.25 to 0.75 and a
    // wanted width of 500, it is 500 - 0.5 * 800 = 100.
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parentSize.x,
                  size.y - (anchorMax_.y - anchorMin_.y) * parentSize.y});
}

LocalRect RectTransform::GetRect() const {
    if (dirty_) Refresh();
    return rect_;
}

Vector2 RectTransform::GetLocalPosition() const {
    if (dirty_) Refresh();
    return localPosition_;
}

void RectTransform::SetLocalPosition(Vector2 position) {
    // The local position is anchoredPosition_ plus terms that do not depend on it, so shifting by
    // the difference is exact up to rounding.
    SetAnchoredPosition(anchoredPosition_ + (position - GetLocalPosition()));
}

const Matrix3x2& RectTransform::GetWorldMatrix() const {
    if (dirty_) Refresh();
    return world_;
}

const Matrix3x2& RectTransform::GetWorldToLocalMatrix() const {
    if (dirty_) Refresh();
    return worldInverse_;
}

Vector2 RectTransform::GetPosition() const {
    const Matrix3x2& world = GetWorldMatrix();
    return {world.tx, world.ty};
}

void RectTransform::SetPosition(Vector2 world) {
    const RectTransform* parent = GetParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const { return InverseTransformPoint(screen); }

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // A degenerate matrix has an all-zero inverse that maps every point to (0,0), which lies in
    // the rect for a pivot between 0 and 1; without this test every point would hit.
    if (GetWorldMatrix().Determinant() == 0) return false;
    return GetRect().Contains(ScreenToLocal(screen));
}

std::uint32_t RectTransform::Version() const {
    // Refreshing first counts a pending change; several changes between two reads raise the
    // version by one.
    if (dirty_) Refresh();
    return version_;
}

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    anchoredPosition_ = other.anchoredPosition_;
    sizeDelta_ = other.sizeDelta_;
    rotation_ = other.rotation_;
    localScale_ = other.localScale_;
    Changed();
}

void RectTransform::Changed() {
    // Only the direct parent is told; its layout arranges this rect, while the parent's own cache
    // does not depend on it.
    if (RectTransform* parent = GetParent()) parent->layoutChanged_ = true;
    MarkDirty();
}

void RectTransform::MarkDirty() {
    // A dirty transform's subtree is dirty already, and its layouts are
    // marked changed (a layout group clears the mark only on a clean
    // transform): only the first change after a read walks the subtree.
    layoutChanged_ = true;
    if (dirty_) return;
    dirty_ = true;
    for (std::size_t i = 0; i < object_->GetChildCount(); ++i) object_->GetChild(i)->GetTransform().MarkDirty();
}

void RectTransform::Refresh() const {
    // For a root these defaults stay: a zero rect and the identity matrix, so the anchors add
    // nothing.
    LocalRect parentRect;
    Matrix3x2 parentWorld;
    if (const RectTransform* parent = GetParent()) {
        parentRect = parent->GetRect();
        parentWorld = parent->GetWorldMatrix();
    }
    // Example in x: parent rect from -400, 800 wide, both anchors 0.5, puts both corners at 0.
    // With sizeDelta 100, pivot 0.5 and anchoredPosition 20, the local position is 20 and the rect
    // runs from -50 to 50.
    const Vector2 cornerMin{parentRect.x + parentRect.width * anchorMin_.x,
                            parentRect.y + parentRect.height * anchorMin_.y};
    const Vector2 cornerMax{parentRect.x + parentRect.width * anchorMax_.x,
                            parentRect.y + parentRect.height * anchorMax_.y};
    const Vector2 size{cornerMax.x - cornerMin.x + sizeDelta_.x, cornerMax.y - cornerMin.y + sizeDelta_.y};
    localPosition_ = {cornerMin.x + (cornerMax.x - cornerMin.x) * pivot_.x + anchoredPosition_.x,
                      cornerMin.y + (cornerMax.y - cornerMin.y) * pivot_.y + anchoredPosition_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    world_ = parentWorld * Matrix3x2::TRS(localPosition_, rotation_, localScale_);
    worldInverse_ = world_.Inverse();
    // The parent was refreshed above, so no clean node is left below a dirty one; the early return
    // in MarkDirty relies on that.
    dirty_ = false;
    ++version_;
}

}  // namespace Engine
