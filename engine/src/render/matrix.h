// Column-major 4x4 matrices as OpenGL takes them: just what the 2D renderer needs.
#pragma once

struct Matrix4 {
    float m[16];                // column-major: m[column*4 + row]
};

inline Matrix4 MatrixIdentity4(void)
{
    Matrix4 r = {};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

// Orthographic projection; with bottom > top, y grows downwards.
inline Matrix4 MatrixOrtho4(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    Matrix4 r = {};
    r.m[0] = 2.0f/(right - left);
    r.m[5] = 2.0f/(top - bottom);
    r.m[10] = -2.0f/(farPlane - nearPlane);
    r.m[12] = -(right + left)/(right - left);
    r.m[13] = -(top + bottom)/(top - bottom);
    r.m[14] = -(farPlane + nearPlane)/(farPlane - nearPlane);
    r.m[15] = 1.0f;
    return r;
}

// a*b: b applies first.
inline Matrix4 MatrixMultiply4(const Matrix4 &a, const Matrix4 &b)
{
    Matrix4 r;
    for (int column = 0; column < 4; column++) {
        for (int row = 0; row < 4; row++) {
            float sum = 0.0f;
            for (int k = 0; k < 4; k++) sum += a.m[k*4 + row]*b.m[column*4 + k];
            r.m[column*4 + row] = sum;
        }
    }
    return r;
}
