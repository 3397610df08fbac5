// The uniform block of the box shaders; its layout is written by Box.cpp. Colours are premultiplied.
layout(std140, binding = 0) uniform Look {
    mat4 matrix;
    vec4 top;
    vec4 bottom;
    vec4 edge;
    vec4 shadow;
    vec2 size;
    float radius;
    float edgeWidth;
    vec2 shadowOffset;
    float reach;
    float spread;
    float opacity;
};
