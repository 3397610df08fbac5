#include "engine/picture/PictureNode.h"

#include "engine/picture/Mipmaps.h"

#include <QQuickWindow>
#include <QSGMaterial>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Shader = PictureNode::Shader;

constexpr const char* kShaderNames[] = {"plain", "rounded", "gold", "burn", "ultrarare", "blend", "masked"};
static_assert(std::size(kShaderNames) == int(Shader::Count));

/// The uniform block of shaders/picture.glsl.
struct Uniforms {
    float matrix[16];
    float region[4];
    float tint[4];
    float size[2];
    float radius;
    float opacity;
    float amount;
    float time;
};

class LookMaterial : public QSGMaterial {
public:
    // The levels that a drawing samples follow its whole transform, which a batch of drawings merged into one shares
    // only while they differ by a move.
    LookMaterial() { setFlag(RequiresFullMatrixExceptTranslate); }
    ~LookMaterial() override { LetGo(); }

    /// Holds the textures of `shown` in `window`, letting go of those it held before. The first has what a drawing of
    /// its whole over `drawn` pixels samples.
    void Show(const PictureNode::Look& shown, QQuickWindow* window, QSizeF drawn) {
        const Sprite::Held firstHeld = shown.first.HoldTexture(window, Wanted(shown, drawn));
        const Sprite::Held secondHeld = shown.second.HoldTexture(window);
        LetGo();
        look = shown;
        window_ = window;
        first = firstHeld;
        second = secondHeld;
    }

    /// Holds the first texture again in finer detail if a drawing of its whole over `drawn` pixels samples more than
    /// it holds; false if it holds enough, or the size is not known.
    bool Sharpen(QSizeF drawn) {
        if (!first.texture || !(drawn.width() > 0 && drawn.height() > 0)) return false;
        const Detail wanted = Wanted(look, drawn);
        if (first.detail.Covers(wanted)) return false;
        const Sprite::Held finer = look.first.HoldTexture(window_, wanted);
        look.first.LetGoOfTexture(window_, first.texture);
        first = finer;
        return true;
    }

    QSGMaterialType* type() const override {
        static QSGMaterialType types[int(Shader::Count)];
        return &types[int(look.shader)];
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override {
        const auto& that = *static_cast<const LookMaterial*>(other);
        // Drawings that share a batch share its textures and the levels chosen for the first of them.
        if (look == that.look && first.texture == that.first.texture && places == that.places) return 0;
        return this < other ? -1 : 1;
    }

    PictureNode::Look look;
    Sprite::Held first, second;
    /// Where places 0 to 1 lie in the node's plane, for choosing the first picture's levels.
    QRectF places;

    /// The part of the node's plane that the whole first picture would cover, or an empty one.
    QRectF Whole() const {
        const QRectF& region = look.region;
        if (places.isEmpty() || region.isEmpty()) return {};
        const QSizeF size(places.width() / region.width(), places.height() / region.height());
        return {places.topLeft() - QPointF(region.x() * size.width(), region.y() * size.height()), size};
    }

private:
    Detail Wanted(const PictureNode::Look& shown, QSizeF drawn) const {
        return DetailDrawn(first.texture && shown.first == look.first ? first.size : shown.first.Size(), drawn,
                           shown.mipmapped);
    }

    void LetGo() {
        if (!first.texture) return;
        look.first.LetGoOfTexture(window_, first.texture);
        look.second.LetGoOfTexture(window_, second.texture);
        first = second = {};
    }

    QQuickWindow* window_ = nullptr;
};

/// The size in the target's pixels of `area` of a node's plane as `state` draws it: the longer of each pair of its
/// opposite sides. Empty where part of it is behind the eye.
QSizeF DrawnPixels(const QSGMaterialShader::RenderState& state, const QRectF& area) {
    const QMatrix4x4 matrix = state.combinedMatrix();
    const QSizeF half = QSizeF(state.viewportRect().size()) / 2;
    QPointF corners[4];
    const QPointF points[4] = {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()};
    for (int i = 0; i < 4; ++i) {
        const QVector4D clip = matrix * QVector4D(float(points[i].x()), float(points[i].y()), 0, 1);
        if (clip.w() <= 0) return {};
        corners[i] = {clip.x() / clip.w() * half.width(), clip.y() / clip.w() * half.height()};
    }
    const auto length = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    return {std::max(length(corners[0], corners[1]), length(corners[2], corners[3])),
            std::max(length(corners[0], corners[2]), length(corners[1], corners[3]))};
}

class LookShader : public QSGMaterialShader {
public:
    explicit LookShader(Shader shader) {
        setShaderFileName(VertexStage, ":/shaders/picture.vert.qsb");
        setShaderFileName(FragmentStage, QString(":/shaders/%1.frag.qsb").arg(kShaderNames[int(shader)]));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
        const PictureNode::Look& look = static_cast<LookMaterial*>(material)->look;
        const QRectF& region = look.region;
        Uniforms uniforms{{},
                          {float(region.x()), float(region.y()), float(region.width()), float(region.height())},
                          {look.tint.redF(), look.tint.greenF(), look.tint.blueF(), look.tint.alphaF()},
                          {float(look.size.width()), float(look.size.height())},
                          look.radius,
                          state.opacity(),
                          look.amount,
                          look.time};
        std::memcpy(uniforms.matrix, state.combinedMatrix().constData(), sizeof uniforms.matrix);
        QByteArray& block = *state.uniformData();
        std::memcpy(block.data(), &uniforms, std::min<size_t>(sizeof uniforms, block.size()));
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        auto& drawn = *static_cast<LookMaterial*>(material);
        // What the sizes seen while synchronising missed, such as a parent grown since, is caught as it is drawn.
        if (const QRectF whole = drawn.Whole(); binding == 1 && !whole.isEmpty())
            drawn.Sharpen(DrawnPixels(state, whole));
        *texture = (binding == 1 ? drawn.first : drawn.second).texture;
        const bool repeats = binding == 1 && !QRectF(-0.001, -0.001, 1.002, 1.002).contains(drawn.look.region);
        (*texture)->setHorizontalWrapMode(repeats ? QSGTexture::Repeat : QSGTexture::ClampToEdge);
        (*texture)->setVerticalWrapMode(repeats ? QSGTexture::Repeat : QSGTexture::ClampToEdge);
        // Blending two mipmap levels doubles the cost on a CPU renderer and blurs card text.
        const bool mipmapped = binding != 1 || drawn.look.mipmapped;
        (*texture)->setMipmapFiltering(mipmapped ? QSGTexture::Nearest : QSGTexture::None);
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

QSGMaterialShader* LookMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new LookShader(look.shader);
}

const QSGGeometry::AttributeSet& VertexLayout() {
    using Attribute = QSGGeometry::Attribute;
    static const Attribute attributes[] = {
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute)};
    static const QSGGeometry::AttributeSet layout{3, sizeof(PictureNode::Vertex), attributes};
    return layout;
}

}  // namespace

