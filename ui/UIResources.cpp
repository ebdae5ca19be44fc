/*
 * Loads the UI templates one after another in coroutines that give up a frame between steps, so
 * the work is spread over many frames. Load walks tables of member pointers and awaits the skin
 * routine in the middle. The coroutines hold a weak reference to alive_, which expires with the
 * registry, and test it after waiting, before they touch an entry again.
 */
#include "ui/UIResources.h"

#include "engine/scene/Scene.h"

namespace Vaskor {

namespace {

using Entry = UITemplate UIResources::*;

// The entries after the achievements view, one step each, in loading order.
constexpr Entry kScreenSteps[] = {
    &UIResources::BurnOnStakePopupTemplate,
    &UIResources::CategoryCapViewTemplate,
    &UIResources::ConfessionChallengeViewTemplate,
    &UIResources::CreditsTemplate,
    &UIResources::DayEndPopupTemplate,
    &UIResources::DayEndTemplate,
    &UIResources::EndGameTemplate,
    &UIResources::EndSeasonTemplate,
    &UIResources::FamilyViewTemplate,
    &UIResources::HardResetConfirmationTemplate,
    &UIResources::ImprovementPopupTemplate,
    &UIResources::InfoPopupTemplate,
    &UIResources::LedgerTemplate,
    &UIResources::LetterTemplate,
    &UIResources::MainMenuTemplate,
    &UIResources::MissionViewTemplate,
    &UIResources::NightPassingTransitionTemplate,
    &UIResources::ParishViewTemplate,
    &UIResources::PauseScreenTemplate,
    &UIResources::SinCategoryHelpTemplate,
    &UIResources::SocialPopupTemplate,
    &UIResources::TavernViewTemplate,
    &UIResources::TombstoneViewTemplate,
    &UIResources::TopPanelTemplate,
    &UIResources::VayaConDios,
};

// Pairs an entry with the last part of its path, because the first part depends on the screen's
// shape.
struct SkinStep {
    Entry entry;
    const char* name;  // after the layout folder
};

constexpr SkinStep kSkinSteps[] = {
    {&UIResources::ConfessionaryTemplate, "Confessionary"},
    {&UIResources::HouseSkinTemplate, "HouseSkin"},
    {&UIResources::ChurchSkinTemplate, "ChurchSkin"},
    {&UIResources::AbbeySkinTemplate, "AbbeySkin"},
    {&UIResources::CathedralSkinTemplate, "CathedralSkin"},
};

// The entries after the confessionary, one step each; the two debug views share the last.
constexpr Entry kLateSteps[] = {
    &UIResources::CanvasParticlesTemplate,
    &UIResources::AnimatedCoinTemplate,
    &UIResources::TutorialTemplate,
};

}  // namespace

// The registry keeps the only lasting strong reference to alive_; the routine receives a weak one,
// so running it does not prolong the registry's life.
Engine::Routine UIResources::Load() { return LoadSteps(alive_, this); }

Engine::Routine UIResources::LoadConfessionarySkins() { return LoadSkinSteps(alive_, this); }

std::string UIResources::LayoutFolder() {
    const Engine::Scene* scene = Engine::Scene::Current();
    // The comparison is strict, so a square screen such as 1000 x 1000 gets the landscape folder.
    const bool portrait = !scene || scene->GetScreenSize().y > scene->GetScreenSize().x;
    return portrait ? kPortraitFolder : kLandscapeFolder;
}

// Being static, it takes the weak pointer by value into the coroutine's own frame, where it can
// still be tested after the registry is gone.
Engine::Routine UIResources::LoadSteps(std::weak_ptr<const int> alive, UIResources* resources) {
    resources->AchievementViewTemplate.Load();
    co_await Engine::NextFrame();
    for (const Entry entry : kScreenSteps) {
        if (alive.expired()) co_return;
        (resources->*entry).Load();
        co_await Engine::NextFrame();
    }
    if (alive.expired()) co_return;
    co_await resources->LoadConfessionarySkins();
    // The skin routine may have ended early because the registry was destroyed, so the check comes
    // before the first late entry too.
    for (const Entry entry : kLateSteps) {
        if (alive.expired()) co_return;
        (resources->*entry).Load();
        co_await Engine::NextFrame();
    }
    if (alive.expired()) co_return;
    resources->CheatsTemplate.Load();
    resources->SituationWatcherTemplate.Load();
    co_await Engine::NextFrame();
}

Engine::Routine UIResources::LoadSkinSteps(std::weak_ptr<const int> alive, UIResources* resources) {
    // Read once for all five templates, so resizing the window halfway cannot mix the two layouts.
    const std::string folder = LayoutFolder();
    for (const SkinStep& step : kSkinSteps) {
        if (alive.expired()) co_return;
        UITemplate& entry = resources->*step.entry;
        // These entries start without a path, so it must be set before Load; in portrait the
        // second becomes "UI/Confessionary/Portrait/HouseSkin".
        entry.path = folder + step.name;
        entry.Load();
        co_await Engine::NextFrame();
    }
}

}  // namespace Vaskor
