// What every picture shader shares. The block's layout is written by PictureNode.cpp. Colours are premultiplied.
layout(std140, binding = 0) uniform Look {
    mat4 matrix;
    vec4 region;
    vec4 tint;
    vec2 size;
    float radius;
    float opacity;
    float amount;
    float time;
};
