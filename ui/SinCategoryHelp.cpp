/*
 * Opens the help overlay, fills it for a category and undoes its effects on closing. Spawn clones
 * the template and calls Populate, which sets the texts, dresses the example gauges and refreshes
 * the copied row; a tap on a bound gauge of that row leads back into Populate with another
 * category. The close button and the back key both end in OnContinue, where closed_ and
 * timeWasRunning_ decide what is still to be done.
 */
#include "ui/SinCategoryHelp.h"

#include <algorithm>
#include <vector>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/DeadlySinCategory.h"
#include "ui/ScreenSpawn.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/Sounds.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// The weak slot behind Instance: Awake fills it, OnDestroy empties it, and it does not keep the
// help alive.
Engine::WeakRef<SinCategoryHelp>& OpenHelp() {
    static Engine::WeakRef<SinCategoryHelp> open;
    return open;
}

void SetText(const Engine::WeakRef<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* target = text.Get()) target->text = value;
}

}  // namespace

// A help that is destroyed but still reachable through the slot counts as closed, so a new one can
// be spawned.
SinCategoryHelp* SinCategoryHelp::Instance() {
    SinCategoryHelp* help = OpenHelp().Get();
    return help && !help->GetObject().IsDestroyed() ? help : nullptr;
}

SinCategoryHelp* SinCategoryHelp::Spawn(DeadlySinCategory& category) {
    Game* game = Game::Get();
    if (!game || !game->rt || !game->uiTemplates) {
        Engine::Log::Warning("[SinCategoryHelp] No game with a root canvas and templates to open the help in.");
        return nullptr;
    }
    SinCategoryHelp* help = ScreenSpawn::Spawn<SinCategoryHelp>(game->uiTemplates->SinCategoryHelpTemplate, game->rt);
    if (help) help->Populate(category);
    return help;
}

void SinCategoryHelp::Awake() {
    OpenHelp() = this;
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::Button* button = continueButton.Get()) {
        continueClicked_ = button->onClick.Subscribe([this] { OnContinue(); });
    }
}

void SinCategoryHelp::Start() {
    Game* game = Game::Get();
    // Once OnContinue has run nothing would resume the clock, so a closed help must not pause it.
    if (closed_ || !game || !game->time || game->time->isPaused) return;
    game->time->SetPaused(true);
    timeWasRunning_ = true;
}

void SinCategoryHelp::Update() { FitPanel(); }

// For a screen 600 high and a top bar of 100, reserved is 118 and room is 464: a panel 580 high is
// scaled to 0.8, one of 400 keeps scale 1. The height comes from the size delta, not the scaled
// size, so repeating this every frame does not shrink the panel further. A zero height or no room
// gives scale 1, which avoids dividing by zero or a negative scale.
void SinCategoryHelp::FitPanel() {
    Engine::RectTransform* box = panel.Get();
    if (!box) return;
    const TopPanel* top = TopPanel::Current();
    const float reserved = (top ? top->GetTransform().GetSize().y : 0) + kPanelMargin;
    const float natural = box->GetSizeDelta().y;
    const float room = GetTransform().GetSize().y - reserved - kPanelMargin;
    const float scale = natural > 0 && room > 0 ? std::min(1.0f, room / natural) : 1.0f;
    box->SetLocalScale({scale, scale});
    box->SetAnchoredPosition({0, -reserved});
}

void SinCategoryHelp::Populate(DeadlySinCategory& category) {
    // Set first, because DressExample and RefreshCategories both read it.
    displayed_ = &category;
    SetText(title, category.balanceName);
    SetText(synonymLine, category.hintSynonyms);
    SetText(forgiveHint, category.hintSin);
    SetText(punishHint, category.hintVirtue);
    // The two example gauges: a meter at its sin limit and one at its virtue limit.
    if (SinCategoryThumb* gauge = forgiveThumb.Get()) DressExample(*gauge, gauge->maximumValue());
    if (SinCategoryThumb* gauge = punishThumb.Get()) DressExample(*gauge, gauge->minimumValue());
    RefreshCategories();
}

void SinCategoryHelp::DressExample(SinCategoryThumb& gauge, float value) const {
    gauge.TutorialSet(displayed_, nullptr);
    gauge.SetForValue(value);
    HideChains(gauge);
}

