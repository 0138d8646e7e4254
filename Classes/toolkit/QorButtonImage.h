#pragma once
// QorButtonImage: a menu item with a normal, a selected and an optional
// disabled picture. A missing picture file gives an empty picture, never a
// missing item.
#include <string>

#include "engine/scene/MenuItem.h"
#include "toolkit/QorNodeOps.h"

class QorButtonImage : public QorNodeOps<engine::MenuItemSprite> {
public:
    static QorButtonImage* imageAdd(const std::string& normal, const std::string& selected, engine::Ref* target,
                                    engine::SEL_MenuHandler selector);
    static QorButtonImage* imageAdd(const std::string& normal, const std::string& selected);
    static QorButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled);
    static QorButtonImage* imageAdd(const std::string& normal, const std::string& selected, const std::string& disabled,
                                    engine::Ref* target, engine::SEL_MenuHandler selector);

    void changeNormalImage(const std::string& file);
    void changeSelectedImage(const std::string& file);
    void applyEnabled(bool e) { setEnabled(e); }
    bool fetchEnable() const { return isEnabled(); }
    // Each component truncated to an unsigned byte.
    void applyColor(float r, float g, float b);

private:
    static QorButtonImage* make(const std::string& normal, const std::string& selected, const std::string* disabled,
                                engine::Ref* target, engine::SEL_MenuHandler selector);
};
