#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 pixel;
layout(std140, binding = 0) uniform Look {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 reach;
};
layout(binding = 1) uniform sampler2D source;

// The source is already shrunk, so four samples between its pixels hide its coarseness.
void main() {
    vec2 across = vec2(reach.x, -reach.y);
    pixel = (texture(source, qt_TexCoord0 + reach) + texture(source, qt_TexCoord0 - reach) +
             texture(source, qt_TexCoord0 + across) + texture(source, qt_TexCoord0 - across)) * 0.25 * qt_Opacity;
}
