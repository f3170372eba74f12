// The 2D camera: its matrix and the conversions between world and screen points.

#include "core/camera.h"

#include <cmath>

static constexpr float DEGREES_TO_RADIANS = 3.14159265358979323846f/180.0f;

void GetCameraMatrix2D(Camera2D camera, float matrix[16])
{
    float c = cosf(camera.rotation*DEGREES_TO_RADIANS);
    float s = sinf(camera.rotation*DEGREES_TO_RADIANS);
    float z = camera.zoom;
    // screen = offset + R*(z*(world - target))
    float tx = camera.offset.x - z*(c*camera.target.x - s*camera.target.y);
    float ty = camera.offset.y - z*(s*camera.target.x + c*camera.target.y);

    const float m[16] = {
        z*c,  z*s,  0.0f, 0.0f,
        -z*s, z*c,  0.0f, 0.0f,
        0.0f, 0.0f, 1.0f, 0.0f,
        tx,   ty,   0.0f, 1.0f
    };
    for (int i = 0; i < 16; i++) matrix[i] = m[i];
}

// Get the screen space position of a 2D world point seen through the camera
Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera)
{
    float c = cosf(camera.rotation*DEGREES_TO_RADIANS);
    float s = sinf(camera.rotation*DEGREES_TO_RADIANS);
    float dx = (position.x - camera.target.x)*camera.zoom;
    float dy = (position.y - camera.target.y)*camera.zoom;
    return Vector2{ camera.offset.x + dx*c - dy*s, camera.offset.y + dx*s + dy*c };
}

// Get the world space position of a screen point seen through the camera (the inverse;
// a zoom of 0 has none and gives infinities or NaN)
Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera)
{
    float c = cosf(camera.rotation*DEGREES_TO_RADIANS);
    float s = sinf(camera.rotation*DEGREES_TO_RADIANS);
    float dx = (position.x - camera.offset.x)/camera.zoom;
    float dy = (position.y - camera.offset.y)/camera.zoom;
    return Vector2{ camera.target.x + dx*c + dy*s, camera.target.y - dx*s + dy*c };
}
