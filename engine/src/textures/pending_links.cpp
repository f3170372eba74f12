// TEMPORARY: weak stand-ins for renderer and core functions that other branches define, so
// this branch links on its own. The real definitions replace them; delete this file once
// render/batch.cpp and the core window and timing code are on main.

#include "engine.h"
#include "render/render.h"

__attribute__((weak)) void RenderBegin(RenderPrimitive, unsigned int) {}
__attribute__((weak)) void RenderReserve(int) {}
__attribute__((weak)) void RenderVertex(float, float, float, float, Color) {}
__attribute__((weak)) void RenderFlush(void) {}
__attribute__((weak)) bool RenderIsReady(void) { return false; }
__attribute__((weak)) std::vector<Color> RenderReadScreenPixels(int, int) { return {}; }
__attribute__((weak)) int GetScreenWidth(void) { return 0; }
__attribute__((weak)) int GetScreenHeight(void) { return 0; }
__attribute__((weak)) int GetFPS(void) { return 0; }
