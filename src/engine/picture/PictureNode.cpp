#include "engine/picture/PictureNode.h"

#include <QQuickWindow>
#include <QSGMaterial>
#include <QSGTexture>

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
    ~LookMaterial() override { LetGo(); }

    /// Holds the textures of `shown` in `window`, letting go of those it held before.
    void Show(const PictureNode::Look& shown, QQuickWindow* window) {
        QSGTexture* firstHeld = shown.first.HoldTexture(window);
        QSGTexture* secondHeld = shown.second.HoldTexture(window);
        LetGo();
        look = shown;
        window_ = window;
        first = firstHeld;
        second = secondHeld;
    }

    QSGMaterialType* type() const override {
        static QSGMaterialType types[int(Shader::Count)];
        return &types[int(look.shader)];
    }
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override {
        if (look == static_cast<const LookMaterial*>(other)->look) return 0;
        return this < other ? -1 : 1;
    }

    PictureNode::Look look;
    QSGTexture* first = nullptr;
    QSGTexture* second = nullptr;

private:
    void LetGo() {
        if (!first) return;
        look.first.LetGoOfTexture(window_);
        look.second.LetGoOfTexture(window_);
        first = second = nullptr;
    }

    QQuickWindow* window_ = nullptr;
};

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
        const auto& drawn = *static_cast<LookMaterial*>(material);
        *texture = binding == 1 ? drawn.first : drawn.second;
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

void PictureNode::SetLook(const Look& look, QQuickWindow* window) {
    auto& drawn = *static_cast<LookMaterial*>(material());
    if (drawn.first && drawn.look == look) return;
    drawn.Show(look, window);
    const bool opaque = look.solid && look.shader == Shader::Plain && !drawn.first->hasAlphaChannel();
    drawn.setFlag(QSGMaterial::Blending, !opaque);
    markDirty(DirtyMaterial);
}

void PictureNode::SetTriangles(const std::vector<Vertex>& vertices) {
    geometry()->allocate(int(vertices.size()));
    if (!vertices.empty()) std::memcpy(geometry()->vertexData(), vertices.data(), vertices.size() * sizeof(Vertex));
    markDirty(DirtyGeometry);
}
