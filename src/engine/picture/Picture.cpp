/*
 * Turns a sprite, a material and a fit into one scene graph node. Changes to the look, colour,
 * sprite or size only ask for a repaint; the paint then lays the sprite out in the item, cuts the
 * outline that the fill leaves, and hands triangles and shader inputs to the node. When the
 * picture is about to be drawn, the same layout also tells how much detail to read ahead, so
 * reading and drawing agree on size. Where the shaders do not work, a tinted image takes their
 * place.
 */
#include "engine/picture/Picture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Maths.h"
#include "engine/core/Templates.h"
#include "engine/picture/PictureNode.h"

namespace {

using Shader = PictureNode::Shader;

// In the order of Fit, whose values index this list in both directions.
const QStringList kFitNames{"contain", "cover", "stretch"};
const QStringList kFirstTextureInputs{"_MainTex", "_BaseTexture", "_Card", "_CardArt", "_TextureAtlas1"};
const QStringList kSecondTextureInputs{"_TextureOverlay1", "_Mask"};
/// Shaders count time in low precision, so it starts again now and then.
constexpr double kShaderTimeSpan = 3600;

Shader ShaderFor(Picture::Material material, bool rounded) {
    switch (material) {
        case Picture::Gold: return Shader::Gold;
        case Picture::Burn: return Shader::Burn;
        case Picture::UltraRare: return Shader::UltraRare;
        case Picture::Blend: return Shader::Blend;
        case Picture::Masked: return Shader::Masked;
        // Normal and Unlit need another shader for round corners; the other materials keep theirs
        // and are given the radius with their inputs.
        default: return rounded ? Shader::Rounded : Shader::Plain;
    }
}

/// The corners of what shows of a unit square, to be drawn as a fan.
QList<QPointF> Outline(float fill, bool radial) {
    if (!radial || fill >= 1) return {{0, 0}, {fill, 0}, {fill, 1}, {0, 1}};

    const QPointF centre(0.5, 0.5);
    const auto rimAt = [centre](double turns) {
        const QPointF way(std::sin(turns * 2 * std::numbers::pi), -std::cos(turns * 2 * std::numbers::pi));
        // Dividing by the larger component pushes the direction out from a circle to the square's
        // edge: an eighth of a turn lands on the top right corner, (1, 0).
        return centre + way * 0.5 / std::max(std::abs(way.x()), std::abs(way.y()));
    };
    QList<QPointF> outline{centre, rimAt(0)};
    // Corners lie at 0.125, 0.375 and so on. A fill of 0.5 passes two of them and ends at the
    // middle of the bottom edge; a fill of exactly 0.125 does not add its corner twice.
    for (double corner = 0.125; corner < fill; corner += 0.25) outline.append(rimAt(corner));
    return outline << rimAt(fill);
}

void RequireInput(bool known, const QString& input) {
    if (!known) throw StepError("no material has the input " + input);
}

}  // namespace

Picture::Picture() {
    setFlag(ItemHasContents);
    // Setters that go through Change rely on this for their repaint; those for sprite and colour
    // emit other signals and call update themselves.
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

Ref<Picture> Picture::Of(SceneObject* object) {
    if (!object) return {};
    if (auto* itself = qobject_cast<Picture*>(object)) return itself;
    for (const auto& child : object->Children()) {
        if (auto picture = child.As<Picture>()) return picture;
    }
    return {};
}

void Picture::SetSource(const QString& path) {
    ShowSprite(Sprite::Load(path), path);
}

void Picture::SetSprite(const Sprite& sprite) {
    ShowSprite(sprite, sprite.Path());
}

void Picture::ShowSprite(const Sprite& sprite, const QString& source) {
    if (sprite == sprite_ && source == source_) return;
    sprite_ = sprite;
    source_ = source;
    // Comes after the assignment, because the detail is worked out from the new sprite's size.
    if (WillDraw()) sprite_.ReadAhead(DetailRead());
    emit spriteChanged();
    update();
}

void Picture::SetColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    emit colorChanged();
    update();
}

void Picture::SetAlpha(float alpha) {
    QColor color = color_;
    color.setAlphaF(Clamp01(alpha));
    SetColor(color);
}

QString Picture::FitName() const {
    return kFitNames[int(fit_)];
}

void Picture::SetFitName(const QString& name) {
    // An unknown name is reported and the fit stays as it was; it must not reach the cast below,
    // where its index would be -1.
    if (!kFitNames.contains(name)) return ReportSceneFault(this, "there is no fit \"" + name + '"');
    Change(fit_, Fit(kFitNames.indexOf(name)));
}

void Picture::SetTexture(const QString& input, const Sprite& sprite) {
    if (kFirstTextureInputs.contains(input)) return SetSprite(sprite);
    RequireInput(kSecondTextureInputs.contains(input), input);
    Change(second_, sprite);
    if (WillDraw()) second_.ReadAhead();
}

void Picture::SetVector(const QString& input, const QColor& value) {
    RequireInput(input == "_typeColor", input);
    SetTint(value);
}

void Picture::SetFloat(const QString& input, float value) {
    RequireInput(input == "_dissolveAmount", input);
    SetAmount(value);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneObject::itemChange(change, data);
    if (change != ItemVisibleHasChanged) return;
    // Hidden, it lets go of its node, and so of its textures.
    if (!data.boolValue) return update();
    if (WillDraw()) {
        sprite_.ReadAhead(DetailRead());
        second_.ReadAhead();
    }
    update();
}

