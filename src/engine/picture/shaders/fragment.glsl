#include "picture.glsl"

layout(location = 0) in vec2 place;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 0) out vec4 pixel;
layout(binding = 1) uniform sampler2D first;

// Leaning to the larger of two mipmap levels keeps small cards crisp at the price of one plain sample.
const float kSharpen = -0.4;

// How much of the pixel lies inside the rounded outline.
float Coverage() {
    vec2 corner = abs(place - 0.5) * size - (0.5 * size - radius);
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    return clamp(0.25 - outside / max(fwidth(outside), 0.001), 0.0, 1.0);
}

float Brightness(vec3 rgb) {
    return dot(rgb, vec3(0.3, 0.59, 0.11));
}

float Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * 0.1031);
    p += dot(p, p.yzx + 33.33);
    return fract((p.x + p.y) * p.z);
}

// A soft diagonal band of light that crosses the picture once in `period` seconds.
float Sheen(float period, float width) {
    float along = place.x * 0.6 + place.y * 0.8 - (fract(time / period) * 3.0 - 0.8);
    float band = max(1.0 - abs(along) / width, 0.0);
    return band * band;
}
