/*
 * Shows the cheats menu and turns its controls into changes of the running game. Spawn clones the
 * screen and hands it the game; Awake connects the controls to their handlers. Data flows both
 * ways: handlers write to the game's managers or the Cheats flags, while Mirror copies the current
 * state back into the controls every frame without raising their events. Forcing a mission, ending
 * the day or season, and going back close the screen, and closing_ then turns away further use of
 * those controls and the insight choice.
 */
#include "ui/CheatsScreen.h"

#include <string>

#include "core/Game.h"
#include "core/GameTime.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/BonusManager.h"
#include "rules/Missions.h"
#include "rules/Purse.h"
#include "telemetry/Cheats.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// The index of the toggle that is on in the group, -1 for none.
template <std::size_t N>
int ActiveIndex(const Engine::ToggleGroup* group, const std::array<Engine::WeakRef<Engine::Toggle>, N>& toggles) {
    const Engine::Toggle* active = group ? group->GetActiveToggle() : nullptr;
    // Needed before the search: an unset toggle reference also yields null and would match a null
    // active toggle, giving a false index.
    if (!active) return -1;
    for (std::size_t i = 0; i < N; ++i) {
        if (toggles[i].Get() == active) return static_cast<int>(i);
    }
    return -1;
}

template <std::size_t N>
void ShowOnly(std::array<Engine::WeakRef<Engine::Toggle>, N>& toggles, int index) {
    // An index of -1 matches no toggle and turns them all off. Setting them without notification
    // matters because this runs every frame: with events, each refresh would look like a choice by
    // the player.
    for (std::size_t i = 0; i < N; ++i) {
        if (Engine::Toggle* toggle = toggles[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == index);
    }
}

}  // namespace

// Leaves out game, subscriptions_ and closing_, which belong to one open screen. The handlers
// capture the screen that subscribed them, so a copy has to make its own in Awake.
CheatsScreen::CheatsScreen(const CheatsScreen& other)
    : Component(other),
      godModeToggle(other.godModeToggle),
      goldValue(other.goldValue),
      parishState(other.parishState),
      parishStates(other.parishStates),
      insightState(other.insightState),
      insightStates(other.insightStates),
      goldButtons(other.goldButtons),
      endDayBtn(other.endDayBtn),
      endSeasonBtn(other.endSeasonBtn),
      backBtn(other.backBtn) {}

CheatsScreen::~CheatsScreen() = default;

std::unique_ptr<Engine::Component> CheatsScreen::Clone() const { return std::make_unique<CheatsScreen>(*this); }

CheatsScreen* CheatsScreen::Spawn(Game& game) {
    // With the cheat menu switched off this is a normal outcome, so it returns nullptr without a
    // warning. Callers must expect nullptr.
    if (!Cheats::cheatMenu) return nullptr;
    if (!game.rt || !game.uiTemplates) {
        Engine::Log::Warning("[CheatsScreen] No root canvas or templates to open the cheats screen on.");
        return nullptr;
    }
    auto* screen = ScreenSpawn::Spawn<CheatsScreen>(game.uiTemplates->CheatsTemplate, game.rt);
    if (screen) screen->Initialize(game);
    return screen;
}

void CheatsScreen::Initialize(Game& owner) {
    // Has to be set before Mirror, which uses game without checking it.
    game = &owner;
    Mirror();
}

void CheatsScreen::Awake() {
    if (Engine::Toggle* toggle = godModeToggle.Get()) {
        subscriptions_.push_back(toggle->onValueChanged.Subscribe([this](bool on) { OnGodModeToggle(on); }));
    }
    // A choice turns one toggle on (and the group turns the old one off):
    // only the one turned on answers.
    for (auto& ref : parishStates) {
        if (Engine::Toggle* toggle = ref.Get()) {
            subscriptions_.push_back(toggle->onValueChanged.Subscribe([this](bool on) {
                if (on) OnParishStateChange();
            }));
        }
    }
    for (auto& ref : insightStates) {
        if (Engine::Toggle* toggle = ref.Get()) {
            subscriptions_.push_back(toggle->onValueChanged.Subscribe([this](bool on) {
                if (on) OnInsightStateChange();
            }));
        }
    }
    for (std::size_t i = 0; i < goldButtons.size(); ++i) {
        if (Engine::Button* button = goldButtons[i].Get()) {
            // The button and its amount are paired by index, so goldButtons and kGoldDeltas must
            // keep the same order. The handler captures the amount by value, as i is gone by the
            // time of a click.
            const int delta = kGoldDeltas[i];
            subscriptions_.push_back(button->onClick.Subscribe([this, delta] { OnDeltaGold(delta); }));
        }
    }
    const std::pair<Engine::WeakRef<Engine::Button>*, void (CheatsScreen::*)()> bindings[] = {
        {&endDayBtn, &CheatsScreen::OnEndDay},
        {&endSeasonBtn, &CheatsScreen::OnEndSeason},
        {&backBtn, &CheatsScreen::OnBackButton},
    };
    for (const auto& [button, handler] : bindings) {
        if (Engine::Button* target = button->Get()) {
            // The handler pointer is copied into the lambda, because the bindings array ends with
            // Awake while the subscription lives on.
            subscriptions_.push_back(target->onClick.Subscribe([this, handler = handler] { (this->*handler)(); }));
        }
    }
}

