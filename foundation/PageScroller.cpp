/*
 * Moves one wide strip sideways to turn pages. The content half owns the page index and the
 * strip's position; the panel half turns drags and clicks into calls on it, then sets buttons and
 * bullet marks from that index. Page n rests at x = -n * page width, and a drag shifts the strip
 * from where it stood until its end picks a page to snap to. Pages must be built before drags or
 * clicks can turn them. Scene objects are held by weak references, so a target that is gone is
 * skipped.
 */
#include "foundation/PageScroller.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"

namespace Imbrel {

// --- PageScrollerContent ------------------------------------------------

void PageScrollerContent::Awake() {
    IPageScrollerPage* page = firstPage.Get();
    if (!page) {
        Engine::Log::Warning("[PageScrollerContent] " + GetObject().GetPath() + " has no first page; it shows none.");
        return;
    }
    // PageWidth() reads this size back, while the strip is widened by the viewport's width, so the
    // two must be equal before InitializePages runs.
    page->GetTransform().SetSize(GetTransform().GetSize());
    // The strip is found through the page, not named by the template, so without a first page
    // contentRT_ stays empty and InitializePages builds nothing.
    contentRT_ = page->GetTransform().GetParent();
}

void PageScrollerContent::InitializePages(int pageCount) {
    IPageScrollerPage* first = firstPage.Get();
    Engine::RectTransform* strip = contentRT_.Get();
    if (!first || !strip) {
        Engine::Log::Warning("[PageScrollerContent] " + GetObject().GetPath() + " has no first page in a strip; no pages are built.");
        return;
    }
    pages_.clear();
    currentPage_ = 0;
    if (pageCount < 1) {
        Engine::Log::Warning("[PageScrollerContent] " + GetObject().GetPath() + " was asked for " +
                             std::to_string(pageCount) + " pages; the pager stays empty.");
        // pages_ is already empty here, so TotalPages() is 0 and getCurrentPage() gives nullptr;
        // the template's own page still has to be hidden.
        first->GetObject().SetActive(false);
        return;
    }
    // With a viewport 800 wide and 3 pages the strip becomes 2400 wide, and the pages stand at the
    // origin's x plus 0, 800 and 1600.
    strip->SetSize({static_cast<float>(pageCount) * GetTransform().GetSize().x, strip->GetSize().y});
    const float pageWidth = PageWidth();
    const Engine::Vector2 origin = first->GetTransform().GetAnchoredPosition();
    pages_.emplace_back(first);
    for (int i = 1; i < pageCount; ++i) {
        Engine::SceneObject* clone = first->GetObject().Clone(&strip->GetObject());
        clone->GetTransform().SetAnchoredPosition(origin + Engine::Vector2{static_cast<float>(i) * pageWidth, 0});
        // A clone without the page component still gets an empty entry, so that index i stays page
        // i.
        pages_.emplace_back(clone->GetComponent<IPageScrollerPage>());
    }
    // Pages are filled only after all the clones exist; otherwise the clones would copy a first
    // page already filled as page 0.
    for (int i = 0; i < pageCount; ++i) {
        if (IPageScrollerPage* page = pages_[static_cast<std::size_t>(i)].Get()) page->Initialize(i);
    }
}

IPageScrollerPage* PageScrollerContent::getCurrentPage() const {
    // In an empty pager currentPage_ is 0 and so is TotalPages(), so the test fails before pages_
    // is indexed.
    return currentPage_ < TotalPages() ? pages_[static_cast<std::size_t>(currentPage_)].Get() : nullptr;
}

void PageScrollerContent::Prev() {
    if (currentPage_ > 0) --currentPage_;
    // The snap runs even at the first page, which brings a displaced strip back to rest.
    ScrollToCurrentPage();
}

void PageScrollerContent::Next() {
    // The count is signed, so an empty pager compares 0 with -1 and the index stays 0.
    if (currentPage_ < TotalPages() - 1) ++currentPage_;
    ScrollToCurrentPage();
}

void PageScrollerContent::ScrollToCurrentPage() {
    // The old tween has to stop first, or two tweens would set the strip's position against each
    // other.
    snap_.Cancel();
    Engine::RectTransform* strip = contentRT_.Get();
    if (!strip) return;
    const float from = strip->GetAnchoredPosition().x;
    // Negative because the strip moves left to show pages further right: page 2 at a width of 800
    // rests at -1600.
    const float to = -(PageWidth() * static_cast<float>(currentPage_));
    Engine::Tweens* tweens = Engine::Tweens::Current();
    if (!tweens) {  // nothing runs tweens: the strip jumps
        UpdateScroll(to);
        return;
    }
    // The callback captures this, so the tween is tied to the component's lifetime.
    snap_ = tweens->Value(this, from, to, kSnapSeconds, [this](float value) { UpdateScroll(value); })
                .SetEase(Engine::Ease::OutQuad)
                .TiedTo(Engine::LifetimeOf(*this));
}

void PageScrollerContent::UpdateScroll(float position) {
    contentPosX_ = position;
    if (Engine::RectTransform* strip = contentRT_.Get()) {
        strip->SetAnchoredPosition({position, strip->GetAnchoredPosition().y});
    }
}

void PageScrollerContent::BeginScroll() {
    snap_.Cancel();
    scrollOffsetX_ = 0;
    // Read from the strip and not worked out from currentPage_, so a drag that catches a snap
    // halfway goes on from there without a jump.
    if (Engine::RectTransform* strip = contentRT_.Get()) contentPosX_ = strip->GetAnchoredPosition().x;
}

// offsetX is the whole distance since the drag began, not the step since the last event, so
// contentPosX_ must stay fixed meanwhile. From -800, offsets of -100 and then -150 put the strip
// at -900 and then -950.
void PageScrollerContent::ScrollToOffset(float offsetX) {
    scrollOffsetX_ = offsetX;
    if (Engine::RectTransform* strip = contentRT_.Get()) {
        strip->SetAnchoredPosition({contentPosX_ + offsetX, strip->GetAnchoredPosition().y});
    }
}

void PageScrollerContent::EndScroll() {
    // With pages 800 wide the limit is 200: from page 1, +250 goes back to page 0, -250 goes on to
    // page 2, and exactly 200 stays. However long the drag, it turns one page at most, since the
    // offset cannot pass both limits.
    const float turn = kTurnShare * PageWidth();
    if (currentPage_ > 0 && scrollOffsetX_ > turn) --currentPage_;
    if (currentPage_ < TotalPages() - 1 && scrollOffsetX_ < -turn) ++currentPage_;
    ScrollToCurrentPage();
}

float PageScrollerContent::PageWidth() const {
    const IPageScrollerPage* first = firstPage.Get();
    return first ? first->GetTransform().GetSize().x : 0;
}

void PageScrollerContent::Read(Engine::TemplateFields& fields) { fields.ReadRef("firstPage", firstPage); }

// pages_ and contentRT_ are filled at run time and not read from the template, but a cloned
// component copies them too, so they need remapping like firstPage.
void PageScrollerContent::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(firstPage);
    map.Remap(pages_);
    map.Remap(contentRT_);
}

