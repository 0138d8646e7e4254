// The plaster drawing view of phase 4 (null renderer): opening and
// closing it, the bottles, the brush's stamps, Eraser, the scissors and
// the knife, and the buttons it switches off and on.
#include <array>
#include <limits>

#include "phase4_fixture.h"

using gametest::Phase4Test;
using namespace treatment;

namespace {
// The parameter is the bottle's number, 1 to 10. Tags count from 0, so bottle 1 logs "TAG :0" and
// bottle 10 logs "TAG :9".
class BottleTag : public Phase4Test, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(BottleTag, EachBottleLogsItsTagAndTintsTheBrush) {
    const int i = GetParam();
    // Bottle i, its tag and colour, from the design's table.
    const engine::Color3B colours[] = {{219, 39, 87},  {91, 217, 28}, {124, 0, 237},  {30, 41, 216},  {111, 13, 69},
                                       {210, 34, 152}, {35, 92, 57},  {75, 169, 222}, {177, 15, 250}, {220, 39, 57}};
    openView(1);
    // Opening the view does not enable drawing; picking a bottle does.
    EXPECT_FALSE(tt->drawingEnabled());
    press(tt->bottle(i));
    EXPECT_EQ(logged("TAG :" + std::to_string(i - 1)), 1);
    EXPECT_TRUE(tt->drawingEnabled());
    const engine::Color3B c = tt->brush()->getColor();
    EXPECT_EQ(c.r, colours[i - 1].r);
    EXPECT_EQ(c.g, colours[i - 1].g);
    EXPECT_EQ(c.b, colours[i - 1].b);
    // This is the blend for premultiplied alpha: the brush's colour is added whole and the canvas
    // below is scaled by one minus the brush's alpha.
    EXPECT_EQ(tt->brush()->getBlendFunc(), (engine::BlendFunc{engine::blend::kOne, engine::blend::kOneMinusSrcAlpha}));
}

// Range leaves out its upper end, so 11 gives bottles 1 to 10.
INSTANTIATE_TEST_SUITE_P(Phase4, BottleTag, ::testing::Range(1, 11),
                         [](const auto& info) { return "Bottle" + std::to_string(info.param); });

TEST_F(Phase4Test, TheViewShowsItsBottlesAndButtonsAndSwitchesTheSceneOff) {
    openView(1);
    EXPECT_EQ(recorded("playEffect btnpress.mp3"), 1);
    // Places are in reference units: bottles 1 to 5 run down the column at x 250 and 6 to 10 down
    // the one at x 800, 100 units apart.
    const float places[10][2] = {{250, 600}, {250, 500}, {250, 400}, {250, 300}, {250, 200},
                                 {800, 600}, {800, 500}, {800, 400}, {800, 300}, {800, 200}};
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(near(tt->bottle(i)->getPosition(), ref(places[i - 1][0], places[i - 1][1]))) << i;
    EXPECT_TRUE(near(tt->eraserMenu()->getPosition(), ref(400, 150)));
    EXPECT_TRUE(near(tt->rightMenu()->getPosition(), ref(550, 150)));
    EXPECT_TRUE(near(tt->scissorsMenu()->getPosition(), ref(700, 150)));
    EXPECT_TRUE(near(tt->boardBackground()->getPosition(), ref(512, 384)));
    ASSERT_NE(tt->plasterBase(), nullptr);
    // Base, canvas and mask share one z-order, so z alone does not settle which of them is drawn
    // on top.
    EXPECT_EQ(tt->plasterBase()->getZOrder(), 14);
    EXPECT_EQ(tt->canvas()->getZOrder(), 14);
    EXPECT_EQ(tt->mask()->getZOrder(), 14);
    EXPECT_FALSE(tt->bagItem()->isEnabled());
    for (int t = 1; t <= kTools; ++t) EXPECT_FALSE(tt->slotMenu(t)->isEnabled()) << t;

    // Cleared first, so that an empty list means neither press led anywhere.
    presented().clear();
    press(tt->nextButton());
    press(tt->menuButton());
    EXPECT_TRUE(presented().empty()) << "Next and Menu are dead while the view is open";
}

// At every opening, the first too, each bottle comes straight down from
// above the window onto its place: it never leaves its place's column.
TEST_F(Phase4Test, EveryOpeningBringsEachBottleDownFromAbove) {
    const float places[10][2] = {{250, 600}, {250, 500}, {250, 400}, {250, 300}, {250, 200},
                                 {800, 600}, {800, 500}, {800, 400}, {800, 300}, {800, 200}};
    startOpen(1);
    layPlaster();
    for (int opening = 1; opening <= 3; ++opening) {
        tapPlaster();
        ASSERT_TRUE(tt->designOpen()) << "opening " << opening;
        std::array<bool, 10> cameFromAbove{};
        // 120 frames must cover the whole drop, since the resting places are checked straight
        // after the loop.
        for (int frame = 0; frame < 120; ++frame) {
            for (int i = 1; i <= 10; ++i) {
                // Positions are turned back into reference units so they can be compared with the
                // table.
                const engine::Vec2 at = toRef(tt->bottle(i)->getPosition());
                EXPECT_NEAR(at.x, places[i - 1][0], 0.01f) << "opening " << opening << ", bottle " << i;
                // Here 768 is the height of the reference area, so y above it means over the top
                // edge. In checks of getPositionX() the same number is the window's width in
                // points.
                if (at.y > 768) cameFromAbove[static_cast<size_t>(i - 1)] = true;
            }
            step();
        }
        for (int i = 1; i <= 10; ++i) {
            // The flag is cleared for each opening, so a bottle that starts a later opening from
            // inside the window fails here even though it ends in the right place.
            EXPECT_TRUE(cameFromAbove[static_cast<size_t>(i - 1)]) << "opening " << opening << ", bottle " << i;
            EXPECT_TRUE(near(tt->bottle(i)->getPosition(), ref(places[i - 1][0], places[i - 1][1])))
                << "opening " << opening << ", bottle " << i;
        }
        press(tt->rightMenu());
        // The bottles need this time to leave before the next tap opens the view again.
        wait(0.5);
    }
}

TEST_F(Phase4Test, RightClosesTheViewAndLetsNextLeadOn) {
    openView(2);
    press(tt->rightMenu());
    EXPECT_FALSE(tt->designOpen());
    // Right gives up all three nodes, so a pointer to any of them must not be kept past the
    // closing.
    EXPECT_EQ(tt->plasterBase(), nullptr);
    EXPECT_EQ(tt->canvas(), nullptr);
    EXPECT_EQ(tt->mask(), nullptr);
    EXPECT_GT(tt->boardBackground()->getPositionX(), 768.0f);
    EXPECT_TRUE(tt->slotMenu(Laser)->isEnabled());
    EXPECT_FALSE(tt->slotItem(Plaster)->isEnabled()) << "the plaster lies on the tongue";
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("Image_Key"), nullptr)
        << "the big design picture is dropped once the plaster holds its copy";
    wait(1.0);
    presented().clear();
    // Next is pressed again here because the view had switched it off; closing must switch it back
    // on.
    press(tt->nextButton());
    EXPECT_EQ(presented(), (std::vector<gametest::Presentation>{{"Phase5", QorTransitionSlideInRight, 1.0f}}));
}

