// The default shader's sources (GLSL 330, or GLSL ES 3.00 in the browser: GLSL_HEADER): vertex
// colours times the bound texture on unit 0. Draws of the 1x1 white texture use the colour-only fragment shader instead: the same pixels
// (the colour times exactly one) without a texture fetch per pixel. Draws that the batch makes
// without blending (every sample fully transparent or fully opaque) use the cut-out shader,
// which drops the transparent samples that blending would have left unseen.
#pragma once

#include "gl_dialect.h"

static const char DEFAULT_VERTEX_SHADER[] = GLSL_HEADER R"glsl(layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexTexCoord;
layout(location = 2) in vec4 vertexColor;
uniform mat4 mvp;
out vec2 fragTexCoord;
out vec4 fragColor;
void main()
{
    fragTexCoord = vertexTexCoord;
    fragColor = vertexColor;
    gl_Position = mvp*vec4(vertexPosition, 0.0, 1.0);
}
)glsl";

// What the textured fragment shaders read and write.
#define TEXTURED_FRAGMENT_INTERFACE \
    GLSL_HEADER                     \
    "in vec2 fragTexCoord;\n"       \
    "in vec4 fragColor;\n"          \
    "uniform sampler2D texture0;\n" \
    "out vec4 finalColor;\n"

static const char DEFAULT_FRAGMENT_SHADER[] = TEXTURED_FRAGMENT_INTERFACE R"glsl(void main()
{
    finalColor = texture(texture0, fragTexCoord)*fragColor;
}
)glsl";

static const char COLOUR_FRAGMENT_SHADER[] = GLSL_HEADER R"glsl(in vec2 fragTexCoord;
in vec4 fragColor;
out vec4 finalColor;
void main()
{
    finalColor = fragColor;
}
)glsl";

static const char CUTOUT_FRAGMENT_SHADER[] = TEXTURED_FRAGMENT_INTERFACE R"glsl(void main()
{
    finalColor = texture(texture0, fragTexCoord)*fragColor;
    if (finalColor.a < 0.5) discard;
}
)glsl";