// --- PageScrollerPanel --------------------------------------------------

void PageScrollerPanel::Initialize(int pageCount) {
    PageScrollerContent* pager = content.Get();
    if (!pager) {
        Engine::Log::Warning("[PageScrollerPanel] " + GetObject().GetPath() + " has no content; no pages are built.");
        return;
    }
    // Pages and bullets come before UpdateButtons, which reads the page count from the pager and
    // walks the marks that SpawnBullets collects.
    pager->InitializePages(pageCount);
    SpawnBullets(pageCount);
    UpdateButtons();
    if (Engine::Button* prev = prevPageButton.Get()) prevClick_ = prev->onClick.Subscribe([this] { OnPrevButton(); });
    if (Engine::Button* next = nextPageButton.Get()) nextClick_ = next->onClick.Subscribe([this] { OnNextButton(); });
}

void PageScrollerPanel::SpawnBullets(int pageCount) {
    bullets_.clear();
    activePoints_.clear();
    Engine::SceneObject* first = firstPoint.Get();
    if (!first) {
        Engine::Log::Warning("[PageScrollerPanel] " + GetObject().GetPath() + " has no first bullet; no bullets are shown.");
        return;
    }
    if (pageCount < 1) {
        first->SetActive(false);
        return;
    }
    bullets_.emplace_back(first);
    for (int i = 1; i < pageCount; ++i) bullets_.emplace_back(first->Clone(first->GetParent()));
    for (const auto& bullet : bullets_) {
        Engine::SceneObject* object = bullet.Get();
        Engine::SceneObject* mark = object ? object->Find("PointActive") : nullptr;
        if (object && !mark) {
            Engine::Log::Warning("[PageScrollerPanel] The bullet " + object->GetPath() +
                                 " has no child \"PointActive\"; its page is not marked.");
        }
        // An empty reference is stored for a missing mark as well, because UpdateButtons takes the
        // position in this list as the page number.
        activePoints_.emplace_back(mark);
    }
}