TEST_F(Phase4Test, RightKeepsTheOtherPicturesCached) {
    openView(1);
    engine::Texture2D* tongue = engine::TextureCache::instance().textureForKey("Toungue.png");
    ASSERT_NE(tongue, nullptr);
    press(tt->rightMenu());
    // Comparing pointers shows that the texture stayed in the cache; a picture dropped and loaded
    // again could pass a check by name alone.
    EXPECT_EQ(engine::TextureCache::instance().textureForKey("Toungue.png"), tongue);
    engine::Texture2D* shared = engine::TextureCache::instance().textureForKey("plaster1.png");
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->isLinear()) << "the sharp sampling of the cut stays on a private copy";
}

TEST_F(Phase4Test, AStrokeStampsOncePerPointOfTravel) {
    openView(1);
    press(tt->bottle(3));
    step();
    down(kPlasterX, kPlasterY);
    move(kPlasterX, kPlasterY);  // the brush comes under the finger
    engine::Renderer& r = director().renderer();
    // The counters are reset after the brush has come under the finger, so only the stamps of the
    // next move are counted.
    r.resetStats();
    // pointsAcross() gives the reference distance that makes 10 window points, because stamps are
    // spaced in points and not in reference units.
    move(kPlasterX + pointsAcross(10), kPlasterY);
    EXPECT_EQ(r.stats().quads, 10) << "a move of 10 points";
    r.resetStats();
    // The finger goes from 10 to 11 points, a travel of 1. Nothing is stamped, but the brush still
    // follows.
    move(kPlasterX + pointsAcross(11), kPlasterY);
    EXPECT_EQ(r.stats().quads, 0) << "a move of one point paints nothing";
    EXPECT_TRUE(near(tt->brush()->getPosition(), ref(kPlasterX + pointsAcross(11), kPlasterY), 0.05f));
}

