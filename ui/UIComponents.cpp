/*
 * Ties each component name used in template data to the C++ class that is created for it. Register
 * is one flat run of calls into the engine's ComponentRegistry, and no call uses the result of
 * another. The table has to be filled before UIResources::Load starts, since the templates loaded
 * there refer to components by these names. A new component needs both its header included above
 * and a line in Register.
 */
#include "ui/UIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/AnimationSound.h"
#include "foundation/PageScroller.h"
#include "foundation/UIWidthScaler.h"
#include "ui/AchievementItemView.h"
#include "ui/AchievementView.h"
#include "ui/AchievementsPage.h"
#include "ui/AnimatedCoin.h"
#include "ui/CanvasParticles.h"
#include "ui/CategoryCapView.h"
#include "ui/CheatsScreen.h"
#include "ui/Clock.h"
#include "ui/Confessionary.h"
#include "ui/ConfessionarySkin.h"
#include "ui/ConfessionCard.h"
#include "ui/ConfessionChallengeView.h"
#include "ui/ConfessionCardView.h"
#include "ui/ConfessionDragZone.h"
#include "ui/DayEndView.h"
#include "ui/EndGameScreen.h"
#include "ui/FamilyView.h"
#include "ui/FamilyViewEntry.h"
#include "ui/ImprovementPopup.h"
#include "ui/InfoPopup.h"
#include "ui/Letter.h"
#include "ui/Ledger.h"
#include "ui/LoadingScreen.h"
#include "ui/NightPassingTransition.h"
#include "ui/WorkEndingPopup.h"
#include "ui/harness/Test.h"
#include "ui/harness/TestCardView.h"
#include "ui/harness/TestChoice.h"
#include "ui/harness/TestView.h"
#include "ui/ParticleSystem.h"
#include "ui/PersonSilhouette.h"
#include "ui/PersonView.h"
#include "ui/PriestAnswersView.h"
#include "ui/PurseView.h"
#include "ui/SinCategoryHelp.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/SinCategoryViewChanger.h"
#include "ui/Sounds.h"
#include "ui/TopPanel.h"
#include "ui/TutorialPointers.h"
#include "ui/CreditsView.h"
#include "ui/DeathPage.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/HardResetConfirmationPopup.h"
#include "ui/LandscapePlacement.h"
#include "ui/MainMenu.h"
#include "ui/MissionThumb.h"
#include "ui/MissionView.h"
#include "ui/ParishView.h"
#include "ui/PauseScreen.h"
#include "ui/NextSeasonScreen.h"
#include "ui/Histogram.h"
#include "ui/HistogramPeriodView.h"
#include "ui/HistogramSeasonView.h"
#include "ui/NewSeasonScreen.h"
#include "ui/ParishGrowthScreen.h"
#include "ui/SeasonEndScreen.h"
#include "ui/StatsScreen.h"
#include "ui/SocialPopup.h"
#include "ui/TombStone.h"
#include "ui/TombstoneView.h"
#include "ui/TavernView.h"
#include "ui/TavernWhisperView.h"

