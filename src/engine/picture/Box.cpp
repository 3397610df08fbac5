/*
 * Draws a box through Qt's scene graph. A property change asks for a repaint; updatePaintNode then
 * condenses the properties into a Look and hands it to a BoxNode, which rebuilds its triangles
 * only if the Look differs from the last one. The rim's material carries that Look to the shader
 * as uniforms, while the middle is a child node with plain coloured corners. Without shader
 * support, a simple rectangle node takes the place of both.
 */
#include "engine/picture/Box.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGRectangleNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/picture/PictureNode.h"

namespace {

/// The uniform block of shaders/box.vert and box.frag. Colours are premultiplied.
struct Uniforms {
    // Copied to the shader as raw bytes, so order and types must match the block there. The pairs
    // of floats start at bytes 128 and 144, both multiples of 8, so the std140 layout adds no gaps
    // between the fields.
    float matrix[16];
    float top[4], bottom[4], edge[4], shadow[4];
    float size[2];
    float radius;
    float edgeWidth;
    float shadowOffset[2];
    float reach;
    float spread;
    float opacity;
};

// Half-transparent red, (1, 0, 0) with alpha 0.5, becomes (0.5, 0, 0, 0.5).
void Premultiplied(const QColor& color, float (&out)[4]) {
    const float alpha = color.alphaF();
    out[0] = color.redF() * alpha;
    out[1] = color.greenF() * alpha;
    out[2] = color.blueF() * alpha;
    out[3] = alpha;
}

class BoxMaterial : public QSGMaterial {
public:
    // Needed even for opaque colours, as the smoothed outline and the shadow leave pixels partly
    // transparent.
    BoxMaterial() { setFlag(Blending); }
    QSGMaterialType* type() const override {
        // One object for all instances: the renderer tells kinds of material apart by its address.
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    // Zero lets the renderer draw two boxes in one batch with one set of uniforms, so it must mean
    // that the whole look is equal. Otherwise the addresses give a steady order.
    int compare(const QSGMaterial* other) const override {
        if (look == static_cast<const BoxMaterial*>(other)->look) return 0;
        return this < other ? -1 : 1;
    }

    Box::Look look;
};

class BoxShader : public QSGMaterialShader {
public:
    BoxShader() {
        setShaderFileName(VertexStage, ":/shaders/box.vert.qsb");
        setShaderFileName(FragmentStage, ":/shaders/box.frag.qsb");
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
        const Box::Look& look = static_cast<BoxMaterial*>(material)->look;
        Uniforms uniforms{};
        std::memcpy(uniforms.matrix, state.combinedMatrix().constData(), sizeof uniforms.matrix);
        Premultiplied(look.top, uniforms.top);
        Premultiplied(look.bottom, uniforms.bottom);
        Premultiplied(look.edge, uniforms.edge);
        Premultiplied(look.shadow, uniforms.shadow);
        uniforms.size[0] = float(look.size.width());
        uniforms.size[1] = float(look.size.height());
        uniforms.radius = look.radius;
        uniforms.edgeWidth = look.edgeWidth;
        uniforms.shadowOffset[0] = float(look.shadowOffset.x());
        uniforms.shadowOffset[1] = float(look.shadowOffset.y());
        uniforms.reach = look.reach;
        uniforms.spread = look.spread;
        uniforms.opacity = state.opacity();
        QByteArray& block = *state.uniformData();
        // The block's size comes from the compiled shader and may include padding at the end, so
        // only the smaller of the two sizes is copied.
        std::memcpy(block.data(), &uniforms, std::min<size_t>(sizeof uniforms, block.size()));
        return true;
    }
};

QSGMaterialShader* BoxMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new BoxShader;
}

/// A corner of the quad: where it is, and where that is from the box's top left.
struct Corner {
    float x, y, u, v;
};

const QSGGeometry::AttributeSet& CornerLayout() {
    using Attribute = QSGGeometry::Attribute;
    // Static, because a QSGGeometry keeps a reference to its layout and not a copy.
    static const Attribute attributes[] = {
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute)};
    static const QSGGeometry::AttributeSet layout{2, sizeof(Corner), attributes};
    return layout;
}

