/*
 * Fills the card with a person, a deed and two answers, and previews on the top bar's gauges what
 * an answer would change. Show picks the colours from the active situation, moves the owning card
 * to Showing, fills in the texts and starts the animation; its end comes back through
 * OnShowFinished, which opens the card for input or starts the swipe tutorial. While the face is
 * dragged, the zone handlers switch the answers and gauge markers on and off. The view and the
 * card call each other, and a card reset also resets the view, so data for a new card must be set
 * after the move to Showing.
 */
#include "ui/ConfessionCardView.h"

#include <exception>

#include "core/CharacterSituation.h"
#include "core/Game.h"
#include "core/ISituationHandler.h"
#include "core/RandomSituation.h"
#include "core/ScriptedSituation.h"
#include "core/StorySituation.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/TemplateFields.h"
#include "rules/ScriptedPerson.h"
#include "rules/StoryPerson.h"
#include "story/CardNode.h"
#include "story/IDecisionNode.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "ui/ConfessionCard.h"
#include "ui/PriestAnswersView.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/Sounds.h"
#include "ui/TopPanel.h"

namespace Vaskor {

namespace {

// The defaults are the plain look that LookOf returns wherever it answers with empty braces.
struct CardLook {
    CardViewType type = CardViewType::Regular;
    Faction faction = Faction::Neutral;
};

std::string Describe(const ISituation* situation) {
    if (!situation) return "none";
    return "type " + std::to_string(static_cast<int>(situation->type));
}

// Casts to one situation kind after another. A null situation fails each cast and ends at the
// warning with the plain look, so a card can be shown without an active situation.
CardLook LookOf(const ISituation* situation) {
    if (dynamic_cast<const RandomSituation*>(situation)) return {};
    if (const auto* scripted = dynamic_cast<const ScriptedSituation*>(situation)) {
        if (scripted->person && scripted->person->graph) {
            return {scripted->person->graph->viewType, scripted->person->graph->faction};
        }
        return {};
    }
    if (const auto* story = dynamic_cast<const StorySituation*>(situation)) {
        CardLook look{CardViewType::Story, Faction::Neutral};
        if (story->story && story->story->story) {
            const Yarrik::Story& asset = *story->story->story;
            // The tutorial flag goes before the special event flag: a story with both gets the
            // Tutorial look.
            if (asset.isTutorial) {
                look.type = CardViewType::Tutorial;
            } else if (asset.isSpecialEvent) {
                look.type = CardViewType::SpecialEvent;
            }
        }
        // The shared pointer is held in a local so that the raw pointer cast from it stays valid
        // while the faction is read.
        const std::shared_ptr<IPerson> person = story->GetPerson();
        if (const auto* storyPerson = dynamic_cast<const StoryPerson*>(person.get())) {
            look.faction = storyPerson->faction;
        } else {
            Engine::Log::Warning("[ConfessionCardView] Unexpected person in story: " +
                                 (person ? person->GetFullName() : std::string("none")));
        }
        return look;
    }
    if (const auto* character = dynamic_cast<const CharacterSituation*>(situation)) {
        return {CardViewType::Regular, character->person ? character->person->faction : Faction::Neutral};
    }
    Engine::Log::Warning("[ConfessionCardView] Unexpected situation type: " + Describe(situation));
    return {};
}

const ISituation* ActiveSituation() {
    Game* game = Game::Get();
    if (!game || !game->situationHandler) return nullptr;
    // The result is borrowed from the situation and not owned; use it at once and do not store it.
    return game->situationHandler->GetActive().get();
}

}  // namespace

void ConfessionCardView::Awake() {
    // Must be read before the first SetContent, which sets the parent's height to that of the
    // text. This template height is the limit that long deeds are shrunk to.
    if (deedParent) baseHeight_ = deedParent->GetSize().y;
    Reset();
}

void ConfessionCardView::Show(const ContentNodes::CardNode* node, const std::shared_ptr<IPerson>& person) {
    if (!node) {
        Engine::Log::Warning("[ConfessionCardView] Cannot show null card.");
        return;
    }
    Show(person, node->GetLine(), node->GetLeft(), node->GetRight());
    // Set after the inner Show, whose state change can reset this view and clear the field. The
    // node is kept by pointer, so it must stay alive until the next Reset.
    activeNode_ = node;
}

void ConfessionCardView::Show(const std::shared_ptr<IPerson>& person, const std::string& line,
                              const std::string& leftText, const std::string& rightText) {
    try {
        // A failure while working out the look costs only the look: the card falls back to Regular
        // and Neutral and is still shown.
        SetCardType(ActiveSituation());
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[ConfessionCardView] Failed to set card type. ") + error.what() +
                             "\nFallback to default.");
        SetCardType(CardViewType::Regular, Faction::Neutral);
    }

