#version 440
#extension GL_GOOGLE_include_directive : require
#include "fragment.glsl"

layout(binding = 2) uniform sampler2D second;

const vec2 kGrid = vec2(4.0, 3.0);
const float kFramesPerSecond = 10.0;

vec4 Frame(float number) {
    float index = mod(number, kGrid.x * kGrid.y);
    vec2 cell = vec2(mod(index, kGrid.x), floor(index / kGrid.x));
    return texture(first, (cell + 0.004 + place * 0.992) / kGrid, kSharpen);
}

// The atlas's frames fade into each other under the overlay, and a rainbow sheen crosses both.
void main() {
    float frame = time * kFramesPerSecond;
    vec4 art = mix(Frame(floor(frame)), Frame(floor(frame) + 1.0), fract(frame));
    vec4 overlay = texture(second, place, kSharpen);
    vec4 face = overlay + art * (1.0 - overlay.a);
    vec3 rainbow = 0.6 + 0.4 * cos(vec3(0.0, 2.1, 4.2) + (place.x + place.y) * 9.0 + time);
    face.rgb = min(face.rgb + rainbow * 0.35 * Sheen(4.0, 0.3), face.a);
    pixel = face * color * Coverage();
}
