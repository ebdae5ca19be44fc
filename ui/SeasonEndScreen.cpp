/*
 * Runs the pages at a season's end as a small state machine over nextScreens, exitingObject and
 * enteringObject. DoRoutineWithUpgrade spawns the sequence, Initialize builds the hidden pages and
 * shows the first, and each Next press reaches BringNextScreen, which slides in another page or
 * closes the sequence. SwitchEndFrame settles a slide by making the entering page the one on
 * screen. Tweens are keyed by the component, so one check tells whether a slide or the fade-out is
 * running.
 */
#include "ui/SeasonEndScreen.h"

#include <utility>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/LoopInterrupts.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "rules/Missions.h"
#include "ui/ISeasonSubPage.h"
#include "ui/NextSeasonScreen.h"
#include "ui/ParishGrowthScreen.h"
#include "ui/ScreenSpawn.h"
#include "ui/StatsScreen.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

using Placement = Engine::SceneObject::Placement;

ISeasonSubPage* PageOf(const Engine::SceneHandle& object) {
    Engine::SceneObject* page = object.Get();
    return page ? page->GetComponent<ISeasonSubPage>() : nullptr;
}

// Without the parent the page simply stays where it is.
void MoveUnder(Engine::SceneObject& page, const Engine::WeakRef<Engine::RectTransform>& parent) {
    if (Engine::RectTransform* rect = parent.Get()) page.SetParent(&rect->GetObject(), Placement::KeepLocal);
}

}  // namespace

// The copy's references still name the original's objects until RemapReferences points them at the
// clone's own.
std::unique_ptr<Engine::Component> SeasonEndScreen::Clone() const { return std::make_unique<SeasonEndScreen>(*this); }

Engine::Routine SeasonEndScreen::DoRoutine(Game& game, bool doInitialAnim) {
    return DoRoutineWithUpgrade(game, nullptr, doInitialAnim);
}

Engine::Routine SeasonEndScreen::DoRoutineWithUpgrade(Game& game, std::shared_ptr<GameDeckDefinition> upgrade,
                                                      bool doInitialAnim) {
    SeasonEndScreen* screen = Spawn(game);
    if (!screen) co_return;
    // The screen is destroyed before this routine reads the handle, so the two share ownership of
    // the slot.
    auto flush = std::make_shared<Engine::RoutineHandle>();
    screen->flush_ = flush;
    // The slot and the upgrade must be set before Initialize: it calls Populate, which reads the
    // upgrade and, without a fade, starts the events before returning.
    screen->upgrade = std::move(upgrade);
    screen->Initialize(game, doInitialAnim);
    co_await ScreenSpawn::WaitUntilGone(screen);
    // Asked only once the screen is gone; closing the pages quickly therefore does not let the
    // season advance while events still play.
    auto flushed = [flush] { return flush->IsDone(); };
    co_await Engine::WaitUntil(flushed);
}

SeasonEndScreen* SeasonEndScreen::Spawn(Game& game) {
    if (!game.rt || !game.uiTemplates) {
        Engine::Log::Warning("[SeasonEndScreen] No root canvas or templates to open the season's end on.");
        return nullptr;
    }
    return ScreenSpawn::Spawn<SeasonEndScreen>(game.uiTemplates->EndSeasonTemplate, game.rt);
}

void SeasonEndScreen::Awake() {
    for (UITemplate* page : {&SeasonStatsTemplate, &ParishGrowthTemplate, &NextSeasonTemplate}) {
        // Templates with no path, or with an asset already present, are left alone; an entry that
        // stays empty makes AddPage return nullptr and its page is skipped.
        if (!page->path.empty() && !page->asset) page->Load();
    }
}

void SeasonEndScreen::OnDestroy() {
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->Cancel(this);
}

void SeasonEndScreen::Initialize(Game& owner, bool initialAnim) {
    game = &owner;
    doInitialAnim = initialAnim;
    if (Engine::CanvasGroup* group = self.Get()) group->alpha = 1;
    Populate();
}

