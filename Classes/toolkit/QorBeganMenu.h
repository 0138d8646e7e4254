#pragma once
// QorBeganMenu: fires an item the moment a finger comes down on it and lets
// the touch go on to the layers beneath (priority 0, not swallowed), so the
// same finger can go on dragging there. The lift only unselects. The tool
// buttons of the treatment scenes are one-item QorBeganMenus.
#include "toolkit/QorTouchMenu.h"

class QorBeganMenu : public QorTouchMenu<QorBeganMenu, QorButton> {
public:
    static constexpr const char* kClassName = "QorBeganMenu";
    static constexpr const char* kSourceFile = "jni/../../Classes/QorBeganMenu";

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
};