/// The box's rim, drawn by the box shader, and its middle, where nothing but the fill shows, drawn by Qt's plain
/// vertex-colour material: the outline is worked out only where there is one.
class BoxNode : public QSGGeometryNode {
public:
    BoxNode() {
        // No corners yet; SetLook allocates as many as the shape needs.
        setGeometry(new QSGGeometry(CornerLayout(), 0));
        geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        setMaterial(new BoxMaterial);
        setFlags(OwnsGeometry | OwnsMaterial);
    }

    void SetLook(const Box::Look& look) {
        auto& drawn = *static_cast<BoxMaterial*>(material());
        // A new material's look has an invalid size, and updatePaintNode lets no empty size
        // through, so the first call always goes on to build the triangles.
        if (drawn.look == look) return;
        drawn.look = look;

        // The quad reaches as far as the shadow does, and a pixel further for the smoothed outline.
        const double shadowed = look.shadow.alpha() > 0 ? std::max(0.0, double(look.reach + look.spread)) : 0;
        const QPointF offset = look.shadow.alpha() > 0 ? look.shadowOffset : QPointF();
        const QRectF box(QPointF(), look.size);
        // Each side grows by what the moved shadow still covers there. With reach 10, spread 2 and
        // an offset of 4 to the right, the left side grows by 1 + 8, the right by 1 + 16, the top
        // and bottom by 1 + 12.
        const QRectF outer =
            box.adjusted(-1 - std::max(0.0, shadowed - offset.x()), -1 - std::max(0.0, shadowed - offset.y()),
                         1 + std::max(0.0, shadowed + offset.x()), 1 + std::max(0.0, shadowed + offset.y()));
        // Far enough in to clear the rounded corners, the edge and its smoothing. Radius 8 and
        // edge 2 give 9, so a 100 by 40 box has a middle of 82 by 22, and one only 16 high has
        // none.
        const double inset = std::max(look.radius, look.edgeWidth) + 1;
        const QRectF middle = box.adjusted(inset, inset, -inset, -inset);
        const bool filled = look.top.alpha() > 0 || look.bottom.alpha() > 0;

        std::vector<Corner> corners;
        const auto quad = [&corners](const QRectF& area) {
            if (area.isEmpty()) return;
            // Both pairs start out equal, but the renderer may transform x and y when it merges
            // nodes; u and v still tell the shader the place within the box.
            const Corner a{float(area.left()), float(area.top()), float(area.left()), float(area.top())};
            const Corner b{float(area.right()), float(area.top()), float(area.right()), float(area.top())};
            const Corner c{float(area.left()), float(area.bottom()), float(area.left()), float(area.bottom())};
            const Corner d{float(area.right()), float(area.bottom()), float(area.right()), float(area.bottom())};
            // Two triangles that share the side from b to c; the drawing mode has no index list,
            // so these two corners are repeated.
            corners.insert(corners.end(), {a, b, c, b, d, c});
        };
        if (middle.isEmpty()) {
            quad(outer);
        } else {
            // Top and bottom strips take the full width and the side strips only the height
            // between them. Nothing overlaps, so no translucent pixel is blended twice.
            quad({outer.left(), outer.top(), outer.width(), middle.top() - outer.top()});
            quad({outer.left(), middle.bottom(), outer.width(), outer.bottom() - middle.bottom()});
            quad({outer.left(), middle.top(), middle.left() - outer.left(), middle.height()});
            quad({middle.right(), middle.top(), outer.right() - middle.right(), middle.height()});
        }
        geometry()->allocate(int(corners.size()));
        std::memcpy(geometry()->vertexData(), corners.data(), corners.size() * sizeof(Corner));
        markDirty(DirtyMaterial | DirtyGeometry);
        // Without a fill the middle stays a hole, since neither edge nor shadow reaches into it.
        SetMiddle(filled && !middle.isEmpty() ? middle : QRectF(), look);
    }

private:
    void SetMiddle(const QRectF& area, const Box::Look& look) {
        if (area.isEmpty()) {
            // Deleting a node also takes it out of its parent; the pointer is cleared so that a
            // later fill makes a new one.
            delete std::exchange(middle_, nullptr);
            return;
        }
        if (!middle_) {
            middle_ = new QSGGeometryNode;
            middle_->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 4));
            middle_->geometry()->setDrawingMode(QSGGeometry::DrawTriangleStrip);
            middle_->setMaterial(new QSGVertexColorMaterial);
            middle_->setFlags(OwnsGeometry | OwnsMaterial);
            appendChildNode(middle_);
        }
        // The colour is taken at the height within the whole box, so that the middle continues the
        // rim's gradient. In a box 40 high, a middle from 9 to 31 runs from 0.225 to 0.775 of the
        // way.
        const auto shade = [&](qreal y) {
            const float along = float(std::clamp(y / look.size.height(), 0.0, 1.0));
            return qPremultiply(Lerp(look.top, look.bottom, along).rgba());
        };
        const QRgb upper = shade(area.top()), lower = shade(area.bottom());
        auto* points = middle_->geometry()->vertexDataAsColoredPoint2D();
        const auto set = [](QSGGeometry::ColoredPoint2D& point, QPointF at, QRgb rgba) {
            point.set(float(at.x()), float(at.y()), uchar(qRed(rgba)), uchar(qGreen(rgba)), uchar(qBlue(rgba)),
                      uchar(qAlpha(rgba)));
        };
        set(points[0], area.topLeft(), upper);
        set(points[1], area.topRight(), upper);
        set(points[2], area.bottomLeft(), lower);
        set(points[3], area.bottomRight(), lower);
        // An opaque middle hides what lies behind it, which is then left undrawn.
        const bool opaque = qAlpha(upper) == 255 && qAlpha(lower) == 255;
        QSGMaterial& fill = *middle_->material();
        // True only when the flag is wrong: blending set for an opaque middle, or unset for a
        // translucent one. The material is marked dirty only for such a change.
        if (fill.flags().testFlag(QSGMaterial::Blending) == opaque) {
            fill.setFlag(QSGMaterial::Blending, !opaque);
            middle_->markDirty(DirtyMaterial);
        }
        middle_->markDirty(DirtyGeometry);
    }

    // Null while there is no middle. As a child it is deleted along with this node, so no
    // destructor is needed.
    QSGGeometryNode* middle_ = nullptr;
};

}  // namespace

