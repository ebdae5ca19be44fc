#pragma once
// The shipped confession card in a scene, with a game root that has a purse,
// the seven meters and the tutorial flags, an active ordinary situation, a
// listener that records every decision, and pointer helpers that drag the
// card face the way a finger does.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ISituationHandler.h"
#include "core/RandomSituation.h"
#include "core/Tutorials.h"
#include "engine/Tween.h"
#include "engine/scene/Template.h"
#include "rules/IPerson.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/Purse.h"
#include "rules/SinData.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/SceneFixture.h"
#include "ui/ConfessionCard.h"
#include "ui/ConfessionCardView.h"
#include "ui/ConfessionDragZone.h"
#include "ui/PriestAnswersView.h"
#include "ui/UIComponents.h"

namespace TestSupport {

// Far enough for the face's centre to be well inside a zone.
inline constexpr float kIntoZone = 250;

class ConfessionCardFixture : public SceneFixture {
protected:
    static constexpr const char* kTemplate = "UI/Confessionary/ConfessionCard";

    ConfessionCardFixture() {
        logs.Clear();  // the shipped tables' own warnings
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        meters.game.tutorials = std::make_unique<Vaskor::Tutorials>();
        meters.game.situationHandler = &handler;
        handler.active = std::make_shared<Vaskor::RandomSituation>();
        object = Engine::Template::Instantiate(kTemplate, &canvas);
        if (!object) return;
        card = object->GetComponent<Vaskor::ConfessionCard>();
        view = object->GetComponent<Vaskor::ConfessionCardView>();
        if (card) card->SetCallback([this](bool right) { decisions.push_back(right); });
    }
    ~ConfessionCardFixture() override {
        if (object) object->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    void SetUp() override {
        ASSERT_NE(object, nullptr);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(view, nullptr);
    }

    void FramesFor(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / app.TargetFrameTime()));
        for (int i = 0; i < frames; ++i) Frame();
    }

    static std::shared_ptr<IPerson> Person(const std::string& first, const std::string& family,
                                           const std::string& profession) {
        auto data = std::make_shared<PersonData>();
        data->firstName = first;
        data->familyName = family;
        data->profession = profession;
        auto person = std::make_shared<RandomPerson>();
        person->InitializeData(data);
        return person;
    }

    // A sin row with its gold and, per category, (onForgive, onPunish).
    static Vaskor::SinDataPtr Row(int punishGold, int forgiveGold, std::vector<std::pair<int, int>> mods = {}) {
        auto row = std::make_shared<Vaskor::SinData>();
        row->punishMessage = "Ten prayers before the bread is weighed.";
        row->forgiveMessage = "Go, and weigh it true.";
        row->punishGoldMod = punishGold;
        row->forgiveGoldMod = forgiveGold;
        for (const auto& [forgive, punish] : mods) row->modifiers.push_back({nullptr, forgive, punish});
        return row;
    }

    // Shows the row and lets the show animation end.
    void ShowRow(const Vaskor::SinDataPtr& row, const std::string& text = "I weighed the bread with my thumb.") {
        card->Show(row, text, Person("Hedda", "Lunn", "Baker"));
        FramesFor(0.5f);
    }

    Engine::Vector2 Rest() const { return card->GetBasePoint(); }
    Engine::Vector2 FacePosition() const { return card->deedRT->GetAnchoredPosition(); }

    // Puts the pointer down on the face and starts a drag with a small move.
    void Press() {
        pressAt = card->GetScreenPoint();
        app.GetInput().PointerDown(pressAt);
        Frame();
        MoveTo(0);
    }
    // Moves the pointer to dx from where the drag took hold of the face.
    void MoveTo(float dx) {
        pointer = pressAt + Engine::Vector2{kStartStep + dx, 0};
        app.GetInput().PointerMove(pointer);
        Frame();
    }
    void Release() {
        app.GetInput().PointerUp(pointer);
        Frame();
    }
    void Swipe(float dx) {
        Press();
        MoveTo(dx / 2);
        MoveTo(dx);
        Release();
    }

    static constexpr float kStartStep = 12;  // past the pointer's drag threshold

    LogCapture logs;
    Engine::Tweens tweens{app};
    MetersGame meters;
    Vaskor::ISituationHandler handler;
    Engine::SceneObject* object = nullptr;
    Vaskor::ConfessionCard* card = nullptr;
    Vaskor::ConfessionCardView* view = nullptr;
    std::vector<bool> decisions;
    Engine::Vector2 pressAt;
    Engine::Vector2 pointer;
};

}  // namespace TestSupport
