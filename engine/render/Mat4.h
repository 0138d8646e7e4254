#pragma once
// 4x4 matrices for the projections (column-major, as GL takes them).
#include <array>
#include <cmath>

namespace engine {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(i, k) * o.at(k, j);
                r.at(i, j) = s;
            }
        return r;
    }

    // Maps x in [0, w] and y in [0, h] onto clip space, y up.
    static Mat4 ortho(float w, float h) {
        Mat4 r;
        r.at(0, 0) = 2.0f / w;
        r.at(1, 1) = 2.0f / h;
        r.at(2, 2) = -1.0f / 2048.0f;
        r.at(0, 3) = -1.0f;
        r.at(1, 3) = -1.0f;
        return r;
    }

    // A 60 degree perspective looking straight at the area [0, w] x [0, h]
    // from in front of its centre: at z = 0 it matches ortho(w, h), points
    // with positive z come towards the eye.
    static Mat4 perspective(float w, float h) {
        const float fovy = 60.0f * 3.14159265f / 180.0f;
        float eye = h * 0.5f / std::tan(fovy * 0.5f);
        float nearZ = eye * 0.05f, farZ = eye + 4096.0f;
        float f = 1.0f / std::tan(fovy * 0.5f);
        Mat4 p;
        p.at(0, 0) = f / (w / h);
        p.at(1, 1) = f;
        p.at(2, 2) = (farZ + nearZ) / (nearZ - farZ);
        p.at(2, 3) = 2.0f * farZ * nearZ / (nearZ - farZ);
        p.at(3, 2) = -1.0f;
        p.at(3, 3) = 0.0f;
        Mat4 view;  // translate the area's centre to (0, 0, -eye)
        view.at(0, 3) = -w * 0.5f;
        view.at(1, 3) = -h * 0.5f;
        view.at(2, 3) = -eye;
        return p * view;
    }
};

}  // namespace engine