    // Comes before the texts are filled in. If the card was not Hidden, this resets it and this
    // view with it, which sets the answers back and switches the animator off.
    if (ConfessionCard* owner = card.Get()) owner->SetState(ConfessionCard::State::Showing);
    SetHeader(person.get());
    SetContent(line);
    if (answerView) answerView->BindAnswers(leftText, rightText);

    if (Game* game = Game::Get(); game && game->sounds) game->sounds->PlayCardShowing();

    if (Engine::Animator* show = animator.Get()) {
        // Reset and OnShowFinished leave the animator disabled, so it has to be enabled before
        // each play. The update by zero applies the start of the animation without advancing it.
        show->SetEnabled(true);
        show->Play(kShowState, 0);
        show->Update(0);
    }
}

void ConfessionCardView::SetAnswerColor(Engine::Color left, Engine::Color right) {
    if (answerView) answerView->SetAnswerColor(left, right);
}

void ConfessionCardView::OnShowFinished() {
    // The animator is switched off before input opens, so that it does not work against the drag
    // for control of the face.
    SetAnimatorEnabled(false);
    ConfessionCard* owner = card.Get();
    if (owner && owner->GetState() != ConfessionCard::State::Blocked) {
        owner->SetState(ConfessionCard::State::WaitingInput);
    }

    Game* game = Game::Get();
    // Without a game or its tutorials the swipe counts as taught, so no tutorial starts that could
    // not be recorded as complete.
    const bool swipeTaught = !game || !game->tutorials || game->tutorials->IsPlayed(Tutorials::Step::Swipe);
    // The tutorial also needs the card of one particular person, recognised by the name that
    // SetHeader has put on the card.
    if (swipeTaught || !personName || personName->text != kTutorialName) return;
    if (Engine::Animator* tutorial = animator.Get()) {
        SetAnimatorEnabled(true);
        dragTutorial_ = true;
        tutorial->Play(kTutorialState, 0);
    }
}

// Called by the card when a real or automatic drag begins during the tutorial. It marks the step
// complete, so OnShowFinished will not start the tutorial again.
void ConfessionCardView::EndDragTutorial() {
    dragTutorial_ = false;
    if (Engine::Animator* tutorial = animator.Get()) {
        // Goes back to the start of the tutorial and just 0.01 beyond, so the face is left near
        // the animation's opening pose and not wherever the hint had moved it.
        tutorial->Play(kTutorialState, 0);
        tutorial->Update(0.01f);
    }
    SetAnimatorEnabled(false);
    HideTutorialHint();
    if (Game* game = Game::Get(); game && game->tutorials) game->tutorials->Complete(Tutorials::Step::Swipe);
}

// Runs from Awake, from the card's Reset and at the start of a decision's fly-off. The texts stay,
// so the card can still be read while it flies away.
void ConfessionCardView::Reset() {
    SetAnimatorEnabled(false);
    // A reset during the swipe tutorial must not leave its hint on screen.
    if (dragTutorial_) HideTutorialHint();
    dragTutorial_ = false;
    if (PriestAnswersView* answers = answerView.Get()) {
        answers->Initialize();
        answers->SetLeft(false);
        answers->SetRight(false);
    }
    ShowValues({}, false);
    activeNode_ = nullptr;
    activeSin_.reset();
}

