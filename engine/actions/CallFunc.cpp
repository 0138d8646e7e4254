/*
 * Actions whose work is a callback, given as a member function of a Ref object or, for CallFunc
 * and CallFuncN, also as a std::function. They differ in what the callback receives: nothing, the
 * target node, the node with a data pointer, or another object. init() only stores the parts,
 * execute() makes the call, and clone() builds a new action from the same parts.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return createAutoreleased<CallFunc>(target, selector);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(Ref* target, SEL_CallFunc selector) {
    selectorTarget_ = target;
    selector_ = selector;
    return true;
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::execute() {
    // A selector needs its object as well; with neither a complete pair nor a function, nothing is
    // called.
    if (selector_ && selectorTarget_)
        (selectorTarget_.get()->*selector_)();
    else if (function_)
        function_();
}

CallFunc* CallFunc::clone() const {
    // The function object is copied, so anything it captured by value is separate in the clone,
    // while pointers and references still lead to the same things.
    return function_ ? create(function_) : create(selectorTarget_.get(), selector_);
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return createAutoreleased<CallFuncN>(target, selector);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(Ref* target, SEL_CallFuncN selector) {
    selectorTarget_ = target;
    selector_ = selector;
    return true;
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

void CallFuncN::execute() {
    // The callback gets target_, the node set by startWithTarget(), and not the object the
    // selector is called on.
    if (selector_ && selectorTarget_)
        (selectorTarget_.get()->*selector_)(target_);
    else if (function_)
        function_(target_);
}

CallFuncN* CallFuncN::clone() const {
    return function_ ? create(function_) : create(selectorTarget_.get(), selector_);
}

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    return createAutoreleased<CallFuncND>(target, selector, data);
}

bool CallFuncND::init(Ref* target, SEL_CallFuncND selector, void* data) {
    selectorTarget_ = target;
    selector_ = selector;
    // Just the pointer is stored; what it points to must stay valid for as long as this action or
    // a clone can still run.
    data_ = data;
    return true;
}

void CallFuncND::execute() {
    if (selector_ && selectorTarget_) (selectorTarget_.get()->*selector_)(target_, data_);
}

CallFuncND* CallFuncND::clone() const {
    return create(selectorTarget_.get(), selector_, data_);
}

CallFuncO* CallFuncO::create(Ref* target, SEL_CallFuncO selector, Ref* object) {
    return createAutoreleased<CallFuncO>(target, selector, object);
}

bool CallFuncO::init(Ref* target, SEL_CallFuncO selector, Ref* object) {
    selectorTarget_ = target;
    selector_ = selector;
    object_ = object;
    return true;
}

void CallFuncO::execute() {
    // The object is passed on even when it is null, so the callback has to allow for that if none
    // was given.
    if (selector_ && selectorTarget_) (selectorTarget_.get()->*selector_)(object_.get());
}

CallFuncO* CallFuncO::clone() const {
    // The clone calls the same receiver with the same object; neither is copied.
    return create(selectorTarget_.get(), selector_, object_.get());
}

}  // namespace engine
