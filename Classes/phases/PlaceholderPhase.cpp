/*
 * Builds a phase screen from a Layout and passes its button and back key events to SceneFlow. The
 * phase number stored by initPhase tells SceneFlow which phase the player is leaving.
 */
#include "phases/PlaceholderPhase.h"

#include "shell/HostCalls.h"
#include "shell/SceneFlow.h"
#include "shell/ScreenFitting.h"
#include "toolkit/QorButton.h"
#include "toolkit/QorButtonImage.h"
#include "toolkit/QorImage.h"
#include "toolkit/QorSound.h"

using namespace ScreenFitting;

namespace {
QorButton* frameButton(engine::Node* parent, const char* file, engine::Ref* target, engine::SEL_MenuHandler selector,
                       float X, float Y) {
    QorButtonImage* item = QorButtonImage::imageAdd(file, file, target, selector);
    engine::Vec2 p = refPoint(X, Y);
    QorButton* menu = QorButton::btnAdd(item, parent, p.x, p.y);
    menu->applyScale(pictureScale());
    // With anchor (0, 0) the given point is the picture's corner, not its centre.
    menu->applyAnchorPoint(0, 0);
    return menu;
}
}  // namespace

// Returns false before anything is built if the base layer fails. Buttons the layout leaves out
// stay null, so nextButton and menuButton can return null.
bool PlaceholderPhase::initPhase(const Layout& layout) {
    if (!engine::Layer::init()) return false;
    phase_ = layout.phase;
    QOR_HOST(QorPromotion_ShowHomeScreenPopup(false));
    // Without this the layer would not receive keyBackClicked.
    setKeypadEnabled(true);

    engine::Vec2 centre = refPoint(512, 384);
    background_ = QorImage::imageAdd(this, layout.background, centre.x, centre.y);
    background_->applyScale(pictureScale());
    if (layout.hasNext)
        next_ = frameButton(this, "setting_next.png", this, menu_selector(PlaceholderPhase::func_Next_Phase),
                            layout.nextX, layout.nextY);
    if (layout.hasMenu) {
        menu_ =
            frameButton(this, "setting_menu.png", this, menu_selector(PlaceholderPhase::func_Menu_Action), 120, 600);
        // A hidden Menu button still exists, unlike one left out through hasMenu.
        menu_->applyHidden(!layout.menuVisible);
    }
    QOR_HOST(QorPromotion_HideMoreButton());
    return true;
}

void PlaceholderPhase::func_Next_Phase(engine::Ref*) {
    QorSound::playEffect("Click.ogg");
    SceneFlow::phaseNext(phase_);
}

void PlaceholderPhase::func_Menu_Action(engine::Ref*) {
    QorSound::playEffect("btnpress.mp3");
    SceneFlow::phaseMenu();
}

void PlaceholderPhase::keyBackClicked() {
    SceneFlow::phaseBackKey(phase_);
}