void CheatsScreen::Update() {
    // The check covers frames before Initialize. Refreshing every frame also picks up changes made
    // outside this screen.
    if (game) Mirror();
}

void CheatsScreen::Mirror() {
    if (Engine::Toggle* toggle = godModeToggle.Get()) toggle->SetIsOnWithoutNotify(Cheats::ignoreOutcomeDeltas);
    // A missing manager still gives a defined display: "-" for the gold, and no toggle on for
    // missions or insight.
    if (Engine::Text* text = goldValue.Get()) text->text = game->purse ? std::to_string(game->purse->goldCoins) : "-";
    ShowOnly(parishStates, game->missions ? game->missions->activeQuestIdx() : -1);
    ShowOnly(insightStates, game->bonuses ? static_cast<int>(game->bonuses->insight()) : -1);
}

void CheatsScreen::OnGodModeToggle(bool on) { Cheats::ignoreOutcomeDeltas = on; }

void CheatsScreen::OnDeltaGold(int delta) {
    if (game && game->purse) game->purse->AddTransaction("Cheater", delta, "Cheats", true);
}

void CheatsScreen::OnParishStateChange() {
    if (closing_ || !game || !game->missions) return;
    const int index = ActiveIndex(parishState.Get(), parishStates);
    // Choosing the mission that is already active is ignored, so it is neither forced again nor
    // closes the screen. With mission 1 active, turning on toggle 2 forces mission 2 and closes.
    if (index < 0 || index == game->missions->activeQuestIdx()) return;
    Engine::Log::Warning("[Cheats] Making " + std::to_string(index) + " active mission.");
    game->missions->ForceActiveMission(index);
    Close();
}

void CheatsScreen::OnInsightStateChange() {
    if (closing_ || !game || !game->bonuses) return;
    const int index = ActiveIndex(insightState.Get(), insightStates);
    // The toggle's index is cast straight to the level, and Mirror casts the level back to an
    // index, so the order of insightStates must follow the values of BonusManager::Insight. The
    // screen stays open after this choice.
    if (index >= 0) game->bonuses->SetInsightLevel(static_cast<BonusManager::Insight>(index));
}

void CheatsScreen::OnEndDay() {
    if (closing_) return;
    // Closing first means closing_ is already set while the day is being ended, so nothing that
    // raises a control's event in the meantime can start a second action.
    Close();
    if (game && game->time) game->time->JumpToEndOfWork();
}

void CheatsScreen::OnEndSeason() {
    if (closing_) return;
    Close();
    if (game) Cheats::EndSeason(*game);
}

void CheatsScreen::OnBackButton() {
    if (!closing_) Close();
}

void CheatsScreen::Close() {
    // Set along with the destruction, so that handlers called after this point return early.
    closing_ = true;
    GetObject().Destroy();
}

void CheatsScreen::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("godModeToggle", godModeToggle);
    fields.ReadRef("goldValue", goldValue);
    fields.ReadRef("parishState", parishState);
    Engine::TemplateFields missions = fields.Nested("parishStates");
    // The position of a key in kMissionKeys decides which mission index its toggle stands for,
    // since that index goes to ForceActiveMission. Reordering the keys would make toggles select
    // other missions. The insight and gold keys below depend on their order in the same way.
    for (std::size_t i = 0; i < parishStates.size(); ++i) missions.ReadRef(kMissionKeys[i], parishStates[i]);
    fields.ReadRef("insightState", insightState);
    Engine::TemplateFields levels = fields.Nested("insightStates");
    for (std::size_t i = 0; i < insightStates.size(); ++i) levels.ReadRef(kInsightKeys[i], insightStates[i]);
    Engine::TemplateFields gold = fields.Nested("goldButtons");
    for (std::size_t i = 0; i < goldButtons.size(); ++i) gold.ReadRef(kGoldKeys[i], goldButtons[i]);
    fields.ReadRef("endDayBtn", endDayBtn);
    fields.ReadRef("endSeasonBtn", endSeasonBtn);
    fields.ReadRef("backBtn", backBtn);
}

void CheatsScreen::RemapReferences(const Engine::CloneMap& map) {
    // The copied references still point into the source objects. A new template reference has to
    // be added in the copy constructor, in Read and here, or the clone would miss it or act on the
    // source's control.
    map.Remap(godModeToggle);
    map.Remap(goldValue);
    map.Remap(parishState);
    for (auto& ref : parishStates) map.Remap(ref);
    map.Remap(insightState);
    for (auto& ref : insightStates) map.Remap(ref);
    for (auto& ref : goldButtons) map.Remap(ref);
    map.Remap(endDayBtn);
    map.Remap(endSeasonBtn);
    map.Remap(backBtn);
}

}  // namespace Vaskor