QSizeF Picture::WholeInWindow(const Layout& layout) const {
    // Needs a window, which WillDraw checks before the callers that read ahead get here.
    const QSizeF scene = mapRectToScene(layout.area).size() * window()->effectiveDevicePixelRatio();
    // The region is the share of the sprite that shows: half of it across 200 pixels makes the
    // whole 400 wide. The absolute value allows for a mirrored region.
    return {scene.width() / std::abs(layout.region.width()), scene.height() / std::abs(layout.region.height())};
}

Detail Picture::DetailRead() const {
    // A picture read from its levels has them all read ahead: its first drawing may be smaller than those that follow,
    // as that of a screen easing in is.
    if (mipmap_) return {};
    return DetailDrawn(sprite_.Size(), WholeInWindow(LayOut()), false);
}

bool Picture::WillDraw() const {
    return isVisible() && window() && window()->isVisible() && !size().isEmpty() && fill_ > 0;
}

Picture::Layout Picture::LayOut() const {
    // The offset counts y upwards and image rows count downwards, hence the minus.
    Layout layout{boundingRect(), cell_.translated(textureOffset_.x(), -textureOffset_.y())};
    if (fit_ == Fit::Stretch || !sprite_) return layout;

    // The proportions to keep are those of what is seen at one time: for UltraRare a single frame,
    // so an atlas of 1024 by 768 is fitted as 256 by 256.
    const QSizeF share = material_ == UltraRare ? QSizeF(1.0 / kAtlasColumns, 1.0 / kAtlasRows) : cell_.size();
    const QSizeF natural(sprite_.Size().width() * share.width(), sprite_.Size().height() * share.height());
    const auto centred = [](QSizeF part, const QRectF& whole) {
        return QRectF(whole.center() - QPointF(part.width(), part.height()) / 2, part);
    };
    if (fit_ == Fit::Contain) {
        // Contain shrinks the area: a square sprite in an item of 200 by 100 gets the middle 100
        // by 100.
        layout.area = centred(natural.scaled(size(), Qt::KeepAspectRatio), layout.area);
    } else {
        const QSizeF spread = natural.scaled(size(), Qt::KeepAspectRatioByExpanding);
        // Cover keeps the area and narrows the region instead: the same square spreads to 200 by
        // 200, so the middle half of its height shows.
        layout.region = centred({cell_.width() * width() / spread.width(), cell_.height() * height() / spread.height()},
                                layout.region);
    }
    return layout;
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Sprite shown = !sprite_ && solid_ ? Sprite::White() : sprite_;
    if (!isVisible() || (!shown && !second_) || size().isEmpty() || fill_ <= 0) {
        delete old;
        return nullptr;
    }
    if (!PictureNode::WorksIn(window())) return DrawWithoutShaders(old, shown);

    const Layout layout = LayOut();
    const QSizeF drawn = layout.area.size();
    PictureNode::Look look{ShaderFor(material_, radius_ > 0), shown, second_, layout.region, tint_, {}};
    look.amount = amount_;
    look.solid = color_.alpha() == 255 && !additive_;
    look.mipmapped = mipmap_;
    if (look.shader != Shader::Plain) {
        look.size = drawn;
        // Held to half the shorter side, so that opposite corners cannot overlap: 30 on an area of
        // 100 by 40 becomes 20.
        look.radius = std::min({radius_, drawn.width() / 2, drawn.height() / 2});
    }
    if (material_ == Gold || material_ == UltraRare) {
        look.time = std::fmod(Clock::Time(), kShaderTimeSpan);
        // Asking again from within the paint keeps these materials moving. Once hidden, the
        // picture returns above before it gets here, which ends the chain until it is shown again.
        update();
    }

    // Fades from black of the same alpha, so that dim light darkens the picture without making it
    // transparent.
    const QColor lit = Lerp(QColor(0, 0, 0, color_.alpha()), color_, material_ == Normal ? light_ : 1);
    const QList<QPointF> outline = Outline(Clamp01(fill_), radial_);
    std::vector<PictureNode::Vertex> vertices;
    // Consecutive outline points form triangles with the first one, so the four corners of a plain
    // fill give two.
    for (int i = 2; i < outline.size(); ++i) {
        for (const QPointF& place : {outline[0], outline[i - 1], outline[i]}) {
            const QPointF offset(place.x() * drawn.width(), place.y() * drawn.height());
            vertices.emplace_back(layout.area.topLeft() + offset, place, lit, additive_);
        }
    }

    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    node->SetLook(look, window(), WholeInWindow(layout));
    node->SetTriangles(vertices);
    return node;
}

// Where there is no OpenGL at all, the game stays playable with tinted pictures and no effects.
QSGNode* Picture::DrawWithoutShaders(QSGNode* old, const Sprite& shown) {
    delete old;
    // The frames of the atlas cannot play here, so UltraRare shows its second sprite alone.
    QImage image = (material_ == UltraRare ? second_ : shown).Image();
    if (image.isNull()) return nullptr;
    if (color_ != Qt::white) {
        const QImage shape = image;
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(image.rect(), color_.rgb());
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // Multiplying by an opaque colour also fills the transparent parts, so the untouched copy
        // cuts the shape out again. The fill after it, still in the same mode, scales the result
        // by the colour's own alpha.
        painter.drawImage(0, 0, shape);
        painter.fillRect(image.rect(), color_);
    }

    const auto [area, region] = LayOut();
    // A radial fill cannot be cut from a rectangle, so the picture is shown whole. A straight one
    // narrows the drawn and the source rectangle alike, which crops the image rather than
    // squeezing it.
    const qreal fill = radial_ ? 1 : Clamp01(fill_);
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // A new texture is made at each paint, so the node must delete it when it is itself deleted.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(area.x(), area.y(), area.width() * fill, area.height());
    node->setSourceRect(region.x() * image.width(), region.y() * image.height(), region.width() * image.width() * fill,
                        region.height() * image.height());
    return node;
}