namespace Vaskor {

// The string is the contract with the template data, while the type argument is checked by the
// compiler. Renaming a class therefore breaks no template as long as its string stays, but
// changing a string means changing the templates that use it. A misspelt string still compiles.
void UIComponents::Register() {
    using Engine::ComponentRegistry;
    // The four Imbrel types are registered without their namespace, so they share one set of names
    // with the Vaskor types below; a class of the same name in either namespace would need a
    // different string.
    ComponentRegistry::Register<Imbrel::PageScrollerContent>("PageScrollerContent");
    ComponentRegistry::Register<Imbrel::PageScrollerPanel>("PageScrollerPanel");
    ComponentRegistry::Register<Imbrel::UIWidthScaler>("UIWidthScaler");
    ComponentRegistry::Register<Imbrel::AnimationSound>("AnimationSound");
    ComponentRegistry::Register<LoadingScreen>("LoadingScreen");
    ComponentRegistry::Register<DayEndView>("DayEndView");
    ComponentRegistry::Register<NightPassingTransition>("NightPassingTransition");
    ComponentRegistry::Register<FamilyView>("FamilyView");
    ComponentRegistry::Register<FamilyViewEntry>("FamilyViewEntry");
    ComponentRegistry::Register<Ledger>("Ledger");
    ComponentRegistry::Register<EndGameScreen>("EndGameScreen");
    ComponentRegistry::Register<InfoPopup>("InfoPopup");
    // No header above is named after this popup or the next; their declarations arrive through
    // other includes, so an include that looks unused may still be needed here.
    ComponentRegistry::Register<DayEndingPopup>("DayEndingPopup");
    ComponentRegistry::Register<BurnOnStakePopup>("BurnOnStakePopup");
    ComponentRegistry::Register<ImprovementPopup>("ImprovementPopup");
    ComponentRegistry::Register<Letter>("Letter");
    ComponentRegistry::Register<ConfessionCard>("ConfessionCard");
    ComponentRegistry::Register<ConfessionCardView>("ConfessionCardView");
    ComponentRegistry::Register<ConfessionDragZone>("ConfessionDragZone");
    ComponentRegistry::Register<PriestAnswersView>("PriestAnswersView");
    ComponentRegistry::Register<CanvasParticles>("CanvasParticles");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Confessionary>("Confessionary");
    ComponentRegistry::Register<ConfessionarySkin>("ConfessionarySkin");
    ComponentRegistry::Register<PersonView>("PersonView");
    ComponentRegistry::Register<PersonSilhouette>("PersonSilhouette");
    ComponentRegistry::Register<Sounds>("Sounds");
    // TopPanel::Spawn asks for this type from TopPanelTemplate. The bar's "clock" and
    // "sinCategories" references lead to Clock and SinCategoryView, so those two names have to be
    // registered as well for a complete bar.
    ComponentRegistry::Register<TopPanel>("TopPanel");
    // The component name and the resource path are separate: this component is spawned from the
    // template at "UI/TutorialPointer", without the final s.
    ComponentRegistry::Register<TutorialPointers>("TutorialPointers");
    ComponentRegistry::Register<Clock>("Clock");
    ComponentRegistry::Register<PurseView>("PurseView");
    ComponentRegistry::Register<AnimatedCoin>("AnimatedCoin");
    ComponentRegistry::Register<SinCategoryView>("SinCategoryView");
    ComponentRegistry::Register<SinCategoryThumb>("SinCategoryThumb");
    ComponentRegistry::Register<SinCategoryViewChanger>("SinCategoryViewChanger");
    ComponentRegistry::Register<SinCategoryHelp>("SinCategoryHelp");
    ComponentRegistry::Register<CategoryCapView>("CategoryCapView");
    ComponentRegistry::Register<ConfessionChallengeView>("ConfessionChallengeView");
    ComponentRegistry::Register<LandscapePlacement>("LandscapePlacement");
    ComponentRegistry::Register<MainMenu>("MainMenu");
    ComponentRegistry::Register<DeathPage>("DeathPage");
    // This name and the next differ in the case of the inner s as well as in the ending. Each
    // string repeats the spelling of its class: TombStone is the stone itself, and TombstoneView
    // is the close-up that holds a copy of one.
    ComponentRegistry::Register<TombStone>("TombStone");
    ComponentRegistry::Register<TombstoneView>("TombstoneView");
    ComponentRegistry::Register<TavernView>("TavernView");
    ComponentRegistry::Register<TavernWhisperView>("TavernWhisperView");
    ComponentRegistry::Register<CreditsView>("CreditsView");
    ComponentRegistry::Register<SocialPopup>("SocialPopup");
    // Has no header of its own name above either, so its declaration also comes in through another
    // include.
    ComponentRegistry::Register<SocialLinkButton>("SocialLinkButton");
    ComponentRegistry::Register<PauseScreen>("PauseScreen");
    // The matching template is kept in the UIResources entry VayaConDios, so a search for this
    // name finds the path there but not the member.
    ComponentRegistry::Register<ExitConfirmationPopup>("ExitConfirmationPopup");
    ComponentRegistry::Register<HardResetConfirmationPopup>("HardResetConfirmationPopup");
    ComponentRegistry::Register<CheatsScreen>("CheatsScreen");
    // AchievementViewTemplate is the first entry that UIResources::Load loads, which makes it the
    // first to suffer if Register runs too late.
    ComponentRegistry::Register<AchievementView>("AchievementView");
    ComponentRegistry::Register<AchievementsPage>("AchievementsPage");
    ComponentRegistry::Register<AchievementItemView>("AchievementItemView");
    // The string follows the class, not the resource: the path in UIResources ends in
    // "EndSeasonScreen", with the words the other way round.
    ComponentRegistry::Register<SeasonEndScreen>("SeasonEndScreen");
    ComponentRegistry::Register<StatsScreen>("StatsScreen");
    ComponentRegistry::Register<ParishGrowthScreen>("ParishGrowthScreen");
    ComponentRegistry::Register<NextSeasonScreen>("NextSeasonScreen");
    ComponentRegistry::Register<NewSeasonScreen>("NewSeasonScreen");
    ComponentRegistry::Register<Histogram>("Histogram");
    ComponentRegistry::Register<HistogramSeasonView>("HistogramSeasonView");
    ComponentRegistry::Register<HistogramPeriodView>("HistogramPeriodView");
    ComponentRegistry::Register<ParishView>("ParishView");
    ComponentRegistry::Register<MissionView>("MissionView");
    ComponentRegistry::Register<MissionThumb>("MissionThumb");
    // The four harness types are registered unconditionally, with no build switch around them or
    // their includes, so their names are taken in every build that contains this code.
    ComponentRegistry::Register<Test>("Test");
    ComponentRegistry::Register<TestView>("TestView");
    ComponentRegistry::Register<TestCardView>("TestCardView");
    ComponentRegistry::Register<TestChoice>("TestChoice");
}

}  // namespace Vaskor
