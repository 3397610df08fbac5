#pragma once

#include "engine/picture/Sprite.h"

#include <QColor>
#include <QSGGeometryNode>

#include <vector>

/// Textured triangles drawn with one of the picture shaders. For items that draw themselves; screens use `Picture`.
class PictureNode : public QSGGeometryNode {
public:
    enum class Shader { Plain, Rounded, Gold, Burn, UltraRare, Blend, Masked, Count };

    struct Look {
        Shader shader = Shader::Plain;
        Sprite first;
        Sprite second;
        /// The part of `first` that a vertex's place, 0 to 1, runs over. Beyond its edges the picture repeats.
        QRectF region{0, 0, 1, 1};
        QColor tint = Qt::white;
        QSizeF size;
        float radius = 0;
        float amount = 0;
        float time = 0;
        /// No vertex is see-through. If the picture is not either, whatever it covers is not drawn at all.
        bool solid = false;
        /// The first sprite is read from its smaller copies where it is drawn smaller.
        bool mipmapped = true;

        bool operator==(const Look&) const = default;
    };

    struct Vertex {
        /// An additive vertex brightens what lies under it instead of covering it.
        Vertex(QPointF point, QPointF place, const QColor& color, bool additive);

        float x, y, u, v;
        unsigned char rgba[4];
    };

    PictureNode();

    /// False under Qt's software backend, which runs no shaders.
    static bool WorksIn(QQuickWindow* window);

    /// `drawn` is the size in the window's pixels that the whole first picture covers, or empty where it is not known
    /// before drawing; its textures hold the levels that such a drawing samples.
    void SetLook(const Look& look, QQuickWindow* window, QSizeF drawn = {});
    void SetTriangles(const std::vector<Vertex>& vertices);
};