// A move from the plaster to far outside the window (a bad touch, a
// script's odd line) stamps no more than a finger can travel in one event,
// the window's diagonal: 1,280 points on the 768 by 1024 window. The part
// of the stroke that can show is painted; the view goes on.
TEST_F(Phase4Test, AFarMoveStampsNoFurtherThanTheWindowsDiagonal) {
    const int diagonal = 1280;  // hypot(768, 1024)
    const float inf = std::numeric_limits<float>::infinity();
    // least is 1 where part of the stroke crosses the plaster, and 0 for the infinite target,
    // which need not paint at all.
    struct Far {
        float X, Y;
        int least;  // stamps that must at least be made
    };
    // The targets strain the distance in different ways: 1e9 is merely huge, 1e30 squared is
    // beyond what a float can hold, and infinity has no usable direction or length.
    for (const Far far : {Far{1e9f, kPlasterY, 1}, Far{1e30f, kPlasterY, 1}, Far{-1e30f, -1e30f, 1},
                          Far{kPlasterX, 1e35f, 1}, Far{inf, kPlasterY, 0}}) {
        openView(1);
        press(tt->bottle(2));
        step();
        down(kPlasterX, kPlasterY);
        move(kPlasterX, kPlasterY);  // the brush comes under the finger
        engine::Renderer& r = director().renderer();
        r.resetStats();
        move(far.X, far.Y);
        // The upper bound keeps one bad move from stamping for ages; the lower one rules out
        // passing by ignoring the move.
        EXPECT_LE(r.stats().quads, diagonal) << far.X << ", " << far.Y;
        EXPECT_GE(r.stats().quads, far.least) << far.X << ", " << far.Y;
        up(far.X, far.Y);
        // The count expected below is 40 * 768 / 1024 = 30: 40 reference units across are 30
        // window points, with one stamp for each.
        step();
        // Back on the plaster, a stroke paints as before.
        EXPECT_EQ(stampsOfAStroke(), 40 * 768 / 1024) << "after " << far.X << ", " << far.Y;
    }
}

TEST_F(Phase4Test, NothingIsPaintedBeforeAColourOrAfterEraser) {
    openView(1);
    EXPECT_EQ(stampsOfAStroke(), 0);
    paintStroke(1);
    engine::RenderTexture* before = tt->canvas();
    press(tt->eraserMenu());
    EXPECT_FALSE(tt->drawingEnabled());
    // Eraser replaces the canvas instead of wiping it, so a canvas pointer fetched before the
    // press is stale after it.
    EXPECT_NE(tt->canvas(), before) << "a fresh canvas";
    EXPECT_EQ(stampsOfAStroke(), 0) << "a colour must be picked again";
}