template <typename Page>
Page* SeasonEndScreen::AddPage(const UITemplate& entry) {
    Engine::RectTransform* root = cacheRoot.Get();
    // Without a cacheRoot the page goes under the sequence's own object.
    Page* page = ScreenSpawn::Spawn<Page>(entry, root ? &root->GetObject() : &GetObject());
    if (!page) return nullptr;
    page->GetObject().SetActive(false);
    // The order of AddPage calls is the order in which pages are shown.
    nextScreens.push_back(page->GetObject().GetHandle());
    return page;
}

void SeasonEndScreen::Populate() {
    if (!game) return;
    nextScreens.clear();
    if (upgrade) {
        if (auto* page = AddPage<ParishGrowthScreen>(ParishGrowthTemplate)) {
            // The previous deck is null when the game has no missions.
            const DeckPtr previous = game->missions ? game->missions->GetPreviousMacroDeck() : nullptr;
            page->Populate(*this, previous, upgrade, doInitialAnim);
        }
    }
    // The statistics animate only when no growth page is due before them: doInitialAnim true with
    // an upgrade gives false here.
    if (auto* page = AddPage<StatsScreen>(SeasonStatsTemplate)) page->Populate(*this, *game, doInitialAnim && !upgrade);
    if (auto* page = AddPage<NextSeasonScreen>(NextSeasonTemplate)) page->Populate(*this, *game);

    if (nextScreens.empty()) {
        Engine::Log::Warning("[SeasonEndScreen] Not one page of the season's end could be built; the season goes on.");
        GetObject().Destroy();
        return;
    }
    // The first page skips the slide and becomes the current one directly. With growth, statistics
    // and next season built, growth is shown and two handles stay queued.
    exitingObject = nextScreens.front();
    nextScreens.erase(nextScreens.begin());
    Engine::SceneObject& first = *exitingObject.Get();
    MoveUnder(first, parallaxExitParent);
    first.SetActive(true);

    ISeasonSubPage* page = first.GetComponent<ISeasonSubPage>();
    if (doInitialAnim && page) {
        // The fade ends later, so the callback holds a weak reference and does nothing if the
        // sequence has gone by then.
        page->DoFadeIn([screen = Engine::WeakRef<SeasonEndScreen>(this)] {
            if (screen) screen->EnterFirstPage();
        });
    } else {
        // Runs inside Initialize when there is no fade to wait for, or when the page lacks the
        // interface that fades.
        EnterFirstPage();
    }
}

void SeasonEndScreen::EnterFirstPage() {
    if (game && game->loop) {
        // Started on the game rather than on routines_, so the events do not depend on this screen
        // and may go on after it closes.
        const Engine::RoutineHandle started =
            game->Start(game->loop->FlushInterrupts(LoopInterrupts::Point::SeasonTransition));
        // The slot is null when the sequence was initialized without DoRoutineWithUpgrade; the
        // events then play with nobody waiting on them.
        if (flush_) *flush_ = started;
    }
    if (ISeasonSubPage* page = PageOf(exitingObject)) page->OnPageEntered();
}

