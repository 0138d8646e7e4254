#pragma once
// QorMoveMenu: the slide-to-fire menu of QorMenuPanel under its other name.
#include "toolkit/QorMenuPanel.h"

class QorMoveMenu : public QorSlideMenu<QorMoveMenu> {
public:
    static constexpr const char* kClassName = "QorMoveMenu";
    static constexpr const char* kSourceFile = "jni/../../Classes/QorMoveMenu";
};