void SinCategoryHelp::HideChains(SinCategoryThumb& gauge) {
    if (Engine::SceneObject* chains = gauge.GetObject().Find(SinCategoryThumb::kChainsName)) chains->SetActive(false);
}

void SinCategoryHelp::RefreshCategories() {
    // Without a top bar the reference stays empty, and the next Populate tries the copy again.
    if (!cloneView) CopyTopBarRow();
    SinCategoryView* view = cloneView.Get();
    if (!view) return;
    for (const auto& thumb : view->thumbs) {
        SinCategoryThumb* gauge = thumb.Get();
        if (!gauge) continue;
        if (auto* group = gauge->GetComponent<Engine::CanvasGroup>()) {
            group->alpha = gauge->category() && gauge->category() == displayed_ ? 1.0f : kOtherCategoryAlpha;
        }
    }
}

void SinCategoryHelp::CopyTopBarRow() {
    TopPanel* top = TopPanel::Current();
    SinCategoryView* row = top ? top->sinCategories.Get() : nullptr;
    if (!row) return;
    Engine::SceneObject* copy = row->GetObject().Clone(row->GetObject().GetParent());
    if (!copy) return;
    // The copy is made beside the original and then moved here with its world placement kept, so
    // it stays over the top bar's row.
    copy->SetParent(&GetObject(), Engine::SceneObject::Placement::KeepWorld);
    cloneView = copy->GetComponent<SinCategoryView>();
    SinCategoryView* view = cloneView.Get();
    if (!view) return;
    for (std::size_t i = 0; i < view->thumbs.size(); ++i) {
        SinCategoryThumb* gauge = view->thumbs[i].Get();
        if (!gauge) continue;
        SinCategoryThumb* original = i < row->thumbs.size() ? row->thumbs[i].Get() : nullptr;
        // Cloned gauges start unbound, so each is bound again to the category of the gauge at the
        // same index in the original row.
        if (original && original->game() && original->category()) gauge->Initialize(*original->game(), *original->category());
        // With a null category this sets only the help, so taps on the copy reach this overlay.
        gauge->TutorialSet(nullptr, this);
        // RefreshCategories dims through this group and skips gauges that lack one.
        if (!gauge->GetComponent<Engine::CanvasGroup>()) gauge->GetObject().AddComponent<Engine::CanvasGroup>();
        HideChains(*gauge);
    }
}

void SinCategoryHelp::OnContinue() {
    // A second close, say by the back key after the button, must not repeat the sound or the clock
    // change.
    if (closed_) return;
    closed_ = true;
    Game* game = Game::Get();
    if (game && game->sounds) game->sounds->PlayButtonTap();
    GetObject().Destroy();
    if (!game) return;
    if (timeWasRunning_ && game->time) game->time->SetPaused(false);
    if (game->tutorials && !game->tutorials->IsPlayed(Tutorials::Step::TapOnCategory)) {
        game->tutorials->Complete(Tutorials::Step::TapOnCategory);
    }
}

void SinCategoryHelp::OnDestroy() {
    // If another help has taken the slot meanwhile, it keeps it.
    if (OpenHelp().Get() == this) OpenHelp().Reset();
    backKey_.reset();
    continueClicked_.Reset();
}

void SinCategoryHelp::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("title", title);
    fields.ReadRef("synonymLine", synonymLine);
    fields.ReadRef("punishHint", punishHint);
    fields.ReadRef("punishThumb", punishThumb);
    fields.ReadRef("forgiveHint", forgiveHint);
    fields.ReadRef("forgiveThumb", forgiveThumb);
    fields.ReadRef("continueButton", continueButton);
    fields.ReadRef("panel", panel);
}

void SinCategoryHelp::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(title);
    map.Remap(synonymLine);
    map.Remap(punishHint);
    map.Remap(punishThumb);
    map.Remap(forgiveHint);
    map.Remap(forgiveThumb);
    map.Remap(continueButton);
    map.Remap(panel);
    // Made at run time, so Read does not set it, but a clone of the help still needs it pointed at
    // its own row.
    map.Remap(cloneView);
}

}  // namespace Vaskor
