#version 440
#extension GL_GOOGLE_include_directive : require
#include "fragment.glsl"

// The overlay blend mode: the tint recolours the mid-tones and leaves black and white alone.
void main() {
    vec4 face = texture(first, uv, kSharpen);
    vec3 base = face.rgb / max(face.a, 0.001);
    vec3 blended = mix(2.0 * base * tint.rgb, 1.0 - 2.0 * (1.0 - base) * (1.0 - tint.rgb), step(0.5, base));
    pixel = vec4(mix(base, blended, tint.a), 1.0) * face.a * color * Coverage();
}
