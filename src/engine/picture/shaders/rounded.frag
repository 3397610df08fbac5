#version 440
#extension GL_GOOGLE_include_directive : require
#include "fragment.glsl"

void main() {
    pixel = texture(first, uv, kSharpen) * color * Coverage();
}
