/*
 * Runs the title screen: a strip of pages with the past priests, the buttons and the fade into a
 * new game. Spawn clones the screen and calls Populate, which stores the game and builds the
 * strip; before that, the handlers that need the game return at once. OnNewGame sets starting_,
 * and from then on the buttons and the back key do nothing while StartNewGame fades the screen,
 * destroys it and unpauses the time. Changes to the sound setting are saved straight away.
 */
#include "ui/MainMenu.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/SaveManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "rules/AchievementNotificationCounter.h"
#include "ui/AchievementView.h"
#include "ui/CreditsView.h"
#include "ui/DeathPage.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/LandscapePlacement.h"
#include "ui/ScreenSpawn.h"
#include "ui/SocialPopup.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {
// Copies what the template describes and leaves out what belongs to one running screen: the game
// pointers, the click subscriptions, the back key and the starting_ mark. A clone gains the first
// three in its own Populate and Awake.
MainMenu::MainMenu(const MainMenu& other)
    : Component(other),
      PageOdd(other.PageOdd),
      PageEven(other.PageEven),
      group(other.group),
      scroller(other.scroller),
      pageParent(other.pageParent),
      contentLayout(other.contentLayout),
      soundSprite(other.soundSprite),
      soundEnabled(other.soundEnabled),
      soundMuted(other.soundMuted),
      notifications(other.notifications),
      newGameBtn(other.newGameBtn),
      achievementsBtn(other.achievementsBtn),
      soundBtn(other.soundBtn),
      creditsBtn(other.creditsBtn),
      socialBtn(other.socialBtn),
      exitBtn(other.exitBtn) {}

MainMenu::~MainMenu() = default;

MainMenu* MainMenu::Spawn(Game& game, Engine::SceneObject& parent) {
    if (!game.uiTemplates) {
        Engine::Log::Warning("[MainMenu] No game templates to open the title screen with.");
        return nullptr;
    }
    auto* menu = ScreenSpawn::Spawn<MainMenu>(game.uiTemplates->MainMenuTemplate, &parent);
    if (!menu) return nullptr;
    menu->Populate(game);
    return menu;
}

void MainMenu::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    const std::pair<Engine::WeakRef<Engine::Button>*, void (MainMenu::*)()> bindings[] = {
        {&newGameBtn, &MainMenu::OnNewGame},       {&achievementsBtn, &MainMenu::OnAchievementsPressed},
        {&soundBtn, &MainMenu::OnSoundToggle},     {&creditsBtn, &MainMenu::OnCreditsPressed},
        {&socialBtn, &MainMenu::OnSocialPressed},  {&exitBtn, &MainMenu::OnExitGame},
    };
    for (const auto& [button, handler] : bindings) {
        if (Engine::Button* target = button->Get()) {
            // The handler is captured with an initialiser because a structured binding cannot be
            // captured by its plain name before C++20. The subscriptions are kept in clicks_, on
            // the same screen that their handlers call.
            clicks_.push_back(target->onClick.Subscribe([this, handler = handler] { (this->*handler)(); }));
        }
    }
    if (Engine::Platform::IsMobile()) {
        if (Engine::SceneObject* exit = GetObject().Find(kExitButtonPath)) exit->SetActive(false);
    }
}

void MainMenu::OnDestroy() { backKey_.reset(); }

