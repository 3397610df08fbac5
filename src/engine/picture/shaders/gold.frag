#version 440
#extension GL_GOOGLE_include_directive : require
#include "fragment.glsl"

// Gold foil: dark areas turn to metal washed with the tint, light ones stay readable.
void main() {
    vec4 face = texture(first, uv, kSharpen);
    float light = Brightness(face.rgb);
    vec3 metal = mix(vec3(0.26, 0.15, 0.02), vec3(1.0, 0.83, 0.40), smoothstep(0.02, 0.6, light));
    metal = mix(metal, vec3(1.0, 0.95, 0.78), smoothstep(0.6, 0.95, light));
    vec3 foil = mix(face.rgb, metal * face.a, 0.62);

    float wave = 0.5 + 0.5 * sin(place.y * 7.0 - place.x * 4.0 + time * 1.6);
    foil += tint.rgb * 0.2 * wave * (1.0 - light) * face.a;

    vec2 grid = place * vec2(14.0, 20.0);
    float seed = Hash(floor(grid));
    float glint = max(1.0 - 4.0 * length(fract(grid) - 0.5), 0.0) * step(0.88, seed) * max(sin(time * 2.5 + seed * 400.0), 0.0);
    foil += vec3(1.0, 0.92, 0.65) * (0.45 * Sheen(3.2, 0.22) + glint) * face.a;
    pixel = vec4(min(foil, face.a), face.a) * color * Coverage();
}