TEST_F(Phase4Test, ScissorsTappedAndLetGoPutTheirPictureBackAndStopTheirSound) {
    openView(1);
    holdScissors();
    EXPECT_TRUE(tt->knifeActive());
    // The button shows a blank picture while the knife is out, and gets its scissors back on
    // release.
    EXPECT_TRUE(shows(tt->scissorsItem(), "BLANCK--BTN.png"));
    EXPECT_EQ(loopingEffects(), std::vector<std::string>{"Scissor.ogg"});
    EXPECT_TRUE(tt->nextButton()->isEnabled()) << "the scissors bring Next back";
    EXPECT_TRUE(tt->menuButton()->isEnabled());
    step();
    up(700, 150);
    EXPECT_FALSE(tt->knifeActive());
    EXPECT_TRUE(shows(tt->scissorsItem(), "Scissor_btn.png"));
    EXPECT_TRUE(loopingEffects().empty());
    EXPECT_GT(tt->knife()->getPositionX(), 768.0f) << "the knife has not moved";
}

TEST_F(Phase4Test, ASecondPressOfTheScissorsLeavesOneLoop) {
    openView(1);
    holdScissors();
    // The handler is called directly because the finger is still down from the first press. A
    // second loop started here would outlive the release, which the last check would show.
    tt->func_scissorbtn_Action();
    EXPECT_EQ(loopingEffects(), std::vector<std::string>{"Scissor.ogg"});
    up(700, 150);
    EXPECT_TRUE(loopingEffects().empty());
}

TEST_F(Phase4Test, FiftyOneScrapesFadeThePlasterAndTheFiftySecondCutsIt) {
    openView(3);
    scrape(51);
    // Full opacity is 255, and 255 / 51 = 5, so equal steps of 5 bring the plaster to exactly 0
    // with the 51st scrape.
    EXPECT_EQ(tt->plasterBase()->getOpacity(), 0);
    // Reaching zero opacity is not yet the cut: the plaster is invisible but whole, and it takes
    // one more scrape to change the state.
    EXPECT_FALSE(tt->plasterCut());
    EXPECT_TRUE(tt->tonguePlaster()->isVisible());
    // Counted before the last scrape, so the difference below belongs to the cut alone.
    const size_t before = tt->getChildren().size();
    // The finger is still down from scrape(), so this single move is the 52nd scrape.
    move(kPlasterX, kPlasterY);
    EXPECT_TRUE(tt->plasterCut());
    EXPECT_FALSE(tt->plasterBase()->isVisible());
    EXPECT_FALSE(tt->tonguePlaster()->isVisible());
    // The wound goes together with the plaster on the tongue.
    EXPECT_FALSE(tt->wound()->isVisible());
    EXPECT_EQ(tt->mask(), nullptr);
    EXPECT_EQ(tt->canvas(), nullptr);
    // The cut frees the plaster's slot item at once, but its menu is checked only after Right has
    // closed the view.
    EXPECT_TRUE(tt->slotItem(Plaster)->isEnabled());
    EXPECT_TRUE(shows(tt->slotItem(Plaster), "plaster_btn.png"));
    // The stars at (384, 550) window points; the mask and the canvas leave
    // the scene (the shape was never in it).
    bool stars = false;
    for (engine::Node* c : tt->getChildren())
        if (auto* p = dynamic_cast<QorParticle*>(c); p && p->getZOrder() == 20)
            stars = near(p->getPosition(), {384, 550}, 0.5f);
    EXPECT_TRUE(stars);
    // One node comes, the stars, and two go, the mask and the canvas. The plaster's base is only
    // hidden and still counts as a child.
    EXPECT_EQ(tt->getChildren().size(), before + 1 - 2);

    // The release logs the cut; Right then writes no design.
    log().clear();
    up(kPlasterX, kPlasterY);
    EXPECT_EQ(logged("scissor crop falg:1"), 1);
    EXPECT_EQ(logged("not vivisblr"), 1);
    // Any older picture is deleted, so a file found after Right could only have been written by
    // it.
    std::filesystem::remove(savePath());
    press(tt->rightMenu());
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    EXPECT_TRUE(tt->slotMenu(Plaster)->isEnabled()) << "a new plaster can be laid";
    EXPECT_TRUE(tt->nextButton()->isEnabled());
}

