/*
 * Appends and reads the objects; a null is dropped on append, and reading past the end gives null.
 */
#include "toolkit/QorArray.h"

QorArray* QorArray::create() {
    return engine::createAutoreleased<QorArray>();
}

void QorArray::setObject(engine::Ref* object) {
    if (object) objects_.emplace_back(object);
}

engine::Ref* QorArray::fetchObject(unsigned index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}
