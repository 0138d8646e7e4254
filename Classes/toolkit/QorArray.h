#pragma once
// QorArray: an ordered list of engine objects; it holds a reference to each.
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

class QorArray : public engine::Ref {
public:
    static QorArray* create();
    bool init() { return true; }

    // A new array of the objects up to the terminating nullptr, which must
    // end the list: setObjects(a, b, nullptr). Null when the first object is
    // null.
    static QorArray* setObjects(std::nullptr_t) { return nullptr; }
    template <class... Rest>
    requires(sizeof...(Rest) > 0) static QorArray* setObjects(engine::Ref* first, Rest... rest) {
        static_assert(std::is_null_pointer_v<std::tuple_element_t<sizeof...(Rest) - 1, std::tuple<Rest...>>>,
                      "setObjects: end the list with nullptr");
        if (!first) return nullptr;
        QorArray* array = create();
        bool open = true;
        array->appendUntilNull(open, first);
        (array->appendUntilNull(open, rest), ...);
        return array;
    }

    void setObject(engine::Ref* object);
    unsigned fetchObjectCount() const { return static_cast<unsigned>(objects_.size()); }
    // Null for an index past the end.
    engine::Ref* fetchObject(unsigned index) const;

private:
    void appendUntilNull(bool& open, std::nullptr_t) { open = false; }
    template <class T>
    void appendUntilNull(bool& open, T* object) {
        if (!object) open = false;
        if (open) setObject(object);
    }

    std::vector<engine::RefPtr<engine::Ref>> objects_;
};
