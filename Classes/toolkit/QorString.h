#pragma once
// QorString: a text as an engine object, mostly for numbered asset names
// ("char%d_face.png") and the frame lists of animations.
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Ref.h"

class QorString : public engine::Ref {
public:
    bool init(std::string text) {
        text_ = std::move(text);
        return true;
    }

    // A new autoreleased string holding the printf-formatted text.
    template <class... Args>
    static QorString* stringWithFormat(const char* fmt, const Args&... args) {
        return engine::createAutoreleased<QorString>(engine::format(fmt, args...));
    }
    // A new string owned by the caller: the holder keeps its only reference.
    static engine::RefPtr<QorString> string(const std::string& text) {
        QorString* s = new QorString();
        s->init(text);
        return engine::RefPtr<QorString>::adopt(s);
    }

    const char* fetchstring() const { return text_.c_str(); }
    void applystring(const std::string& text) { text_ = text; }

private:
    std::string text_;
};
