#version 440
#extension GL_GOOGLE_include_directive : require
#include "box.glsl"

// Pixels from the box's top left.
layout(location = 0) in vec2 place;
layout(location = 0) out vec4 pixel;

// How far a point lies outside a rounded rectangle centred on the origin; negative inside.
float Outside(vec2 point, vec2 halfSize, float corner) {
    vec2 q = abs(point) - halfSize + corner;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - corner;
}

void main() {
    vec2 halfSize = size * 0.5;
    vec2 point = place - halfSize;
    float outside = Outside(point, halfSize, radius);
    float smoothing = max(fwidth(outside), 0.0001);
    float covered = clamp(0.5 - outside / smoothing, 0.0, 1.0);
    float core = clamp(0.5 - (outside + edgeWidth) / smoothing, 0.0, 1.0);
    vec4 fill = mix(top, bottom, clamp(place.y / size.y, 0.0, 1.0));
    vec4 shape = mix(edge, fill, edgeWidth > 0.0 ? core : 1.0) * covered;
    vec4 result = shape;
    if (shadow.a > 0.0) {
        float away = Outside(point - shadowOffset, halfSize + spread, max(radius + spread, 0.0));
        float fade = 1.0 - clamp(away / max(reach, 0.5), 0.0, 1.0);
        result += shadow * (fade * fade) * (1.0 - covered);
    }
    pixel = result * opacity;
}
