#pragma once

#include "engine/core/SceneObject.h"
#include "engine/picture/Sprite.h"

/// Shows a sprite, tinted and through a material. It is the image of a screen and the face of a board object alike.
/// The sprite is read when the picture is first shown; without one nothing is drawn, unless the picture is `solid`.
class Picture : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// A resource path.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY spriteChanged)
    /// Multiplies the sprite's colours.
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    /// "contain" (the default), "cover" or "stretch".
    Q_PROPERTY(QString fit READ FitName WRITE SetFitName)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    /// How much of the picture shows, 0 to 1: from the left, or clockwise from the top when `radial`.
    Q_PROPERTY(float fill READ Fill WRITE SetFill NOTIFY lookChanged)
    Q_PROPERTY(bool radial MEMBER radial_ NOTIFY lookChanged)
    /// Without a sprite, draws an area of its colour.
    Q_PROPERTY(bool solid MEMBER solid_ NOTIFY lookChanged)
    /// Reads smaller copies of the sprite where it is drawn smaller. A picture drawn at about its sprite's size, such
    /// as a backdrop, turns this off: the renderer then has less to work out for each pixel.
    Q_PROPERTY(bool mipmap MEMBER mipmap_ NOTIFY lookChanged)
    /// Adds its light to what lies behind.
    Q_PROPERTY(bool additive MEMBER additive_ NOTIFY lookChanged)
    Q_PROPERTY(Material material READ CurrentMaterial WRITE SetMaterial NOTIFY lookChanged)
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY lookChanged)
    Q_PROPERTY(float amount READ Amount WRITE SetAmount NOTIFY lookChanged)
public:
    enum Material {
        /// The sprite, shaded as a board object tilts away.
        Normal,
        Unlit,
        /// Shimmering foil, washed with `tint`.
        Gold,
        /// Burns away as `amount` goes from 0 to 1.
        Burn,
        /// The sprite is an atlas of 4 × 3 frames, which plays under the second sprite.
        UltraRare,
        /// `tint` recolours the mid-tones.
        Blend,
        /// Shows where the second sprite is bright.
        Masked,
    };
    Q_ENUM(Material)

    Picture();

    /// The picture that shows `object`: itself, or else its first child that is a picture.
    static Ref<Picture> Of(SceneObject* object);

    QString Source() const { return source_; }
    Q_INVOKABLE void SetSource(const QString& path);
    const Sprite& CurrentSprite() const { return sprite_; }
    Q_INVOKABLE void SetSprite(const Sprite& sprite);
    bool HasSprite() const { return bool(sprite_); }

    QColor Color() const { return color_; }
    Q_INVOKABLE void SetColor(const QColor& color);
    void SetAlpha(float alpha);
    float Fill() const { return fill_; }
    void SetFill(float fill) { Change(fill_, fill); }
    /// Slides the sprite, in sprite sizes with y up; it repeats.
    QVector2D TextureOffset() const { return textureOffset_; }
    void SetTextureOffset(QVector2D offset) { Change(textureOffset_, offset); }

    Material CurrentMaterial() const { return material_; }
    void SetMaterial(Material material) { Change(material_, material); }
    const Sprite& SecondSprite() const { return second_; }
    QColor Tint() const { return tint_; }
    void SetTint(const QColor& tint) { Change(tint_, tint); }
    float Amount() const { return amount_; }
    void SetAmount(float amount) { Change(amount_, amount); }

    /// Sets a material's input by the name the material gives it. An unknown name throws.
    void SetTexture(const QString& input, const Sprite& sprite);
    void SetVector(const QString& input, const QColor& value);
    void SetFloat(const QString& input, float value);

    /// For the board: how much light falls on the picture, 0 to 1.
    void SetLight(float light) { Change(light_, light); }

signals:
    void spriteChanged();
    void colorChanged();
    void lookChanged();

protected:
    static constexpr int kAtlasColumns = 4, kAtlasRows = 3;

    /// Shows only that part of the sprite, given in fractions of it.
    void SetCell(const QRectF& cell) { Change(cell_, cell); }

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    enum class Fit { Contain, Cover, Stretch };
    /// Which part of the item shows which part of the sprite.
    struct Layout {
        QRectF area, region;
    };

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        emit lookChanged();
    }
    QString FitName() const;
    void SetFitName(const QString& name);
    void ShowSprite(const Sprite& sprite, const QString& source);
    /// Shown, and with room to draw in.
    bool WillDraw() const;
    /// The window's pixels that the whole sprite would cover, as the parents draw the picture now.
    QSizeF WholeInWindow(const Layout& layout) const;
    /// What a drawing that is about to come samples of the sprite.
    Detail DetailRead() const;
    Layout LayOut() const;
    QSGNode* DrawWithoutShaders(QSGNode* node, const Sprite& shown);

    QString source_;
    Sprite sprite_, second_;
    QColor color_ = Qt::white, tint_ = Qt::white;
    Fit fit_ = Fit::Contain;
    Material material_ = Normal;
    QRectF cell_{0, 0, 1, 1};
    QVector2D textureOffset_;
    qreal radius_ = 0;
    float fill_ = 1, amount_ = 0, light_ = 1;
    bool radial_ = false, solid_ = false, additive_ = false, mipmap_ = true;
};
