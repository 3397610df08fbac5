#version 440
#extension GL_GOOGLE_include_directive : require
#include "fragment.glsl"

layout(binding = 2) uniform sampler2D second;

void main() {
    pixel = texture(first, uv, kSharpen) * color * Coverage() * Brightness(texture(second, place).rgb);
}
