/*
 * Flattens a node tree into a list of plain records and writes that list as JSON. dumpNodeTree
 * labels the root and hands it to a recursive walk, which appends each node before its children,
 * so a parent's index is always lower than its children's. The records copy what they need and
 * hold no pointers to nodes, so they can outlive the tree.
 */
#include "engine/scene/NodeDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace engine {

std::string nodePicture(const Node& node) {
    // The casts accept subclasses too. A sprite without a texture yields an empty name, which
    // makes the callers fall back to the kind.
    if (auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->getTexture() ? sprite->getTexture()->source() : std::string();
    if (auto* particles = dynamic_cast<const ParticleSystem*>(&node)) return particles->getFile();
    return {};
}

namespace {

void walk(const Node& node, int parent, const std::string& label, Vec2 units, std::vector<DumpedNode>& out) {
    DumpedNode d;
    d.parent = parent;
    d.kind = nodeKind(node);
    d.picture = nodePicture(node);
    // Any "#n" is already on the label: the parent's loop adds it, since a node alone cannot tell
    // whether siblings share its name.
    d.label = label;
    d.path = parent < 0 ? label : out[static_cast<size_t>(parent)].path + "/" + label;
    // Each axis has its own factor; scale and rotation are left as they are.
    d.position = {node.getPositionX() * units.x, node.getPositionY() * units.y};
    d.scaleX = node.getScaleX();
    d.scaleY = node.getScaleY();
    d.rotation = node.getRotation();
    d.zOrder = node.getZOrder();
    d.visible = node.isVisible();
    d.opacity = node.getOpacity();
    d.tag = node.getTag();
    // Kept as an index because the recursion grows the vector, which may move its elements.
    const int self = static_cast<int>(out.size());
    out.push_back(std::move(d));

    // Sorted in a copy, since the tree is const and its own list may be in z-order by now.
    std::vector<const Node*> children(node.getChildren().begin(), node.getChildren().end());
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* a, const Node* b) { return a->getOrderOfArrival() < b->getOrderOfArrival(); });
    std::map<std::string, int> seen;
    for (const Node* child : children) {
        std::string picture = nodePicture(*child);
        std::string childLabel = picture.empty() ? nodeKind(*child) : picture;
        // Counted under the plain label, before the suffix is added: three children showing
        // eye.png become eye.png, eye.png#2 and eye.png#3.
        int n = ++seen[childLabel];
        if (n > 1) childLabel += "#" + std::to_string(n);
        walk(*child, self, childLabel, units, out);
    }
}

void appendString(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters. As unsigned they are copied unchanged, which keeps UTF-8 intact.
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

// JSON has no infinity or NaN: such a value (a node sent beyond every
// place) is written as null, so that the dump stays readable by every JSON
// reader. Far values take an exponent rather than dozens of digits.
void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    // 1.5 is written as 1.500 and 1e20 as 1.000000e+20. Below the 1e15 switch the fixed form stays
    // well within the buffer.
    std::snprintf(buf, sizeof buf, std::fabs(v) < 1e15 ? "%.3f" : "%.6e", v);
    out += buf;
}

}  // namespace

std::string nodeKind(const Node& node) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    // Copied into the string before the buffer is freed. If demangling fails, the raw type name
    // serves instead.
    std::string name = status == 0 && demangled ? demangled : typeid(node).name();
    // The demangler allocates with malloc, so free is the match; null is allowed.
    std::free(demangled);
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

std::vector<DumpedNode> dumpNodeTree(const Node& root, Vec2 units) {
    std::vector<DumpedNode> out;
    std::string picture = nodePicture(root);
    walk(root, -1, picture.empty() ? nodeKind(root) : picture, units, out);
    return out;
}

std::string nodeDumpToJson(const std::vector<DumpedNode>& nodes) {
    std::string out = "{\"nodes\": [\n";
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The index written is the place in the vector, so a list that was filtered or reordered
        // would no longer match its parent numbers.
        const DumpedNode& n = nodes[i];
        out += "  {\"index\": " + std::to_string(i) + ", \"parent\": " + std::to_string(n.parent) + ", \"kind\": ";
        appendString(out, n.kind);
        out += ", \"picture\": ";
        appendString(out, n.picture);
        out += ", \"path\": ";
        appendString(out, n.path);
        out += ", \"x\": ";
        appendNumber(out, n.position.x);
        out += ", \"y\": ";
        appendNumber(out, n.position.y);
        out += ", \"scaleX\": ";
        appendNumber(out, n.scaleX);
        out += ", \"scaleY\": ";
        appendNumber(out, n.scaleY);
        out += ", \"rotation\": ";
        appendNumber(out, n.rotation);
        out += ", \"z\": " + std::to_string(n.zOrder);
        out += std::string(", \"visible\": ") + (n.visible ? "true" : "false");
        out += ", \"opacity\": " + std::to_string(n.opacity);
        out += ", \"tag\": " + std::to_string(n.tag) + "}";
        // Comparing i + 1 avoids a comma after the last entry.
        out += i + 1 < nodes.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}

}  // namespace engine