void SeasonEndScreen::BringNextScreen() {
    Engine::Tweens* tweens = Engine::Tweens::Current();
    // A slide, the fade-out, or the frames that end a slide.
    if (GetObject().IsDestroyed() || (tweens && tweens->IsTweening(this)) || enteringObject) return;
    if (nextScreens.empty()) {
        Close();
        return;
    }
    enteringObject = nextScreens.front();
    nextScreens.erase(nextScreens.begin());
    Engine::SceneObject* entering = enteringObject.Get();
    // A queued page that no longer exists uses up this press; clearing the handle lets the next
    // press try the page after it.
    if (!entering) {
        enteringObject.Reset();
        return;
    }
    entering->SetActive(true);
    MoveUnder(*entering, parallaxEnterParent);
    // Without tweens there is no slide, and the switch goes straight to its closing frames.
    if (!tweens) {
        routines_.Start(SwitchEndFrame());
        return;
    }
    const auto life = Engine::LifetimeOf(*this);
    if (Engine::SceneObject* exiting = exitingObject.Get()) {
        const Engine::Vector2 start = exiting->GetTransform().GetAnchoredPosition();
        const float width = exiting->GetTransform().GetSize().x;
        auto drift = [page = exitingObject, start, width](float t) {
            if (Engine::SceneObject* object = page.Get()) {
                // With start.x 0 and width 1920 the old page moves from 0 to -640.
                object->GetTransform().SetAnchoredPosition({start.x - t * width / 3, start.y});
            }
        };
        tweens->Value(this, 0.0f, 1.0f, fadeOutTime, drift).TiedTo(life);
    }
    const Engine::Vector2 start = entering->GetTransform().GetAnchoredPosition();
    const float width = entering->GetTransform().GetSize().x;
    auto slide = [page = enteringObject, start, width](float t) {
        if (Engine::SceneObject* object = page.Get()) {
            // With start.x 0 and width 1920 the page starts at 2400, is at 1200 for t = 0.5 and
            // ends at 0. The factor (1 - t) brings x to 0 whatever start.x was.
            object->GetTransform().SetAnchoredPosition({(start.x + 1.25f * width) * (1 - t), start.y});
        }
    };
    // The switch hangs on this tween, not on the drift, so a missing old page does not stop the
    // sequence. Both last 1.25 seconds.
    tweens->Value(this, 0.0f, 1.0f, fadeInTime, slide)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this] { routines_.Start(SwitchEndFrame()); })
        .TiedTo(life);
}

Engine::Routine SeasonEndScreen::SwitchEndFrame() {
    // enteringObject stays set through both waits, which is what makes BringNextScreen ignore
    // presses meanwhile.
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    if (Engine::SceneObject* old = exitingObject.Get()) old->Destroy();
    // From here the state is as after Populate: one current page and an empty enteringObject, so
    // Next works again.
    exitingObject = enteringObject;
    enteringObject.Reset();
    Engine::SceneObject* page = exitingObject.Get();
    if (!page) co_return;
    MoveUnder(*page, parallaxExitParent);
    // KeepLocal carried over the local placement from the old parent, so the page is set back on
    // the origin of the new one.
    page->GetTransform().SetLocalPosition({0, 0});
    if (ISeasonSubPage* entered = PageOf(exitingObject)) entered->OnPageEntered();
}

void SeasonEndScreen::Close() {
    Engine::Tweens* tweens = Engine::Tweens::Current();
    // Without tweens the sequence goes at once; either way, destroying the object is what ends the
    // wait in DoRoutineWithUpgrade.
    if (!tweens) {
        GetObject().Destroy();
        return;
    }
    tweens->Cancel(this);
    auto fade = [group = self](float alpha) {
        if (Engine::CanvasGroup* canvasGroup = group.Get()) canvasGroup->alpha = alpha;
    };
    // Keyed by this component like the slides, so further presses are ignored during the fade.
    tweens->Value(this, 1.0f, 0.0f, fadeOutTime, fade)
        .SetEase(Engine::Ease::InCirc)
        .OnComplete([this] { GetObject().Destroy(); })
        .TiedTo(Engine::LifetimeOf(*this));
}

void SeasonEndScreen::Read(Engine::TemplateFields& fields) {
    fields.Read("SeasonStatsTemplate", SeasonStatsTemplate.path);
    fields.Read("ParishGrowthTemplate", ParishGrowthTemplate.path);
    fields.Read("NextSeasonTemplate", NextSeasonTemplate.path);
    fields.ReadRef("self", self);
    fields.ReadRef("cacheRoot", cacheRoot);
    fields.ReadRef("parallaxExitParent", parallaxExitParent);
    fields.ReadRef("parallaxEnterParent", parallaxEnterParent);
}

// Each object reference or handle copied by Clone needs a line here, or the clone would act on the
// original's objects.
void SeasonEndScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(self);
    map.Remap(cacheRoot);
    map.Remap(parallaxExitParent);
    map.Remap(parallaxEnterParent);
    map.Remap(nextScreens);
    map.Remap(exitingObject);
    map.Remap(enteringObject);
}

}  // namespace Vaskor