void PageScrollerPanel::UpdateButtons() {
    const PageScrollerContent* pager = content.Get();
    const int current = pager ? pager->CurrentPage() : 0;
    const int total = pager ? pager->TotalPages() : 0;
    // Without content both numbers are 0, so both buttons are hidden: the next button's test
    // becomes 0 < -1. With 3 pages on page 0, only the next button shows.
    if (Engine::Button* prev = prevPageButton.Get()) prev->GetObject().SetActive(total > 0 && current > 0);
    if (Engine::Button* next = nextPageButton.Get()) next->GetObject().SetActive(current < total - 1);
    for (std::size_t i = 0; i < activePoints_.size(); ++i) {
        if (Engine::SceneObject* mark = activePoints_[i].Get()) mark->SetActive(static_cast<int>(i) == current);
    }
}

void PageScrollerPanel::OnPrevButton() {
    if (PageScrollerContent* pager = content.Get()) pager->Prev();
    // The pager changes its index before the tween starts, so the buttons and marks show the new
    // page while the strip is still moving.
    UpdateButtons();
}

void PageScrollerPanel::OnNextButton() {
    if (PageScrollerContent* pager = content.Get()) pager->Next();
    UpdateButtons();
}

void PageScrollerPanel::SetPaused(bool paused) {
    isPaused_ = paused;
    for (const auto& bullet : bullets_) {
        if (Engine::SceneObject* object = bullet.Get()) object->SetActive(!paused);
    }
}

void PageScrollerPanel::OnBeginDrag(const Engine::PointerEventData& event) {
    if (isPaused_) return;
    // Decided once per drag and kept, so that the later events reach the same receiver as the
    // first. A delta of (3, -5) goes to the ancestors; a tie such as (5, 5) moves the strip.
    routeDragToParent_ = std::fabs(event.delta.y) > std::fabs(event.delta.x);
    if (routeDragToParent_) {
        DoForParents<Engine::IBeginDragHandler>([&](Engine::IBeginDragHandler& handler) { handler.OnBeginDrag(event); });
        return;
    }
    // Kept in the panel's local space, so that OnDrag measures the distance in the panel's units
    // and not in screen pixels.
    startPoint_ = GetTransform().ScreenToLocal(event.position);
    if (PageScrollerContent* pager = content.Get()) pager->BeginScroll();
}

void PageScrollerPanel::OnDrag(const Engine::PointerEventData& event) {
    if (isPaused_) return;
    if (routeDragToParent_) {
        DoForParents<Engine::IDragHandler>([&](Engine::IDragHandler& handler) { handler.OnDrag(event); });
        return;
    }
    if (PageScrollerContent* pager = content.Get()) {
        pager->ScrollToOffset(GetTransform().ScreenToLocal(event.position).x - startPoint_.x);
    }
    UpdateButtons();
}

void PageScrollerPanel::OnEndDrag(const Engine::PointerEventData& event) {
    if (isPaused_) return;
    if (routeDragToParent_) {
        DoForParents<Engine::IEndDragHandler>([&](Engine::IEndDragHandler& handler) { handler.OnEndDrag(event); });
        return;
    }
    if (PageScrollerContent* pager = content.Get()) pager->EndScroll();
    UpdateButtons();
}

void PageScrollerPanel::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("content", content);
    fields.ReadRef("prevPageButton", prevPageButton);
    fields.ReadRef("nextPageButton", nextPageButton);
    fields.ReadRef("firstPoint", firstPoint);
}

void PageScrollerPanel::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(content);
    map.Remap(prevPageButton);
    map.Remap(nextPageButton);
    map.Remap(firstPoint);
    map.Remap(bullets_);
    map.Remap(activePoints_);
}

}  // namespace Imbrel
