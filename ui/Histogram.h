#pragma once
// The history of the save as a vertical timeline: one cell per season,
// newest at the top, each priest's seasons bracketed with his name, and a
// run of empty cells above for the seasons to come (10 when fewer than six
// seasons are drawn, else 5). No game flow opens it; a caller that wants it
// uses Spawn or DoRoutine and the close button destroys it.
//
// Populate builds the timeline from a history (again from scratch when
// called twice). A living priest's entry, one that ends before it starts
// and seasons past kMaxSeasons are left out with a warning. Without
// animation the view rests at the bottom, or at the last priest's last
// season when he ended after season 8. With animation Show reveals the last
// priest: his cells fill one after another, each then fading its label and
// marker in, and his bracket fades in in the highlight colour; when he
// ended after season 8 the view scrolls during kScrollSeconds from his
// first season (the bottom when he is the only priest) to his last. The key
// 9 replays the reveal while the timeline has a priest.
//
// The cell and bracket templates are named by resource path in the
// timeline's own template (seasonTemplate, periodTemplate).

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "ui/UITemplate.h"

class GameHistory;

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class HistogramPeriodView;
class HistogramSeasonView;

// One priest on the timeline: his cells in season order and his bracket.
struct HistogramPastorship {
    std::vector<Engine::WeakRef<HistogramSeasonView>> seasons;
    Engine::WeakRef<HistogramPeriodView> period;
    int startSeason = 0;
    int endSeason = 0;
};

class Histogram : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/Histogram/Histogram";
    static constexpr float kFillSeconds = 0.33f;
    static constexpr float kFadeSeconds = 0.33f;
    static constexpr float kPeriodFadeSeconds = 0.5f;
    static constexpr float kScrollSeconds = 1;
    // The most seasons drawn; a save that claims more is cut short.
    static constexpr int kMaxSeasons = 500;
    // A priest who ended after this season is scrolled to.
    static constexpr int kScrollAfterSeason = 8;
    static constexpr int kReplayKey = '9';

    static const Engine::Color inactive;
    static const Engine::Color active;
    static const Engine::Color highlight;

    Histogram() : Component(kUpdateCall) {}
    ~Histogram() override;

    // Opens the timeline under the parent and populates it; nullptr, with a
    // warning, when its template is missing.
    static Histogram* Spawn(Engine::SceneObject& parent, const GameHistory& history, bool doAnimation);
    // The same, ending in the first frame after the timeline is gone.
    static Engine::Routine DoRoutine(Engine::SceneObject& parent, const GameHistory& history, bool doAnimation);

    void Populate(const GameHistory& history, bool doAnimation);
    // The reveal of the last priest; warns without any priest.
    void Show();
    // Whether the reveal (or its scroll) is still running.
    bool IsRevealing() const { return reveal_.IsRunning() || scroll_.IsRunning(); }
    void OnClose();

    UITemplate seasonTemplate;
    UITemplate periodTemplate;
    Engine::WeakRef<Engine::ScrollRect> scroller;
    Engine::WeakRef<Engine::RectTransform> content;
    Engine::WeakRef<Engine::Button> closeBtn;
    std::vector<Engine::WeakRef<HistogramSeasonView>> spawnedSeasons;
    std::vector<HistogramPastorship> pastorships;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Histogram>(*this); }
    // Reads the resource paths "seasonTemplate" and "periodTemplate" and the
    // references "scroller", "content" and "closeBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Clear();
    // A new cell at the top of the timeline.
    HistogramSeasonView* AddCell(int season);
    void AddPastorship(int startSeason, int endSeason, const std::string& priestName);
    // Sizes the content to its cells and lays them out.
    void FitContent();
    // The scroll position that centres the cell in the view (0 bottom, 1 top).
    float ScrollPositionOf(const HistogramSeasonView* cell) const;
    void ScrollTo(float position);
    static Engine::Routine Reveal(HistogramPastorship priest);
    static Engine::Routine Scroll(Engine::WeakRef<Histogram> self, float from, float to);

    Engine::NotCloned<Engine::RoutineHost> routines_;
    Engine::NotCloned<Engine::RoutineHandle> reveal_;
    Engine::NotCloned<Engine::RoutineHandle> scroll_;
    Engine::NotCloned<Engine::Subscription> closeClick_;
};

}  // namespace Vaskor
