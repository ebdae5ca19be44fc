/*
 * Builds a column of season cells from a game history and plays the reveal of its last priest.
 * Populate clears the old cells, turns each accepted entry into cells and a bracket, adds the
 * empty cells, then lays the content out, because scroll positions are computed from laid-out
 * rectangles. Show resets the last priest's parts and starts Reveal and Scroll side by side, both
 * stepping through Blend. The routines hold cells, bracket and timeline by weak reference, so a
 * blend whose target has gone ends instead of touching it.
 */
#include "ui/Histogram.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/Game.h"
#include "core/GameHistory.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/TemplateFields.h"
#include "foundation/ColorUtils.h"
#include "ui/HistogramPeriodView.h"
#include "ui/HistogramSeasonView.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"

namespace Vaskor {
namespace {

// Calls apply with the progress 0 at once, then each frame with the time
// gone by over the duration, up to 1; ends early when apply answers false
// (its target is gone). The caller keeps apply alive until the end.
Engine::Routine Blend(float seconds, const std::function<bool(float)>& apply) {
    float elapsed = 0;
    // The progress is applied before the time is tested, so the last call gets exactly 1. With
    // 0.33 seconds and frames of 0.1 the calls get 0, 0.30, 0.61, 0.91 and 1. A duration of zero
    // applies 1 once and never waits for a frame.
    while (apply(seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f) && elapsed < seconds) {
        co_await Engine::NextFrame();
        elapsed += Engine::App::DeltaTime();
    }
}

void SetLabelAndMarkerOpacity(const HistogramSeasonView& cell, float opacity) {
    if (Engine::RawImage* marker = cell.marker.Get()) Imbrel::ColorUtils::SetOpacity(*marker, opacity);
    if (Engine::Text* label = cell.label.Get()) Imbrel::ColorUtils::SetOpacity(*label, opacity);
}

float Spacing(const Engine::RectTransform& content) {
    const auto* layout = content.GetObject().GetComponent<Engine::VerticalLayoutGroup>();
    return layout ? layout->spacing : 0;
}

}  // namespace

// A new cell starts in inactive; a priest's cells and bracket turn active, and Show puts the last
// bracket in highlight.
const Engine::Color Histogram::inactive = Imbrel::ColorUtils::From255(117, 46, 25);
const Engine::Color Histogram::active = Imbrel::ColorUtils::From255(204, 81, 43);
const Engine::Color Histogram::highlight = Imbrel::ColorUtils::From255(0, 178, 131);

Histogram::~Histogram() = default;

Histogram* Histogram::Spawn(Engine::SceneObject& parent, const GameHistory& history, bool doAnimation) {
    UITemplate entry{kTemplatePath};
    entry.Load();
    auto* histogram = ScreenSpawn::Spawn<Histogram>(entry, &parent);
    if (histogram) histogram->Populate(history, doAnimation);
    return histogram;
}

// This is a plain function, not a coroutine: the timeline opens at the call, not at the first
// await, and the history is read only during the call.
Engine::Routine Histogram::DoRoutine(Engine::SceneObject& parent, const GameHistory& history, bool doAnimation) {
    return ScreenSpawn::WaitUntilGone(Spawn(parent, history, doAnimation));
}

void Histogram::Awake() {
    if (Engine::Button* close = closeBtn.Get()) closeClick_ = close->onClick.Subscribe([this] { OnClose(); });
}

void Histogram::Update() {
    Engine::App* app = Engine::App::Current();
    // The test for priests keeps the key from setting off Show's warning on an empty timeline.
    if (app && app->GetInput().KeyDown(kReplayKey) && !pastorships.empty()) Show();
}

void Histogram::OnDestroy() { routines_.StopAll(); }

void Histogram::OnClose() {
    if (GetObject().IsDestroyed()) return;
    if (Game* game = Game::Get(); game && game->sounds) game->sounds->PlayButtonTap();
    GetObject().Destroy();
}

void Histogram::Populate(const GameHistory& history, bool doAnimation) {
    Clear();
    // The assets are kept, so a second Populate does not load them again.
    if (!seasonTemplate.asset) seasonTemplate.Load();
    if (!periodTemplate.asset) periodTemplate.Load();
    // Cells are essential, brackets are not: without a period template the timeline is still
    // drawn, just without brackets. By now the old cells are gone, so returning here leaves it
    // empty.
    if (!seasonTemplate || !content) {
        Engine::Log::Warning("[Histogram] No cell template (\"" + seasonTemplate.path +
                             "\") or no content to draw the timeline in.");
        return;
    }
    long long drawn = 0;
    int nextSeason = 0;
    for (const GameHistory::Entry& entry : history.entries) {
        // An end of -1 marks a priest still serving. It is tested first, since the range check
        // below would also catch it, with the wrong warning.
        if (entry.endSeason == -1) {
            Engine::Log::Warning("[Histogram] Shouldn't be displayed with active game. You shouldn't see this menu.");
            continue;
        }
        if (entry.startSeason < 0 || entry.endSeason < entry.startSeason) {
            Engine::Log::Warning("[Histogram] " + entry.displayName() + " has no seasons from " +
                                 std::to_string(entry.startSeason) + " to " + std::to_string(entry.endSeason) +
                                 "; left out.");
            continue;
        }
        // Both ends count, so seasons 3 to 5 make 3. The sum is done in long long because 0 to the
        // largest int would overflow an int.
        const long long seasons = static_cast<long long>(entry.endSeason) - entry.startSeason + 1;
        // An entry is drawn whole or not at all, and the first that does not fit ends the loop:
        // with 490 drawn, an entry of 20 is left out along with all after it.
        if (drawn + seasons > kMaxSeasons) {
            Engine::Log::Warning("[Histogram] The history holds more than " + std::to_string(kMaxSeasons) +
                                 " seasons; the rest is left out.");
            break;
        }
        AddPastorship(entry.startSeason, entry.endSeason, entry.displayName());
        drawn += seasons;
        nextSeason = entry.endSeason + 1;
    }
    const int empty = drawn < 6 ? 10 : 5;
    // The empty cells number on from the last entry drawn. After one priest with seasons 0 to 7,
    // nextSeason is 8 and five cells follow, named Season9 to Season13.
    for (int i = 0; i < empty; ++i) AddCell(nextSeason + i);
    // Must come before any scrolling below, which measures the content and the cells.
    FitContent();

    ScrollTo(0);
    if (doAnimation) {
        Show();
    } else if (!pastorships.empty() && pastorships.back().endSeason > kScrollAfterSeason &&
               !pastorships.back().seasons.empty()) {
        ScrollTo(ScrollPositionOf(pastorships.back().seasons.back().Get()));
    }
}

void Histogram::Clear() {
    reveal_.Stop();
    scroll_.Stop();
    routines_.StopAll();
    // Brackets need no step of their own: each is a child of its priest's newest cell and goes
    // with it.
    for (const auto& cell : spawnedSeasons) {
        if (HistogramSeasonView* view = cell.Get()) {
            // Switched off first, so the old cell is out of view even if its object is freed
            // later.
            view->GetObject().SetActive(false);
            view->GetObject().Destroy();
        }
    }
    spawnedSeasons.clear();
    pastorships.clear();
}

HistogramSeasonView* Histogram::AddCell(int season) {
    Engine::RectTransform* into = content.Get();
    Engine::SceneObject* object = into ? ScreenSpawn::Clone(seasonTemplate, &into->GetObject(),
                                                           ScreenSpawn::Placement::UnderParent)
                                       : nullptr;
    if (!object) return nullptr;
    // Seasons count from 0 in the data and from 1 in names and labels: season 0 is "Season1".
    object->SetName("Season" + std::to_string(season + 1));
    // Cells are added oldest first, so putting each one first among its siblings leaves the newest
    // at the top.
    object->SetAsFirstSibling();
    auto* cell = object->GetComponent<HistogramSeasonView>();
    if (!cell) cell = &object->AddComponent<HistogramSeasonView>();
    // Needed before the parts are used below; a component added just now has none yet.
    cell->TakeParts();
    if (Engine::Image* fill = cell->fill.Get()) {
        fill->color = inactive;
        fill->fillAmount = 1;
    }
    if (Engine::RawImage* marker = cell->marker.Get()) Imbrel::ColorUtils::SetTransparent(*marker);
    if (Engine::Text* label = cell->label.Get()) label->text.clear();
    spawnedSeasons.emplace_back(cell);
    return cell;
}

void Histogram::AddPastorship(int startSeason, int endSeason, const std::string& priestName) {
    HistogramPastorship priest;
    priest.startSeason = startSeason;
    priest.endSeason = endSeason;
    for (int season = startSeason; season <= endSeason; ++season) {
        HistogramSeasonView* cell = AddCell(season);
        // A cell that could not be made is skipped, so the priest may hold fewer cells than his
        // range has seasons.
        if (!cell) continue;
        if (Engine::Image* fill = cell->fill.Get()) fill->color = active;
        if (Engine::RawImage* marker = cell->marker.Get()) Imbrel::ColorUtils::SetOpaque(*marker);
        // Only the last season of a priest gets a text; for season 8 it reads "Season 9".
        if (Engine::Text* label = cell->label.Get(); label && season == endSeason) {
            label->text = "Season " + std::to_string(season + 1);
        }
        priest.seasons.emplace_back(cell);
    }
    // The bracket hangs from the priest's newest cell down over the older ones.
    HistogramSeasonView* newest = priest.seasons.empty() ? nullptr : priest.seasons.back().Get();
    Engine::SceneObject* object =
        newest && periodTemplate
            ? ScreenSpawn::Clone(periodTemplate, &newest->GetObject(), ScreenSpawn::Placement::UnderParent)
            : nullptr;
    if (object) {
        object->SetName("Priesthood");
        auto* period = object->GetComponent<HistogramPeriodView>();
        if (!period) period = &object->AddComponent<HistogramPeriodView>();
        period->TakeParts();
        period->SetColor(active);
        period->SetAlpha(1);
        if (Engine::Text* name = period->priestName.Get()) name->text = priestName;
        const float cellHeight = newest->GetObject().GetTransform().GetSize().y;
        const auto count = static_cast<float>(priest.seasons.size());
        Engine::RectTransform& rect = object->GetTransform();
        // Spans the cells and the gaps between them: 3 cells of height 40 with spacing 4 give 120
        // + 8 = 128. The content can be dereferenced because a newest cell exists only if AddCell
        // found it.
        rect.SetSizeDelta({rect.GetSizeDelta().x, count * cellHeight + (count - 1) * Spacing(*content.Get())});
        priest.period = Engine::WeakRef<HistogramPeriodView>(period);
    }
    // Recorded even without cells or a bracket, which is why users of the last priest test for
    // both.
    pastorships.push_back(std::move(priest));
}

void Histogram::FitContent() {
    Engine::RectTransform* list = content.Get();
    if (!list) return;
    float height = 0;
    int cells = 0;
    for (const auto& cell : spawnedSeasons) {
        if (const HistogramSeasonView* view = cell.Get()) {
            height += view->GetObject().GetTransform().GetSize().y;
            ++cells;
        }
    }
    if (const auto* layout = list->GetObject().GetComponent<Engine::VerticalLayoutGroup>()) {
        height += layout->padding.top + layout->padding.bottom;
        // There is one gap fewer than cells: 10 cells of 40 with spacing 4 and padding 10 at each
        // end come to 400 + 20 + 36 = 456.
        if (cells > 1) height += layout->spacing * static_cast<float>(cells - 1);
    }
    list->SetSizeDelta({list->GetSizeDelta().x, height});
    // Done at once rather than left to a later layout pass, as Populate may ask for cell positions
    // straight after.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
}

float Histogram::ScrollPositionOf(const HistogramSeasonView* cell) const {
    const Engine::ScrollRect* scroll = scroller.Get();
    const Engine::RectTransform* list = content.Get();
    if (!scroll || !list || !cell) return 0;
    const Engine::RectTransform& view = scroll->viewport ? *scroll->viewport.Get() : scroll->GetTransform();
    const Engine::LocalRect bounds = list->GetRect();
    const float free = bounds.height - view.GetSize().y;
    // Content no taller than the view has nothing to scroll, and the division below needs a
    // positive value.
    if (free <= 0) return 0;
    const Engine::RectTransform& cellRect = cell->GetObject().GetTransform();
    // Goes through world space into the content's own space, so the cell's centre can be compared
    // with the content's bounds.
    const Engine::Vector2 centre = list->InverseTransformPoint(cellRect.TransformPoint(cellRect.GetRect().Center()));
    const float fromTop = bounds.y + bounds.height - centre.y;
    // With content 1000 high and a view of 400, free is 600. A centre 300 below the top gives 1 -
    // (300 - 200) / 600 = 0.83; one 100 below the top gives 1.17, clamped to 1, since the view
    // cannot pass the end.
    return std::clamp(1 - (fromTop - view.GetSize().y / 2) / free, 0.0f, 1.0f);
}

void Histogram::ScrollTo(float position) {
    if (Engine::ScrollRect* scroll = scroller.Get()) scroll->SetNormalizedPosition({0, position});
}

void Histogram::Show() {
    if (pastorships.empty()) {
        Engine::Log::Warning("[Histogram] Shouldn't reach this menu with 0 pastorships.");
        return;
    }
    // A replay may come in mid-reveal; two routines would otherwise set the same fills and
    // opacities.
    reveal_.Stop();
    scroll_.Stop();
    const HistogramPastorship& last = pastorships.back();
    for (const auto& cell : last.seasons) {
        if (HistogramSeasonView* view = cell.Get()) {
            if (Engine::Image* fill = view->fill.Get()) fill->fillAmount = 0;
            SetLabelAndMarkerOpacity(*view, 0);
        }
    }
    if (HistogramPeriodView* period = last.period.Get()) {
        // The reveal changes only the alpha, so the bracket keeps this colour afterwards.
        period->SetColor(highlight);
        period->SetAlpha(0);
    }
    // Reveal takes its own copy of the priest, so it does not depend on the pastorships vector
    // staying unchanged.
    reveal_ = routines_.Start(Reveal(last));

    if (last.endSeason > kScrollAfterSeason && !last.seasons.empty()) {
        const float from = pastorships.size() == 1 ? 0 : ScrollPositionOf(last.seasons.front().Get());
        const float to = ScrollPositionOf(last.seasons.back().Get());
        ScrollTo(from);
        scroll_ = routines_.Start(Scroll(Engine::WeakRef<Histogram>(this), from, to));
    }
}

// The steps are named before they are awaited: a lambda made inside a
// co_await expression is a temporary that g++ 12 may destroy twice.
Engine::Routine Histogram::Reveal(HistogramPastorship priest) {
    // Cells run in season order, each taking at least 0.33 + 0.33 seconds. Three seasons and the
    // bracket's 0.5 take about 2.5 seconds, longer than the scroll. A cell that is gone ends its
    // blends at once and the loop goes on to the next.
    for (const Engine::WeakRef<HistogramSeasonView>& cell : priest.seasons) {
        const std::function<bool(float)> fill = [cell](float progress) {
            HistogramSeasonView* view = cell.Get();
            if (!view) return false;
            if (Engine::Image* bar = view->fill.Get()) bar->fillAmount = progress;
            return true;
        };
        co_await Blend(kFillSeconds, fill);
        const std::function<bool(float)> fade = [cell](float progress) {
            HistogramSeasonView* view = cell.Get();
            if (!view) return false;
            SetLabelAndMarkerOpacity(*view, progress);
            return true;
        };
        co_await Blend(kFadeSeconds, fade);
    }
    const std::function<bool(float)> bracket = [period = priest.period](float progress) {
        HistogramPeriodView* view = period.Get();
        if (!view) return false;
        view->SetAlpha(progress);
        return true;
    };
    co_await Blend(kPeriodFadeSeconds, bracket);
}

Engine::Routine Histogram::Scroll(Engine::WeakRef<Histogram> self, float from, float to) {
    const std::function<bool(float)> move = [self, from, to](float progress) {
        Histogram* histogram = self.Get();
        if (!histogram) return false;
        // The easing bends the progress, not the ends: from 0 to 0.8, a progress of 0.25 eases to
        // 0.125 and scrolls to 0.1.
        histogram->ScrollTo(from + (to - from) * Engine::Evaluate(Engine::Ease::InOutQuad, progress));
        return true;
    };
    co_await Blend(kScrollSeconds, move);
}

void Histogram::Read(Engine::TemplateFields& fields) {
    // Only the paths are read here; Populate loads the templates when it first needs them.
    fields.Read("seasonTemplate", seasonTemplate.path);
    fields.Read("periodTemplate", periodTemplate.path);
    fields.ReadRef("scroller", scroller);
    fields.ReadRef("content", content);
    fields.ReadRef("closeBtn", closeBtn);
}

void Histogram::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(scroller);
    map.Remap(content);
    map.Remap(closeBtn);
}

}  // namespace Vaskor
