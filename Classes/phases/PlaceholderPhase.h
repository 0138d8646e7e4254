#pragma once
// A minimal treatment phase: background, the Next and Menu buttons and the
// back key, moving on through the scene flow. The full phases replace it.
#include "engine/scene/Layer.h"

class QorButton;
class QorImage;

class PlaceholderPhase : public engine::Layer {
public:
    void func_Next_Phase(engine::Ref* sender);
    void func_Menu_Action(engine::Ref* sender);
    void keyBackClicked() override;

    QorButton* nextButton() const { return next_; }
    QorButton* menuButton() const { return menu_; }
    int phaseNumber() const { return phase_; }

protected:
    struct Layout {
        int phase;
        const char* background;
        bool hasNext;
        float nextX, nextY;
        bool menuVisible;  // phase 1 keeps an invisible Menu button
        bool hasMenu;
    };
    bool initPhase(const Layout& layout);

private:
    int phase_ = 0;
    QorImage* background_ = nullptr;
    QorButton* next_ = nullptr;
    QorButton* menu_ = nullptr;
};
