#pragma once
// A snapshot of a node tree for layout checks: every node with its picture
// (or its kind), its parent, position, scale, rotation, z-order, visibility,
// opacity and tag, and a JSON writer for it.
//
// Nodes come depth first from the root, each parent's children in the order
// they were added (so "the second char1_eye.png of the face layer" means the
// second one created there, whatever their z-orders). A node's `label` is
// its picture name, or its kind when it shows no picture; its `path` joins
// the labels from the root with '/', and a label that repeats among
// siblings gets "#2", "#3"... in order of arrival ("Scene/Layer#2").
// Positions are the node's own position in its parent's space times
// `units` (1 for points; the caller's factor for any other unit).
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Node;

struct DumpedNode {
    int parent = -1;      // index into the dump, -1 for the root
    std::string kind;     // the node's class, e.g. "Sprite", "ParticleSystem"
    std::string picture;  // texture source or particle file; empty when none
    std::string label;    // picture, else kind
    std::string path;     // labels from the root, e.g. "Scene/Layer#2/eye.png"
    Vec2 position;        // in the parent's space, times `units`
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    int zOrder = 0;
    bool visible = true;
    int opacity = 255;
    int tag = -1;
};

// The class name of a node, without namespaces ("Sprite", "HelloWorld").
std::string nodeKind(const Node& node);
// The picture or particle file a node shows; empty when none.
std::string nodePicture(const Node& node);

std::vector<DumpedNode> dumpNodeTree(const Node& root, Vec2 units = {1, 1});

// {"nodes": [{"index": 0, "parent": -1, "kind": ..., "picture": ..., "path":
// ..., "x": ..., "y": ..., "scaleX": ..., "scaleY": ..., "rotation": ...,
// "z": ..., "visible": ..., "opacity": ..., "tag": ...}, ...]}
std::string nodeDumpToJson(const std::vector<DumpedNode>& nodes);

}  // namespace engine
