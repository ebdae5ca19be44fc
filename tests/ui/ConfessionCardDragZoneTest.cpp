/*
 * Checks when a dragged card counts as inside a decision zone and how far it has travelled toward
 * it. The first fixture moves a plain rectangle by hand and passes its centre to the zone, which
 * Bind starts and Unbind stops. The second uses the shipped card on a half-size window, where
 * pointer movement in pixels has to be converted to canvas units before it is compared with
 * distances there.
 */
#include "ui/ConfessionDragZone.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/SceneFixture.h"
#include "ui/ConfessionCardFixture.h"

namespace {

using ZoneState = Vaskor::ConfessionDragZone::State;

// A bare zone (as wide as the canvas less 100) and a card face under the canvas.
class ConfessionCardDragZoneTest : public TestSupport::SceneFixture {
protected:
    ConfessionCardDragZoneTest() {
        zone = &AddRect(canvas, "Zone", {0, 0}, {100, 400}).AddComponent<Vaskor::ConfessionDragZone>();
        face = &AddRect(canvas, "Face", {0, 0}, {100, 100}).GetTransform();
    }

    // Places the face's centre at x (and the zone's centre at zoneX).
    void Place(float x, float zoneX) {
        // Positions here are those of the left edge, so half the width is taken off to put the
        // centre at x: 50 for the face, and half of its current width for the zone.
        face->SetAnchoredPosition({x - 50, 150});
        zone->self->SetAnchoredPosition({zoneX - zone->self->GetSize().x / 2, 0});
    }
    Engine::Vector2 Centre() const { return face->TransformPoint(face->GetRect().Center()); }

    Vaskor::ConfessionDragZone* zone = nullptr;
    Engine::RectTransform* face = nullptr;
};

// The distance between the centres is 0, and the ratio divides by that distance. It must stay 0
// wherever the card moves.
TEST_F(ConfessionCardDragZoneTest, AZoneCentredOnTheCardNeverTilts) {
    Place(300, 300);
    zone->Bind(*face, Centre());
    EXPECT_EQ(zone->GetState(), ZoneState::Inside);
    EXPECT_EQ(zone->GetBaseDelta(), 0);
    for (float x : {350.0f, 250.0f, 300.0f}) {
        face->SetAnchoredPosition({x - 50, 150});
        zone->DoUpdate(Centre());
        EXPECT_EQ(zone->GetRadiusRatio(), 0) << x;
    }
}

TEST_F(ConfessionCardDragZoneTest, TracksTravelTowardItselfAndRaisesOnlyOnChanges) {
    Place(300, 700);
    std::vector<bool> events;
    auto listening = zone->onStatusChanged.Subscribe([&](bool inside) { events.push_back(inside); });
    zone->Bind(*face, Centre());
    EXPECT_EQ(zone->GetState(), ZoneState::Outside);
    // The zone's centre at 700 less the card's at 300. The ratios below are (x - 300) / 400, held
    // between 0 and 1.
    EXPECT_FLOAT_EQ(zone->GetBaseDelta(), 400);

    struct Step {
        float x;
        float ratio;
        ZoneState state;
    };
    // At 200 the card has moved away, so the ratio is held at 0. At 600 it is 300 / 400 = 0.75. At
    // 1100 the ratio is held at 1, yet the card is past the far side and outside again.
    for (const Step& step : {Step{200, 0, ZoneState::Outside}, Step{350, 0.125f, ZoneState::Outside},
                             Step{600, 0.75f, ZoneState::Inside}, Step{650, 0.875f, ZoneState::Inside},
                             Step{1100, 1, ZoneState::Outside}}) {
        face->SetAnchoredPosition({step.x - 50, 150});
        zone->DoUpdate(Centre());
        EXPECT_FLOAT_EQ(zone->GetRadiusRatio(), step.ratio) << step.x;
        EXPECT_EQ(zone->GetState(), step.state) << step.x;
    }
    // Five updates raise two events, one on entering and one on leaving. Binding outside the zone
    // and moving within it raise none.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    // Returns false because the card had already left the zone.
    EXPECT_FALSE(zone->Unbind());
    EXPECT_EQ(zone->GetState(), ZoneState::NotTracking);
    EXPECT_EQ(zone->GetBaseDelta(), Vaskor::ConfessionDragZone::kNoDelta);
    zone->DoUpdate(Centre());  // not tracking: nothing
    EXPECT_EQ(events.size(), 2u);
}

// The shipped card on a half-size window: pointer pixels are half the canvas units.
class ConfessionCardOnASmallScreenTest : public TestSupport::ConfessionCardFixture {
protected:
    void SetUp() override {
        TestSupport::ConfessionCardFixture::SetUp();
        // Half of 768 by 1366, so one pointer pixel is two canvas units. The base class runs first
        // and checks that the card was spawned.
        scene.SetScreenSize({384, 683});
    }
};

TEST_F(ConfessionCardOnASmallScreenTest, ZonesAreEnteredAtTheSameDistanceInCanvasUnits) {
    ShowRow(Row(0, 0));
    // The zone begins 180 units (90 pixels) from rest.
    Press();
    // 80 pixels are 160 units, short of the 180 where the zone begins. The 100 pixels that follow
    // are 200 units and inside it.
    MoveTo(80);
    EXPECT_EQ(card->forgiveZone->GetState(), ZoneState::Outside);
    MoveTo(100);
    EXPECT_EQ(card->forgiveZone->GetState(), ZoneState::Inside);
    Release();
    EXPECT_EQ(decisions, std::vector<bool>{true});
}

TEST_F(ConfessionCardOnASmallScreenTest, TheAutomaticDragTravelsItsDistanceInCanvasUnits) {
    ShowRow(Row(0, 0));
    card->AutoDrag(false);
    FramesFor(0.8f);
    // The position is in canvas units, so the full distance is expected even though the window is
    // half as wide. The decision comes only after the further 0.6 seconds.
    EXPECT_NEAR(FacePosition().x, Rest().x - Vaskor::ConfessionCard::dragDelta, 1);
    FramesFor(0.6f);
    EXPECT_EQ(decisions, std::vector<bool>{false});
}

}  // namespace
