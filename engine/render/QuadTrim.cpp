#include "engine/render/QuadTrim.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool sameColour(const Color4B& a, const Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The part [lo, hi] of the quad's side (0..1) whose coordinate, running
// from `from` to `to`, lies in [min, max]; false when there is none.
bool span(float from, float to, float min, float max, float& lo, float& hi) {
    if (from == to) {
        lo = 0;
        hi = 1;
        return from >= min && from <= max;
    }
    float a = (min - from) / (to - from), b = (max - from) / (to - from);
    lo = std::max(0.0f, std::min(a, b));
    hi = std::min(1.0f, std::max(a, b));
    return lo < hi;
}

}  // namespace

Trim trimToVisible(const Quad& q, const UvBox& box, Quad& out) {
    out = q;
    if (q.bl.v != q.br.v || q.tl.v != q.tr.v || q.bl.u != q.tl.u || q.br.u != q.tr.u) return Trim::Whole;
    if (!sameColour(q.bl.color, q.br.color) || !sameColour(q.bl.color, q.tl.color) ||
        !sameColour(q.bl.color, q.tr.color))
        return Trim::Whole;
    // Side vectors along u (bl to br) and along v (bl to tl).
    const float ax = q.br.x - q.bl.x, ay = q.br.y - q.bl.y;
    const float bx = q.tl.x - q.bl.x, by = q.tl.y - q.bl.y;
    const float tolerance = 1e-3f * (std::fabs(ax) + std::fabs(ay) + std::fabs(bx) + std::fabs(by));
    if (std::fabs(q.bl.x + ax + bx - q.tr.x) > tolerance || std::fabs(q.bl.y + ay + by - q.tr.y) > tolerance)
        return Trim::Whole;

    float s0, s1, t0, t1;
    if (!span(q.bl.u, q.br.u, box.u0, box.u1, s0, s1) || !span(q.bl.v, q.tl.v, box.v0, box.v1, t0, t1))
        return Trim::Nothing;
    if (s0 == 0 && s1 == 1 && t0 == 0 && t1 == 1) return Trim::Whole;

    // Weights of the four corners, so that a side left as it was keeps its
    // corners bit for bit.
    auto corner = [&](Vertex& v, float s, float t) {
        const float wbl = (1 - s) * (1 - t), wbr = s * (1 - t), wtl = (1 - s) * t, wtr = s * t;
        v.x = wbl * q.bl.x + wbr * q.br.x + wtl * q.tl.x + wtr * q.tr.x;
        v.y = wbl * q.bl.y + wbr * q.br.y + wtl * q.tl.y + wtr * q.tr.y;
        v.u = (1 - s) * q.bl.u + s * q.br.u;
        v.v = (1 - t) * q.bl.v + t * q.tl.v;
    };
    corner(out.bl, s0, t0);
    corner(out.br, s1, t0);
    corner(out.tl, s0, t1);
    corner(out.tr, s1, t1);
    return Trim::Part;
}

}  // namespace engine
