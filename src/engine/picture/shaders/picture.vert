#version 440
#extension GL_GOOGLE_include_directive : require
#include "picture.glsl"

layout(location = 0) in vec4 corner;
layout(location = 1) in vec2 cornerPlace;
layout(location = 2) in vec4 cornerColor;
layout(location = 0) out vec2 place;
layout(location = 1) out vec2 uv;
layout(location = 2) out vec4 color;

void main() {
    place = cornerPlace;
    uv = region.xy + cornerPlace * region.zw;
    color = cornerColor * opacity;
    gl_Position = matrix * corner;
}
