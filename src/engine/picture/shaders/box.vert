#version 440
#extension GL_GOOGLE_include_directive : require
#include "box.glsl"

layout(location = 0) in vec4 corner;
layout(location = 1) in vec2 cornerPlace;
layout(location = 0) out vec2 place;

void main() {
    place = cornerPlace;
    gl_Position = matrix * corner;
}
