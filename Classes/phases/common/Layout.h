#pragma once
// The layout vocabulary every phase shares.
//
// RefPoint is a point (or an offset) in reference units of the 1024 x 768
// frame; toPoints turns it into the window's points. PerPatient<T> is a row
// of a table with one entry per patient (1 hippo, 2 elephant, 3 frog,
// 4 giraffe), read with forPatient. park() sends a node to the off-screen
// place where nodes that leave play wait.
#include <array>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

struct RefPoint {
    float X = 0, Y = 0;
};

inline constexpr int kPatients = 4;

template <class T>
using PerPatient = std::array<T, kPatients>;

// The entry of a patient; a number outside 1..4 reads the first row, so a
// bad patient number still shows a whole scene.
template <class T>
const T& forPatient(const PerPatient<T>& table, int patient) {
    return table[patient >= 1 && patient <= kPatients ? static_cast<size_t>(patient - 1) : 0];
}

// Entry n (1-based) of a fixed list; outside the list, the first entry.
template <class T, size_t N>
const T& oneBased(const std::array<T, N>& table, int n) {
    return table[n >= 1 && static_cast<size_t>(n) <= N ? static_cast<size_t>(n - 1) : 0];
}

// (W·X/1024, H·Y/768): a position, or an offset added to a point in points.
engine::Vec2 toPoints(RefPoint at);
// Places a node at a point in reference units.
void placeAt(engine::Node* node, RefPoint at);

// Where a node that leaves play goes, in reference units.
inline constexpr RefPoint kOffScreen{10000, 10000};
void park(engine::Node* node);
