#pragma once
// Call-function actions: instants that call back the game when reached.
// The selector forms hold a reference to their callback target (and
// CallFuncO to its object) while the action lives, so a callback never
// reaches a freed object. The std::function forms suit engine code and
// tests. A callback may stop the actions of its own node or remove the
// node: the node lives until the frame's actions are done, and a stopped
// composite action does nothing more.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    bool init(Ref* target, SEL_CallFunc selector);
    bool init(std::function<void()> function);
    void update(float) override { execute(); }
    virtual void execute();
    CallFunc* clone() const override;
    Ref* getTargetCallback() const { return selectorTarget_.get(); }

protected:
    RefPtr<Ref> selectorTarget_;

private:
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> function_;
};

// Called with the node that runs the action.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(Ref* target, SEL_CallFuncN selector);
    bool init(std::function<void(Node*)> function);
    void execute() override;
    CallFuncN* clone() const override;

private:
    SEL_CallFuncN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

// Called with the node and a data pointer that the action only carries.
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    bool init(Ref* target, SEL_CallFuncND selector, void* data);
    void execute() override;
    CallFuncND* clone() const override;

private:
    SEL_CallFuncND selector_ = nullptr;
    void* data_ = nullptr;
};

// Called with an object, retained while the action lives.
class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Ref* target, SEL_CallFuncO selector, Ref* object);
    bool init(Ref* target, SEL_CallFuncO selector, Ref* object);
    void execute() override;
    CallFuncO* clone() const override;
    Ref* getObject() const { return object_.get(); }

private:
    SEL_CallFuncO selector_ = nullptr;
    RefPtr<Ref> object_;
};

}  // namespace engine