TEST_F(Phase4Test, AfterTheCutTheBottlesPaintNothingAndEraserRebuildsNothing) {
    openView(1);
    // scrape() leaves the finger down, so the release that follows belongs to the cut and has to
    // come before any button is pressed.
    scrape(52);
    up(kPlasterX, kPlasterY);
    press(tt->bottle(2));
    // After a cut there is no canvas, so picking a colour must not lead to a stamp.
    EXPECT_EQ(stampsOfAStroke(), 0);
    press(tt->eraserMenu());
    // Before a cut Eraser makes a new canvas; after one it must leave the pointer null, and Right
    // must still close the view.
    EXPECT_EQ(tt->canvas(), nullptr);
    press(tt->rightMenu());
    EXPECT_FALSE(tt->designOpen());
}

TEST_F(Phase4Test, ScissorsPickedAgainAfterACutStillFreeThePlasterTool) {
    openView(1);
    scrape(52);
    up(kPlasterX, kPlasterY);
    // The scissors are picked up and let go without a scrape. Doing so must not make the scene
    // forget the earlier cut, or Right would leave the plaster's slot locked.
    holdScissors();
    up(700, 150);
    press(tt->rightMenu());
    EXPECT_TRUE(tt->slotMenu(Plaster)->isEnabled());
    EXPECT_TRUE(tt->slotItem(Plaster)->isEnabled());
}

TEST_F(Phase4Test, AMissingPlasterPictureSkipsTheCutWithOneLine) {
    openView(1);
    // The missing picture causes error lines, which this test expects.
    allowErrorLines();
    // The old texture is remembered to show that a failed cut leaves the plaster on the tongue as
    // it was.
    engine::Texture2D* before = tt->tonguePlaster()->getTexture();
    std::filesystem::remove(savePath());
    QorImage* design = QorImage::imageAdd(tt, "plaster1.png");
    QorImage* shape = QorImage::imageAdd(tt, "no-such-plaster.png");
    log().clear();
    // The cut is called directly with a shape that has no picture, because Right would use the
    // real one.
    tt->maskedSpriteWithSprite(design, shape, 0, -160);
    EXPECT_EQ(logged("Plaster design: \"plaster1.png\" is missing; no design is cut or saved"), 1);
    EXPECT_EQ(tt->tonguePlaster()->getTexture(), before);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(Phase4Test, ABottleCaughtOnItsWayOutAfterRightPaintsNothing) {
    openView(1);
    press(tt->rightMenu());
    log().clear();
    // The press comes with no wait after Right, while the bottle is still within reach. Bottle 5
    // would log "TAG :4".
    press(tt->bottle(5));  // still near its place for a tenth of a second
    EXPECT_EQ(logged("TAG :4"), 0);
    EXPECT_FALSE(tt->drawingEnabled());
    move(300, 300);
    // The brush stays parked to the right of the 768-point window, so the move has not carried it
    // along.
    EXPECT_GT(tt->brush()->getPositionX(), 768.0f) << "no brush follows the finger over the scene";
}

TEST_F(Phase4Test, ThePatientIsNotDrawnUnderTheOpenViewAndComesBackWithRight) {
    openView(2);
    // The casts give the list one element type, which the loop needs because the nodes are of
    // different classes.
    for (engine::Node* n : {static_cast<engine::Node*>(tt->background()), static_cast<engine::Node*>(tt->bodyLayer()),
                            static_cast<engine::Node*>(tt->faceLayer()), static_cast<engine::Node*>(tt->tongueLayer())})
        EXPECT_FALSE(n->isVisible());
    // Right has to show the same four nodes the opening hid; one more node hidden there needs its
    // counterpart here.
    press(tt->rightMenu());
    for (engine::Node* n : {static_cast<engine::Node*>(tt->background()), static_cast<engine::Node*>(tt->bodyLayer()),
                            static_cast<engine::Node*>(tt->faceLayer()), static_cast<engine::Node*>(tt->tongueLayer())})
        EXPECT_TRUE(n->isVisible());
}
