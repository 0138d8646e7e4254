/*
 * Deforms a node's grid for a set of timed effects by moving the corners of one connected mesh.
 * The init methods here store the parameters and hand duration and grid size to the base; while
 * the effect runs, apply turns the progress t into new corner positions. These are worked out from
 * the original mesh, not from the last update's, so nothing accumulates between updates.
 */
#include "engine/actions/grid/GridEffects.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * kPi;

// Applies `fn(i, j, original) -> Vec3` to every corner of a plain grid.
template <class F>
void eachVertex(Grid& g, F fn) {
    GridSize s = g.size();
    // Both bounds are inclusive because corners are visited, not cells: a 4 by 3 grid has 5 by 4 =
    // 20 corners.
    for (int j = 0; j <= s.y; ++j)
        for (int i = 0; i <= s.x; ++i) g.setVertex(i, j, fn(i, j, g.originalVertex(i, j)));
}

// The node's box in world points (the grid covers the world).
Rect worldBox(const Node* n) {
    if (!n) return {};
    const Size& cs = n->getContentSize();
    return n->nodeToWorldTransform().apply(Rect{0, 0, cs.width, cs.height});
}

}  // namespace

Shaky3D* Shaky3D::create(float d, GridSize size, int range, bool shakeZ) {
    return createAutoreleased<Shaky3D>(d, size, range, shakeZ);
}
bool Shaky3D::init(float d, GridSize size, int range, bool shakeZ) {
    range_ = range;
    shakeZ_ = shakeZ;
    return initWithDuration(d, size);
}
// Draws fresh offsets on each update and ignores t, so the shake keeps its full strength to the
// end. Neighbouring cells share corners, so the sheet stretches but does not tear.
void Shaky3D::apply(Grid& g, float) {
    auto r = static_cast<float>(range_);
    eachVertex(g, [&](int, int, Vec3 o) {
        return Vec3{o.x + gridRandom(-r, r), o.y + gridRandom(-r, r), shakeZ_ ? o.z + gridRandom(-r, r) : o.z};
    });
}

Waves3D* Waves3D::create(float d, GridSize size, unsigned waves, float amplitude) {
    return createAutoreleased<Waves3D>(d, size, waves, amplitude);
}
bool Waves3D::init(float d, GridSize size, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(d, size);
}
void Waves3D::apply(Grid& g, float t) {
    // The phase makes waves_ full turns over the run: with 2 waves, t = 0.25 gives pi. Whole turns
    // bring the mesh at t = 1 back to its shape at t = 0, which is already wavy.
    float phase = t * kTwoPi * static_cast<float>(waves_);
    eachVertex(g, [&](int, int, Vec3 o) {
        return Vec3{o.x, o.y, o.z + std::sin(phase + (o.x + o.y) * 0.01f) * amplitude_};
    });
}

namespace {
// Turns the sheet by `angle` about the line x = axis (vertical) or
// y = axis (horizontal).
void flip(Grid& g, float angle, float axis, bool vertical) {
    float c = std::cos(angle), s = std::sin(angle);
    eachVertex(g, [&](int, int, Vec3 o) {
        // With axis 100, a corner at x = 150 goes to x = 100, z = 50 at a quarter turn and to x =
        // 50, z = 0 at a half turn. The original z is replaced, not added to.
        if (vertical) return Vec3{axis + (o.x - axis) * c, o.y, (o.x - axis) * s};
        return Vec3{o.x, axis + (o.y - axis) * c, (o.y - axis) * s};
    });
}
}  // namespace

FlipX3D* FlipX3D::create(float d) {
    return createAutoreleased<FlipX3D>(d);
}
void FlipX3D::apply(Grid& g, float t) {
    // t = 1 is half a turn, which leaves the sheet mirrored. The box is looked up on each update,
    // so the axis follows a node that moves meanwhile.
    flip(g, kPi * t, worldBox(target_).midX(), true);
}

FlipY3D* FlipY3D::create(float d) {
    return createAutoreleased<FlipY3D>(d);
}
void FlipY3D::apply(Grid& g, float t) {
    flip(g, kPi * t, worldBox(target_).midY(), false);
}

Ripple3D* Ripple3D::create(float d, GridSize size, Vec2 centre, float radius, unsigned waves, float amplitude) {
    return createAutoreleased<Ripple3D>(d, size, centre, radius, waves, amplitude);
}
bool Ripple3D::init(float d, GridSize size, Vec2 centre, float radius, unsigned waves, float amplitude) {
    centre_ = centre;
    radius_ = radius;
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(d, size);
}
void Ripple3D::apply(Grid& g, float t) {
    float phase = t * kTwoPi * static_cast<float>(waves_);
    eachVertex(g, [&](int, int, Vec3 o) {
        float r = (Vec2{o.x, o.y} - centre_).length();
        // Corners on or outside the circle stay put, and a zero radius never reaches the division
        // below.
        if (r >= radius_ || radius_ <= 0) return o;
        // Squaring the falloff brings the height smoothly to zero at the circle: with radius 100,
        // a corner 50 away gets a quarter of the amplitude.
        float fall = (radius_ - r) / radius_;
        return Vec3{o.x, o.y, o.z + std::sin(phase + r * 0.1f) * amplitude_ * fall * fall};
    });
}

