// The person viewport and its silhouettes with the shipped templates: the
// sending-off starts where the entrance stood, a new skin shows the person
// in place, and a silhouette reports only while someone listens.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "ui/ConfessionaryScene.h"

namespace {

using Event = Vaskor::IConfessionary::Event;

class PersonViewTest : public TestSupport::ConfessionaryScene {
protected:
    static Engine::Animator& AnimatorOf(Vaskor::PersonSilhouette& silhouette) {
        return *silhouette.GetComponent<Engine::Animator>();
    }
};

struct SendOffCase {
    float enteredShare;  // how far in the person walked before being sent away
    float sendOffStart;  // the sending-off's normalised start
};

class SendOffTest : public PersonViewTest, public testing::WithParamInterface<SendOffCase> {};

TEST_P(SendOffTest, StartsFromWhereThePersonStands) {
    confessionary->BringIn(Person());
    Run(kEnterSeconds * GetParam().enteredShare);
    Vaskor::PersonSilhouette& walking = *view()->prevPerson;
    const Engine::Vector2 stood = walking.GetTransform().GetAnchoredPosition();
    const float alpha = walking.GetComponent<Engine::CanvasGroup>()->alpha;

    confessionary->RemovePerson();
    Engine::Animator& animator = AnimatorOf(walking);
    EXPECT_EQ(animator.GetCurrentStateName(), Vaskor::PersonSilhouette::kSendOffState);
    EXPECT_NEAR(animator.GetNormalizedTime(), GetParam().sendOffStart, 0.02f);
    // The sending-off is the entrance backwards: no jump in place or alpha.
    animator.Update(0);
    EXPECT_NEAR(walking.GetTransform().GetAnchoredPosition().x, stood.x, 0.5f);
    EXPECT_NEAR(walking.GetTransform().GetAnchoredPosition().y, stood.y, 0.5f);
    EXPECT_NEAR(walking.GetComponent<Engine::CanvasGroup>()->alpha, alpha, 0.01f);
    EXPECT_NE(view()->prevPerson.Get(), &walking);  // a fresh one waits for the next person
}

INSTANTIATE_TEST_SUITE_P(Shares, SendOffTest,
                         testing::Values(SendOffCase{0.25f, 0.75f}, SendOffCase{0.5f, 0.5f},
                                         SendOffCase{2.0f, 0.0f}));

TEST_F(PersonViewTest, LeavingOutlastsTheWaitBeforeTheNextEntrance) {
    FirstPersonIn();
    Vaskor::PersonSilhouette& first = *view()->prevPerson;
    confessionary->BringIn(Person());
    Run(Vaskor::PersonView::kNextEntranceDelay + 0.05f);
    ASSERT_NE(view()->nextPerson.Get(), nullptr);
    EXPECT_TRUE(view()->nextPerson->IsEntering());
    EXPECT_TRUE(first.IsLeaving());
    EXPECT_EQ(ShownSilhouettes(), 2u);
}

TEST_F(PersonViewTest, NewSkinShowsThePersonInPlaceWithoutEvents) {
    FirstPersonIn();
    Engine::SceneObject* church =
        Engine::Template::Instantiate("UI/Confessionary/Portrait/ChurchSkin", confessionary->skinParent.Get());
    ASSERT_NE(church, nullptr);
    confessionary->skin()->GetObject().Destroy();
    confessionary->SetSkin(church->GetComponent<Vaskor::ConfessionarySkin>());
    view()->OnSkinChanged();
    Run(0.1f);
    Vaskor::PersonSilhouette& shown = *view()->prevPerson;
    EXPECT_TRUE(shown.GetObject().IsActiveSelf());
    EXPECT_FALSE(shown.IsAnimating());
    EXPECT_EQ(shown.icon->sprite, "Portraits/Sprites/Baker_Female1");
    EXPECT_NEAR(shown.GetComponent<Engine::CanvasGroup>()->alpha, 1, 0.001f);
    EXPECT_TRUE(events.empty());
    // The person can leave from the new skin.
    confessionary->RemovePerson();
    Run(2);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonLeft});
}

TEST_F(PersonViewTest, SilhouetteWithNobodyToTellStaysSilent) {
    confessionary->BringIn(Person());
    view()->prevPerson->KillCallbacks();
    Run(kEnterSeconds + 0.1f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(view()->prevPerson->IsAnimating());
}

TEST_F(PersonViewTest, WalkingSilhouetteWarnsWhenAskedToWalkAgain) {
    confessionary->BringIn(Person());
    TestSupport::LogCapture logs;
    view()->prevPerson->Exit(*view());
    EXPECT_TRUE(logs.Contains("[PersonSilhouette] Person already doing something..."));
}

}  // namespace
