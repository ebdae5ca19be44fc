#pragma once
// The registry of the game's UI templates: one entry per screen kind, each
// with its resource path, filled once at start-up by the Load routine, one
// template per frame, and kept for the whole run. The game root creates it
// and waits for Load before it builds the top bar, the confessionary, the
// particle layer and the coins.
//
// An entry whose template does not exist stays empty, with the loader's
// warning naming its path, and loading goes on; spawning from an empty entry
// gives no screen (ScreenSpawn).
//
// The confessionary and its four skins (House 0, Church 1, Abbey 2,
// Cathedral 3, the values of SkinID) come from "UI/Confessionary/Portrait/"
// when the screen is taller than wide and from "UI/Confessionary/Landscape/"
// otherwise, decided once, when they load.
//
// Load and LoadConfessionarySkins end early, at their next step, when the
// registry is destroyed while they run.

#include <memory>
#include <string>

#include "engine/Routine.h"
#include "ui/UITemplate.h"

namespace Vaskor {

class UIResources {
public:
    static constexpr const char* kPortraitFolder = "UI/Confessionary/Portrait/";
    static constexpr const char* kLandscapeFolder = "UI/Confessionary/Landscape/";

    UIResources() = default;
    UIResources(const UIResources&) = delete;
    UIResources& operator=(const UIResources&) = delete;

    UITemplate AchievementViewTemplate{"UI/Achievements/AchievementsView"};
    UITemplate BurnOnStakePopupTemplate{"UI/Popups/BurnOnStakePopup"};
    UITemplate CategoryCapViewTemplate{"UI/Confessionary/CategoryCapView"};
    UITemplate ConfessionChallengeViewTemplate{"UI/Confessionary/ConfessionChallengeView"};
    UITemplate CreditsTemplate{"UI/CreditsView"};
    UITemplate DayEndPopupTemplate{"UI/Popups/DayEndingPopup"};
    UITemplate DayEndTemplate{"UI/DayEnd/DayEndView"};
    UITemplate EndGameTemplate{"UI/EndGameScreen"};
    UITemplate EndSeasonTemplate{"UI/SeasonEnd/EndSeasonScreen"};
    UITemplate FamilyViewTemplate{"UI/DayEnd/FamilyView"};
    UITemplate HardResetConfirmationTemplate{"UI/Popups/HardResetConfirmationPopup"};
    UITemplate ImprovementPopupTemplate{"UI/Popups/Improvement"};
    UITemplate InfoPopupTemplate{"UI/Popups/InfoPopup"};
    UITemplate LedgerTemplate{"UI/DayEnd/Ledger"};
    UITemplate LetterTemplate{"UI/Popups/Letter"};
    UITemplate MainMenuTemplate{"UI/MainMenu/MainMenu"};
    UITemplate MissionViewTemplate{"UI/MissionView"};
    UITemplate NightPassingTransitionTemplate{"UI/DayEnd/NightPassingTransition"};
    UITemplate ParishViewTemplate{"UI/Progress/ParishView"};
    UITemplate PauseScreenTemplate{"UI/PauseScreen"};
    UITemplate SinCategoryHelpTemplate{"UI/Tutorials/SinCategoryHelp"};
    UITemplate SocialPopupTemplate{"UI/Popups/SocialPopup"};
    UITemplate TavernViewTemplate{"UI/Tavern/TavernView"};
    UITemplate TombstoneViewTemplate{"UI/MainMenu/TombstoneView"};
    UITemplate TopPanelTemplate{"UI/TopPanel/TopPanel"};
    UITemplate VayaConDios{"UI/Popups/ExitConfirmationPopup"};  // the quit confirmation
    // Their paths are set when they load: the layout folder + "Confessionary", "HouseSkin", ...
    UITemplate ConfessionaryTemplate;
    UITemplate HouseSkinTemplate;
    UITemplate ChurchSkinTemplate;
    UITemplate AbbeySkinTemplate;
    UITemplate CathedralSkinTemplate;
    UITemplate CanvasParticlesTemplate{"Effects/CanvasParticles/CanvasParticles"};
    UITemplate AnimatedCoinTemplate{"UI/Coin"};
    UITemplate TutorialTemplate{"UI/TutorialPointer"};
    UITemplate CheatsTemplate{"UI/Debug/CheatsScreen"};
    UITemplate SituationWatcherTemplate{"UI/Debug/SituationWatcherView"};

    // Fills every entry, one step per frame (30 steps, and the 5 of
    // LoadConfessionarySkins): the achievements view; the 25 entries from
    // the burn-on-stake popup to the quit confirmation in the order above;
    // the confessionary templates; the particle layer; the coin; the
    // tutorial pointer; the two debug views together. Each step loads
    // synchronously, then waits one frame.
    Engine::Routine Load();
    // The confessionary, then the House, Church, Abbey and Cathedral skins,
    // each followed by a wait of one frame.
    Engine::Routine LoadConfessionarySkins();

private:
    // The layout folder for the current scene's screen (portrait without a scene).
    static std::string LayoutFolder();
    static Engine::Routine LoadSteps(std::weak_ptr<const int> alive, UIResources* resources);
    static Engine::Routine LoadSkinSteps(std::weak_ptr<const int> alive, UIResources* resources);

    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Vaskor