PictureNode::Vertex::Vertex(QPointF point, QPointF place, const QColor& color, bool additive)
    : x(float(point.x())), y(float(point.y())), u(float(place.x())), v(float(place.y())) {
    const QRgb mixed = qPremultiply(color.rgba());
    rgba[0] = qRed(mixed);
    rgba[1] = qGreen(mixed);
    rgba[2] = qBlue(mixed);
    rgba[3] = additive ? 0 : qAlpha(mixed);
}

PictureNode::PictureNode() {
    setGeometry(new QSGGeometry(VertexLayout(), 0));
    geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    setMaterial(new LookMaterial);
    setFlags(OwnsGeometry | OwnsMaterial);
}

bool PictureNode::WorksIn(QQuickWindow* window) {
    return window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

void PictureNode::SetLook(const Look& look, QQuickWindow* window, QSizeF drawn) {
    auto& shown = *static_cast<LookMaterial*>(material());
    if (shown.first.texture && shown.look == look) {
        if (shown.Sharpen(drawn)) markDirty(DirtyMaterial);
        return;
    }
    shown.Show(look, window, drawn);
    const bool opaque = look.solid && look.shader == Shader::Plain && !shown.first.texture->hasAlphaChannel();
    shown.setFlag(QSGMaterial::Blending, !opaque);
    markDirty(DirtyMaterial);
}

void PictureNode::SetTriangles(const std::vector<Vertex>& vertices) {
    // Where the first picture's corners would lie, from the span of the places against that of the points.
    float left = 0, top = 0, right = 0, bottom = 0, uLeft = 0, vTop = 0, uRight = 0, vBottom = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        if (i == 0 || vertex.u < uLeft) uLeft = vertex.u, left = vertex.x;
        if (i == 0 || vertex.u > uRight) uRight = vertex.u, right = vertex.x;
        if (i == 0 || vertex.v < vTop) vTop = vertex.v, top = vertex.y;
        if (i == 0 || vertex.v > vBottom) vBottom = vertex.v, bottom = vertex.y;
    }
    QRectF& places = static_cast<LookMaterial*>(material())->places;
    places = {};
    if (uRight > uLeft && vBottom > vTop) {
        const float width = (right - left) / (uRight - uLeft), height = (bottom - top) / (vBottom - vTop);
        places = QRectF(left - uLeft * width, top - vTop * height, width, height);
    }
    geometry()->allocate(int(vertices.size()));
    if (!vertices.empty()) std::memcpy(geometry()->vertexData(), vertices.data(), vertices.size() * sizeof(Vertex));
    markDirty(DirtyGeometry);
}