void ConfessionCardView::OnPunishZone(bool inside) {
    if (answerView) answerView->SetLeft(inside);
    SetCategoryDisplay(false, inside);
}

void ConfessionCardView::OnForgiveZone(bool inside) {
    if (answerView) answerView->SetRight(inside);
    SetCategoryDisplay(true, inside);
}

void ConfessionCardView::SetCategoryDisplay(bool forgive, bool display) {
    if (!display) {
        ShowValues({}, false);
        return;
    }
    // A blocked card has neither a node nor a sin and so shows no preview. The check also guards
    // PreviewValues, which reads the sin without testing it.
    if (!activeNode_ && !activeSin_) return;
    ShowValues(PreviewValues(forgive), true);
}

// A node takes precedence over a sin. One of the two must be set.
std::vector<int> ConfessionCardView::PreviewValues(bool forgive) const {
    if (activeNode_) return activeNode_->GetMods(forgive);
    std::vector<int> values;
    for (const SinData::Modifier& modifier : activeSin_->modifiers) {
        values.push_back(forgive ? modifier.onForgive : modifier.onPunish);
    }
    return values;
}

// Values and gauges are matched by position, so the modifiers must come in the order of the
// thumbs. With four thumbs, the values 3 and -2 set the markers 3, -2, 0, 0; with display off each
// marker becomes 0.
void ConfessionCardView::ShowValues(const std::vector<int>& values, bool display) {
    SinCategoryView* gauges = Gauges();
    if (!gauges) return;
    for (std::size_t i = 0; i < gauges->thumbs.size(); ++i) {
        const int value = display && i < values.size() ? values[i] : 0;
        if (SinCategoryThumb* thumb = gauges->thumbs[i].Get()) thumb->SetMarker(value);
    }
}

// Uses the template's reference if there is one, otherwise the top panel's gauges. The lookup is
// repeated until it succeeds, and again if the gauges are destroyed, so callers must accept null.
SinCategoryView* ConfessionCardView::Gauges() {
    if (!categoryView) {
        if (TopPanel* top = TopPanel::Current()) categoryView = top->sinCategories;
    }
    return categoryView.Get();
}

void ConfessionCardView::SetCardType(const ISituation* situation) {
    const CardLook look = LookOf(situation);
    SetCardType(look.type, look.faction);
}

void ConfessionCardView::SetCardType(CardViewType type, Faction faction) {
    if (Engine::RawImage* tinted = background.Get()) {
        // There is no default case: a new card type without its own line would keep the colour of
        // the previous card. The faction switch below works the same way.
        switch (type) {
            case CardViewType::Tutorial: tinted->color = tutorialColor; break;
            case CardViewType::Regular: tinted->color = regularColor; break;
            case CardViewType::Story: tinted->color = storyColor; break;
            case CardViewType::SpecialEvent: tinted->color = specialEventColor; break;
        }
    }
    if (Engine::RawImage* suit = decoration.Get()) {
        switch (faction) {
            case Faction::Neutral: suit->texture = neutralFaction; break;
            case Faction::Spades: suit->texture = spadesFaction; break;
            case Faction::Hearts: suit->texture = heartsFaction; break;
            case Faction::Clubs: suit->texture = clubsFaction; break;
            case Faction::Diamonds: suit->texture = diamondsFaction; break;
        }
    }
}

void ConfessionCardView::SetHeader(const IPerson* person) {
    if (personName) personName->text = person ? person->GetFullName() : std::string();
    if (Engine::Text* profession = personProfession.Get()) {
        profession->text = person ? person->GetProfession() : std::string();
        profession->GetObject().SetActive(true);
    }
}