Liquid* Liquid::create(float d, GridSize size, unsigned waves, float amplitude) {
    return createAutoreleased<Liquid>(d, size, waves, amplitude);
}
bool Liquid::init(float d, GridSize size, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithDuration(d, size);
}
void Liquid::apply(Grid& g, float t) {
    float phase = t * kTwoPi * static_cast<float>(waves_);
    GridSize s = g.size();
    eachVertex(g, [&](int i, int j, Vec3 o) {
        if (i == 0 || j == 0 || i == s.x || j == s.y) return o;  // the rim stays put
        return Vec3{o.x + std::sin(phase + o.x * 0.01f) * amplitude_, o.y + std::sin(phase + o.y * 0.01f) * amplitude_,
                    o.z};
    });
}

Waves* Waves::create(float d, GridSize size, unsigned waves, float amplitude, bool horizontal, bool vertical) {
    return createAutoreleased<Waves>(d, size, waves, amplitude, horizontal, vertical);
}
bool Waves::init(float d, GridSize size, unsigned waves, float amplitude, bool horizontal, bool vertical) {
    waves_ = waves;
    amplitude_ = amplitude;
    horizontal_ = horizontal;
    vertical_ = vertical;
    return initWithDuration(d, size);
}
void Waves::apply(Grid& g, float t) {
    float phase = t * kTwoPi * static_cast<float>(waves_);
    eachVertex(g, [&](int, int, Vec3 o) {
        Vec3 v = o;
        // Both shifts read the original o, not v, so with both flags set neither wave bends the
        // other.
        if (vertical_) v.x += std::sin(phase + o.y * 0.01f) * amplitude_;
        if (horizontal_) v.y += std::sin(phase + o.x * 0.01f) * amplitude_;
        return v;
    });
}

Twirl* Twirl::create(float d, GridSize size, Vec2 centre, unsigned twirls, float amplitude) {
    return createAutoreleased<Twirl>(d, size, centre, twirls, amplitude);
}
bool Twirl::init(float d, GridSize size, Vec2 centre, unsigned twirls, float amplitude) {
    centre_ = centre;
    twirls_ = twirls;
    amplitude_ = amplitude;
    return initWithDuration(d, size);
}
void Twirl::apply(Grid& g, float t) {
    Size area = g.area();
    float reach = Vec2{area.width, area.height}.length() * 0.5f;
    // cos(pi/2 + x) equals -sin(x), so the swing is zero at t = 0 and t = 1 and the sheet starts
    // and ends flat. One twirl gives -1 at t = 0.25.
    float swing = std::cos(kPi * 0.5f + t * kTwoPi * static_cast<float>(twirls_));
    eachVertex(g, [&](int, int, Vec3 o) {
        Vec2 d = Vec2{o.x, o.y} - centre_;
        float r = d.length() / reach;
        // Points near the centre turn most, the far corners hardly.
        float a = (1.0f - std::min(r, 1.0f)) * swing * amplitude_ * 0.1f;
        float c = std::cos(a), s = std::sin(a);
        return Vec3{centre_.x + d.x * c - d.y * s, centre_.y + d.x * s + d.y * c, o.z};
    });
}

Lens3D* Lens3D::create(float d, GridSize size, Vec2 centre, float radius) {
    return createAutoreleased<Lens3D>(d, size, centre, radius);
}
bool Lens3D::init(float d, GridSize size, Vec2 centre, float radius) {
    centre_ = centre;
    radius_ = radius;
    return initWithDuration(d, size);
}
void Lens3D::apply(Grid& g, float) {
    eachVertex(g, [&](int, int, Vec3 o) {
        float r = (Vec2{o.x, o.y} - centre_).length();
        if (r >= radius_ || radius_ <= 0) return o;
        float k = 1.0f - r / radius_;
        // Raising the middle towards the eye magnifies it in perspective.
        return Vec3{o.x, o.y, o.z + k * k * radius_ * 0.7f};
    });
}

PageTurn3D* PageTurn3D::create(float d, GridSize size) {
    return createAutoreleased<PageTurn3D>(d, size);
}
void PageTurn3D::apply(Grid& g, float t) {
    Size area = g.area();
    // The fold is a slanted line sweeping from beyond the right edge to
    // beyond the left; past it the sheet wraps round a cylinder and lies
    // flipped over on the far side.
    const float radius = area.width * 0.08f;
    const Vec2 n{0.94f, 0.34f};  // unit normal of the fold, pointing at the curled part
    float start = area.width * n.x + area.height * n.y;
    // At t = 0 the fold touches the corner (width, height), so nothing is curled yet. It ends far
    // enough past the origin for that corner to go round too: for 1000 by 500, start is 1110 and
    // the last fold about -451.
    float fold = start - t * (start + kPi * radius + area.width * 0.2f);
    eachVertex(g, [&](int, int, Vec3 o) {
        float d = o.x * n.x + o.y * n.y - fold;
        if (d <= 0) return o;
        float a = d / radius;
        float back, z;
        // Distance along the sheet becomes arc length on the cylinder, so the paper is not
        // stretched there. At a = pi both branches give back = 0 and z = 2 * radius, so the curl
        // joins the flat part without a gap.
        if (a < kPi) {
            back = radius * std::sin(a);
            z = radius * (1.0f - std::cos(a));
        } else {
            back = -(d - kPi * radius);
            z = 2.0f * radius;
        }
        return Vec3{o.x + (back - d) * n.x, o.y + (back - d) * n.y, z};
    });
}

}  // namespace engine
