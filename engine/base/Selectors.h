#pragma once
// Member-function callbacks, as the game's design names them: a target
// object and a selector. A selector of a derived class is converted with
// the macros below, e.g. schedule_selector(HelloWorld::func_bag_open).
namespace engine {

class Ref;
class Node;

using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

}  // namespace engine

#define schedule_selector(M) static_cast<engine::SEL_SCHEDULE>(&M)
#define callfunc_selector(M) static_cast<engine::SEL_CallFunc>(&M)
#define callfuncN_selector(M) static_cast<engine::SEL_CallFuncN>(&M)
#define callfuncND_selector(M) static_cast<engine::SEL_CallFuncND>(&M)
#define callfuncO_selector(M) static_cast<engine::SEL_CallFuncO>(&M)
#define menu_selector(M) static_cast<engine::SEL_MenuHandler>(&M)