void MainMenu::Populate(Game& root) {
    game = &root;
    history = root.time ? &root.time->history : nullptr;
    endings = root.endings.get();
    // Stands in for a missing history and also serves as the content of the blank pages. The
    // reference below may bind to it, so it has to live as long as entries is used.
    const std::vector<GameHistory::Entry> none;
    const std::vector<GameHistory::Entry>& entries = history ? history->entries : none;
    const int blank = LandscapePlacement::IsLandscape() ? 3 : 1;

    if (Engine::RectTransform* content = pageParent.Get()) {
        Engine::SceneObject& parent = content->GetObject();
        for (std::size_t i = parent.GetChildCount(); i > 0; --i) parent.GetChild(i - 1)->Destroy();
    }
    int position = 0;
    // Blank pages stand at both ends, so a history without entries still gives a strip of two
    // pages in portrait and six in landscape.
    for (int i = 0; i < blank; ++i) AddPage(position++, none);
    for (std::size_t first = 0; first < entries.size(); first += kStonesPerPage) {
        const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(first);
        // The last page takes what is left: with kStonesPerPage + 1 entries the first page is full
        // and the second holds one.
        const auto end = entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), first + kStonesPerPage));
        AddPage(position++, std::vector<GameHistory::Entry>(begin, end));
    }
    for (int i = 0; i < blank; ++i) AddPage(position++, none);

    ShowSoundState();
    if (Engine::HorizontalLayoutGroup* layout = contentLayout.Get()) {
        // The negative padding takes one kBlankPageWidth per blank page off each end, which leaves
        // the blanks outside the range that is scrolled.
        layout->padding.left = -kBlankPageWidth * static_cast<float>(blank);
        layout->padding.right = -kBlankPageWidth * static_cast<float>(blank);
    }
    // The strip's content is as wide as its pages laid side by side, so the
    // scroll range covers the priests' pages.
    if (Engine::RectTransform* content = pageParent.Get()) {
        // Example: two pages of priests in portrait make a strip of four, so the width is four
        // page widths plus three spacings minus two kBlankPageWidth. The padding is already
        // negative and is therefore added; a sum below 0 is raised to 0.
        float width = 0;
        const std::vector<DeathPage*> strip = pages();
        for (const DeathPage* page : strip) width += page->GetTransform().GetSize().x;
        if (Engine::HorizontalLayoutGroup* layout = contentLayout.Get()) {
            width += layout->padding.left + layout->padding.right;
            if (strip.size() > 1) width += layout->spacing * static_cast<float>(strip.size() - 1);
        }
        content->SetSizeDelta({std::max(0.0f, width), content->GetSizeDelta().y});
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    // An x of 1 is the right end, where the last entries stand. It is set after the rebuild
    // because a normalized position depends on the content's size.
    if (Engine::ScrollRect* strip = scroller.Get()) strip->SetNormalizedPosition({1, strip->GetNormalizedPosition().y});
    if (root.sounds) root.sounds->PlayEnvironment(GameEnvironment::MainMenu);
    OnRefreshNotifications();
}

void MainMenu::AddPage(int position, const std::vector<GameHistory::Entry>& entries) {
    Engine::RectTransform* content = pageParent.Get();
    if (!content) return;
    // Positions count from 0 and include the blanks, so position 0 is the first, odd page. The
    // first page of priests is at 1 in portrait and at 3 in landscape, and takes PageEven either
    // way.
    const std::string& path = position % 2 == 0 ? PageOdd : PageEven;
    Engine::SceneObject* object = Engine::Template::Instantiate(path, &content->GetObject());
    if (!object) return;
    DeathPage* page = object->GetComponent<DeathPage>();
    if (!page) {
        Engine::Log::Warning("[MainMenu] The page template \"" + path + "\" has no DeathPage.");
        object->Destroy();
        return;
    }
    page->SetEntries(entries, endings);
}

std::vector<DeathPage*> MainMenu::pages() const {
    std::vector<DeathPage*> strip;
    const Engine::RectTransform* content = pageParent.Get();
    if (!content) return strip;
    const Engine::SceneObject& parent = content->GetObject();
    for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
        const Engine::SceneObject* child = parent.GetChild(i);
        // Pages that Populate has destroyed may still be among the children; counting them would
        // make the strip too wide.
        if (child->IsDestroyed()) continue;
        if (DeathPage* page = child->GetComponent<DeathPage>()) strip.push_back(page);
    }
    return strip;
}

void MainMenu::OnNewGame() {
    if (starting_ || !game || !game->time) return;
    starting_ = true;
    // From now on the screen takes no taps: the new priest has begun.
    if (Engine::CanvasGroup* fade = group.Get()) fade->interactable = false;
    PlayTap();
    if (game->sounds) game->sounds->PlayEnvironment(GameEnvironment::None);
    game->time->OnNewGame();
    game->time->Raise(GameTime::Event::OnSeasonWillStart);
    routines_.Start(StartNewGame());
}