Box::Box() {
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &Box::lookChanged, this, &QQuickItem::update);
    // The edge is an object of its own, whose changes do not raise lookChanged.
    connect(&edge_, &BoxEdge::changed, this, &QQuickItem::update);
}

Box::Look Box::CurrentLook() const {
    Look look;
    look.size = size();
    look.top = color_;
    // An unset QColor is invalid, which tells it from a transparent one chosen on purpose.
    look.bottom = bottomColor_.isValid() ? bottomColor_ : color_;
    look.edge = edge_.Color();
    look.edgeWidth = float(std::clamp<qreal>(edge_.Width(), 0, std::min(width(), height()) / 2));
    // At most half the shorter side: a radius of 50 on a 20 by 10 box becomes 5, which gives round
    // ends.
    look.radius = float(std::clamp<qreal>(radius_, 0, std::min(width(), height()) / 2));
    look.shadow = shadowColor_;
    look.reach = float(std::max<qreal>(shadowReach_, 0));
    // Not clamped, as a negative spread makes the shadow smaller than the box.
    look.spread = float(shadowSpread_);
    look.shadowOffset = shadowOffset_;
    return look;
}

// Qt calls this on the render thread while the main thread waits, so the item's fields can be read
// here.
QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Look look = CurrentLook();
    const bool empty = look.top.alpha() == 0 && look.bottom.alpha() == 0 &&
                       (look.edge.alpha() == 0 || look.edgeWidth <= 0) && look.shadow.alpha() == 0;
    if (size().isEmpty() || empty) {
        // Returning null does not free the old node, so it is deleted here.
        delete old;
        return nullptr;
    }
    // Qt's software backend runs no shaders: a plain rectangle of the fill keeps the screen readable.
    if (!PictureNode::WorksIn(window())) {
        // The cast, like the one for BoxNode below, relies on WorksIn answering as it did when the
        // old node was made.
        auto* plain = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
        plain->setRect(boundingRect());
        plain->setColor(look.top);
        return plain;
    }
    auto* node = old ? static_cast<BoxNode*>(old) : new BoxNode;
    node->SetLook(look);
    return node;
}
