// The 2D camera's transformation, shared by BeginMode2D and the world/screen conversions.
#pragma once

#include "engine.h"

// World to screen: translate by -target, scale by zoom, rotate by rotation degrees (clockwise on
// screen), translate by +offset. Column-major 4x4, as the renderer takes it.
void GetCameraMatrix2D(Camera2D camera, float matrix[16]);