Engine::Routine MainMenu::StartNewGame() {
    float t = 0;
    // The first frame shows alpha 1. The loop ends once t reaches kFadeSeconds, so the alpha
    // written stays above 0.
    while (t < kFadeSeconds) {
        if (Engine::CanvasGroup* fade = group.Get()) fade->alpha = 1 - t / kFadeSeconds;
        t += Engine::App::DeltaTime();
        co_await Engine::NextFrame();
    }
    GetObject().Destroy();
    if (game && game->time) game->time->SetPaused(false);
}

void MainMenu::OnAchievementsPressed() {
    if (starting_ || !game || !game->rt) return;
    PlayTap();
    // A seen mark is saved at once: the title screen is the one place it
    // would otherwise wait for the next priest's save.
    AchievementView::Spawn(*game, *game->rt, [menu = Engine::WeakRef<MainMenu>(this), root = game] {
        // The title screen may be gone when the view calls back, hence the weak reference; the
        // save does not depend on it.
        if (MainMenu* title = menu.Get()) title->OnRefreshNotifications();
        SaveManager::Save(*root);
    });
}

void MainMenu::OnRefreshNotifications() {
    if (Engine::SceneObject* badge = notifications.Get()) badge->SetActive(game && AchievementNotificationCounter::HasUnseenAchievements(*game));
}

void MainMenu::OnSoundToggle() {
    if (starting_ || !game) return;
    // The mute is flipped before the tap, so the tap is asked for under the new setting.
    if (game->sounds) game->sounds->SetMuted(!game->sounds->muted);
    PlayTap();
    ShowSoundState();
    SaveManager::Save(*game);
}

void MainMenu::OnCreditsPressed() {
    if (starting_ || !game) return;
    PlayTap();
    CreditsView::Spawn(*game);
}

void MainMenu::OnSocialPressed() {
    if (starting_ || !game || !game->rt) return;
    PlayTap();
    SocialPopup::Spawn(*game->rt);
}

void MainMenu::OnExitGame() {
    if (starting_) return;
    PlayTap();
    ExitConfirmationPopup::Spawn(GetObject());
}

void MainMenu::AndroidBackKey() {
    // The back key does not pass through the canvas group, so switching off interactable does not
    // hold it back; starting_ does.
    if (starting_ || !game || !game->rt) return;
    ExitConfirmationPopup::Spawn(*game->rt);
}

void MainMenu::ShowSoundState() {
    const bool muted = game && game->sounds && game->sounds->muted;
    if (Engine::Image* picture = soundSprite.Get()) picture->sprite = muted ? soundMuted : soundEnabled;
}

void MainMenu::PlayTap() const {
    if (game && game->sounds) game->sounds->PlayButtonTap();
}

void MainMenu::Read(Engine::TemplateFields& fields) {
    fields.Read("PageOdd", PageOdd);
    fields.Read("PageEven", PageEven);
    fields.ReadRef("group", group);
    fields.ReadRef("scroller", scroller);
    fields.ReadRef("pageParent", pageParent);
    fields.ReadRef("contentLayout", contentLayout);
    fields.ReadRef("soundSprite", soundSprite);
    fields.Read("soundEnabled", soundEnabled);
    fields.Read("soundMuted", soundMuted);
    fields.ReadRef("notifications", notifications);
    fields.ReadRef("newGameBtn", newGameBtn);
    fields.ReadRef("achievementsBtn", achievementsBtn);
    fields.ReadRef("soundBtn", soundBtn);
    fields.ReadRef("creditsBtn", creditsBtn);
    fields.ReadRef("socialBtn", socialBtn);
    fields.ReadRef("exitBtn", exitBtn);
}

// What Read takes with ReadRef is remapped here. The page paths and the two sound sprites are
// plain values, and the copy constructor has already carried them over.
void MainMenu::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(group);
    map.Remap(scroller);
    map.Remap(pageParent);
    map.Remap(contentLayout);
    map.Remap(soundSprite);
    map.Remap(notifications);
    map.Remap(newGameBtn);
    map.Remap(achievementsBtn);
    map.Remap(soundBtn);
    map.Remap(creditsBtn);
    map.Remap(socialBtn);
    map.Remap(exitBtn);
}

}  // namespace Vaskor
