#pragma once
// A horizontal pager: a strip of equal pages behind a viewport, turned by
// horizontal drags and by previous and next buttons, with one bullet per
// page whose "PointActive" child marks the page shown.
//
// PageScrollerContent sits on the viewport. Its template names the first
// page (a component implementing IPageScrollerPage) placed in the strip, the
// first page's parent; the page gets the viewport's size when the object is
// created. InitializePages clones it side by side and asks every page to
// fill itself. Snapping tweens the strip to the current page over 0.3 s; a
// new snap or a new drag stops the snap under way where it stands.
//
// PageScrollerPanel receives the drags. A drag whose first movement is more
// vertical than horizontal is handed, from its beginning to its end, to the
// drag handlers of the panel's ancestors, so a pager inside a vertical list
// still lets the list scroll; any other drag moves the strip, and at its end
// the page turns when the strip was dragged more than a quarter of a page
// width. While paused, drags do nothing and the bullets are hidden.
//
// The template's first page should be anchored to the strip's left edge (not
// stretched across it), since the strip widens to hold every page.
//
// A template without its first page or bullets, a bullet without its
// "PointActive" child and a pager of zero pages are logged as warnings; the
// pager then does what it still can (zero pages: the first page and bullet
// are hidden and both buttons too).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/PointerHandlers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "foundation/IPageScrollerPage.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Imbrel {

class PageScrollerContent : public Engine::Component {
public:
    static constexpr float kSnapSeconds = 0.3f;
    // The share of a page width a drag must pass to turn the page.
    static constexpr float kTurnShare = 0.25f;

    PageScrollerContent() : Component(kNoFrameCalls) {}

    // The page the template places in the strip; the other pages are its clones.
    Engine::WeakRef<IPageScrollerPage> firstPage;

    void Initialize(int pageCount) { InitializePages(pageCount); }
    // Builds the pages once: the strip widens to pageCount viewport widths,
    // the first page is cloned pageCount - 1 times beside itself, and every
    // page is asked to fill itself. Below 1 page the pager stays empty.
    void InitializePages(int pageCount);

    // The page shown, or nullptr for an empty pager.
    IPageScrollerPage* getCurrentPage() const;
    int CurrentPage() const { return currentPage_; }
    int TotalPages() const { return static_cast<int>(pages_.size()); }

    // One page back or on, unless already at the first or last page; then snap.
    void Prev();
    void Next();

    // Tweens the strip from where it stands to the current page.
    void ScrollToCurrentPage();
    // Sets the strip's resting horizontal position (the snap tween's step).
    void UpdateScroll(float position);
    // A drag begins: the snap under way stops, the resting position is where
    // the strip stands and the drag offset starts again from 0.
    void BeginScroll();
    // The drag in progress has moved the strip this far from its resting position.
    void ScrollToOffset(float offsetX);
    // The drag has ended: turns the page when it went past a quarter page width, then snaps.
    void EndScroll();

    float ContentPosX() const { return contentPosX_; }
    float ScrollOffsetX() const { return scrollOffsetX_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PageScrollerContent>(*this); }
    // Reads "firstPage" (a reference to the object with the page component).
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    float PageWidth() const;

    std::vector<Engine::WeakRef<IPageScrollerPage>> pages_;
    Engine::WeakRef<Engine::RectTransform> contentRT_;  // the strip
    int currentPage_ = 0;
    float contentPosX_ = 0;    // the strip's resting horizontal position
    float scrollOffsetX_ = 0;  // the drag in progress, added to the resting position
    Engine::NotCloned<Engine::Tween> snap_;
};

class PageScrollerPanel : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    PageScrollerPanel() : Component(kNoFrameCalls) {}

    Engine::WeakRef<PageScrollerContent> content;
    Engine::WeakRef<Engine::Button> prevPageButton;  // optional
    Engine::WeakRef<Engine::Button> nextPageButton;  // optional
    // The first bullet; it has a child "PointActive", the mark of the current page.
    Engine::WeakRef<Engine::SceneObject> firstPoint;

    // Builds the pages and the bullets, shows the buttons and marks that fit
    // page 0, and wires the buttons. The owner calls it once.
    void Initialize(int pageCount);
    // The first bullet and pageCount - 1 clones of it under the same parent.
    void SpawnBullets(int pageCount);
    // The previous button shows unless on the first page, the next button
    // unless on the last; only the current page's bullet shows its mark.
    void UpdateButtons();
    void OnPrevButton();
    void OnNextButton();

    // Paused: drags do nothing and every bullet is hidden; the buttons still work.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused_; }

    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

    // Calls the action on every enabled component of the Handler kind on
    // every ancestor, from the direct parent up to the root, each ancestor's
    // components in their order.
    template <typename Handler, typename Action>
    void DoForParents(Action&& action) const {
        for (Engine::SceneObject* object = GetObject().GetParent(); object; object = object->GetParent()) {
            for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
                Engine::Component& component = object->GetComponentAt(i);
                if (component.IsDestroyed() || !component.IsEnabled()) continue;
                if (auto* handler = dynamic_cast<Handler*>(&component)) action(*handler);
            }
        }
    }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PageScrollerPanel>(*this); }
    // Reads "content", "prevPageButton", "nextPageButton" and "firstPoint" (references).
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::vector<Engine::WeakRef<Engine::SceneObject>> bullets_;
    std::vector<Engine::WeakRef<Engine::SceneObject>> activePoints_;  // each bullet's mark; empty where it has none
    bool routeDragToParent_ = false;  // the drag in progress goes to the ancestors
    Engine::Vector2 startPoint_;      // where the drag began, in the panel's space
    bool isPaused_ = false;
    Engine::NotCloned<Engine::Subscription> prevClick_;
    Engine::NotCloned<Engine::Subscription> nextClick_;
};

}  // namespace Imbrel