// Builds the deed from clones of the two templates, one paragraph for each line of text that is
// not empty, and adds up the heights to find the scale.
void ConfessionCardView::SetContent(const std::string& fullDeed) {
    Engine::RectTransform* parent = deedParent.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < parent->GetObject().GetChildCount(); ++i) parent->GetObject().GetChild(i)->Destroy();
    parent->SetLocalScale({1, 1});

    const float width = parent->GetSize().x;
    float total = 0;
    auto add = [&](const Engine::SceneObject* prototype, const std::string* text) {
        if (!prototype) return;
        Engine::SceneObject* piece = prototype->Clone(&parent->GetObject());
        if (!piece) return;
        piece->SetActive(true);
        Engine::RectTransform& rect = piece->GetTransform();
        // A null text marks a spacer, which keeps its template's size. A paragraph gets its width
        // first, so that its preferred height is measured at that width.
        if (text) {
            rect.SetSize({width, rect.GetSize().y});
            if (Engine::Text* paragraph = piece->GetComponent<Engine::Text>()) {
                paragraph->text = *text;
                rect.SetSize({width, paragraph->GetPreferredHeight()});
            }
        }
        total += rect.GetSize().y;
    };

    std::size_t start = 0;
    bool first = true;
    // Each turn moves start past the line break, so the loop ends even on empty text. For "a\n\nb"
    // the pieces are "a", an empty one that is skipped, and "b", which gives two paragraphs with a
    // single spacer between them.
    while (start <= fullDeed.size()) {
        std::size_t end = fullDeed.find('\n', start);
        if (end == std::string::npos) end = fullDeed.size();
        const std::string piece = fullDeed.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        if (!first) add(spaceTemplate.Get(), nullptr);
        add(paragraphTemplate.Get(), &piece);
        first = false;
    }

    parent->SetSize({width, total});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    // Long deeds shrink to fit; short and empty ones are never enlarged.
    const float scale = total > baseHeight_ && total > 0 ? baseHeight_ / total : 1.0f;
    parent->SetLocalScale({scale, scale});
}

// The counterpart of the card's OnTutorialShown, which switches the same hint on.
void ConfessionCardView::HideTutorialHint() {
    if (TopPanel* top = TopPanel::Current(); top && top->tutorialHint) top->tutorialHint->SetActive(false);
}

void ConfessionCardView::SetAnimatorEnabled(bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

void ConfessionCardView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("card", card);
    fields.ReadRef("animator", animator);
    fields.ReadRef("background", background);
    fields.Read("tutorialColor", tutorialColor);
    fields.Read("regularColor", regularColor);
    fields.Read("storyColor", storyColor);
    fields.Read("specialEventColor", specialEventColor);
    fields.ReadRef("decoration", decoration);
    fields.Read("neutralFaction", neutralFaction);
    fields.Read("spadesFaction", spadesFaction);
    fields.Read("heartsFaction", heartsFaction);
    fields.Read("clubsFaction", clubsFaction);
    fields.Read("diamondsFaction", diamondsFaction);
    fields.ReadRef("personName", personName);
    fields.ReadRef("personProfession", personProfession);
    fields.ReadRef("deedParent", deedParent);
    fields.ReadRef("answerView", answerView);
    fields.ReadRef("paragraphTemplate", paragraphTemplate);
    fields.ReadRef("spaceTemplate", spaceTemplate);
    fields.ReadRef("categoryView", categoryView);
}

// Covers the fields read with ReadRef. Colours and textures are missing here because they are
// values that do not point into the cloned tree.
void ConfessionCardView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(card);
    map.Remap(animator);
    map.Remap(background);
    map.Remap(decoration);
    map.Remap(personName);
    map.Remap(personProfession);
    map.Remap(deedParent);
    map.Remap(answerView);
    map.Remap(paragraphTemplate);
    map.Remap(spaceTemplate);
    map.Remap(categoryView);
}

}  // namespace Vaskor
