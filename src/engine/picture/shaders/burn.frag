#version 440
#extension GL_GOOGLE_include_directive : require
#include "fragment.glsl"

float Noise(vec2 at) {
    vec2 cell = floor(at);
    vec2 part = smoothstep(0.0, 1.0, fract(at));
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), part.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), part.x), part.y);
}

// Paper burning away as `amount` goes from 0 to 1: an ember edge, with a charred band ahead of it.
void main() {
    vec4 face = texture(first, uv, kSharpen);
    float fuel = 0.5 * Noise(place * vec2(4.0, 6.0)) + 0.2 * Noise(place * vec2(13.0, 18.0)) + 0.4 * length(place - 0.5);
    float left = fuel - (amount * 1.25 - 0.2);
    face.rgb *= mix(0.12, 1.0, smoothstep(0.05, 0.2, left));
    face.rgb = mix(vec3(1.0, mix(0.9, 0.3, smoothstep(0.0, 0.04, left)), 0.12) * face.a, face.rgb, smoothstep(0.03, 0.07, left));
    pixel = face * color * Coverage() * smoothstep(0.0, 0.012, left);
}
