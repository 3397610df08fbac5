#include "engine/picture/Mipmaps.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>

#include <algorithm>
#include <cmath>

#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif
#ifndef GL_PIXEL_UNPACK_BUFFER
#define GL_PIXEL_UNPACK_BUFFER 0x88EC
#endif
#ifndef GL_PIXEL_UNPACK_BUFFER_BINDING
#define GL_PIXEL_UNPACK_BUFFER_BINDING 0x88EF
#endif
#ifndef GL_RGBA8
#define GL_RGBA8 0x8058
#endif

namespace {

/// The rounded mean of four pixels, each channel on its own: two channels at a time, in the halves of a word.
quint32 Mean(quint32 a, quint32 b, quint32 c, quint32 d) {
    constexpr quint32 kLanes = 0x00FF00FF, kHalf = 0x00020002;
    const quint32 even = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kHalf;
    const quint32 odd = (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes) + kHalf;
    return (even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8;
}

/// Each pixel the mean of the two by two it covers; an odd last row or column is left out, as drivers do.
QImage Half(const QImage& image) {
    const int width = image.width(), height = image.height();
    QImage half(std::max(1, width / 2), std::max(1, height / 2), image.format());
    for (int y = 0; y < half.height(); ++y) {
        const auto* above = reinterpret_cast<const quint32*>(image.constScanLine(std::min(2 * y, height - 1)));
        const auto* below = reinterpret_cast<const quint32*>(image.constScanLine(std::min(2 * y + 1, height - 1)));
        auto* out = reinterpret_cast<quint32*>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            out[x] = Mean(above[left], above[right], below[left], below[right]);
        }
    }
    return half;
}

/// Hands the levels to OpenGL, leaving bound and set as it was what Qt's renderer remembers having left.
void Upload(QOpenGLContext* context, GLuint name, const std::vector<QImage>& levels) {
    QOpenGLFunctions* gl = context->functions();
    const auto format = context->format();
    const bool unpackState = !context->isOpenGLES() || format.majorVersion() >= 3;
    const bool unpackBuffer = context->isOpenGLES() ? format.majorVersion() >= 3 : format.version() >= qMakePair(2, 1);
    GLint bound = 0, alignment = 4, rowLength = 0, buffer = 0;
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl->glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    if (unpackState) gl->glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    if (unpackBuffer) gl->glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &buffer);

    gl->glBindTexture(GL_TEXTURE_2D, name);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (unpackState) gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (unpackBuffer) gl->glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    const GLint stored = context->isOpenGLES() ? GL_RGBA : GL_RGBA8;
    for (size_t level = 0; level < levels.size(); ++level) {
        const QImage& image = levels[level];
        gl->glTexImage2D(GL_TEXTURE_2D, GLint(level), stored, image.width(), image.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image.constBits());
    }

    gl->glBindTexture(GL_TEXTURE_2D, bound);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    if (unpackState) gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    if (unpackBuffer) gl->glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffer);
}

/// Qt's texture over one of ours, which it does not own: ours goes with it, in the context it was made in. The pixels
/// are handed over when the texture is first drawn, which is after the scene graph has let the program's thread go.
class LevelsTexture final : public QSGTexture {
public:
    LevelsTexture(QQuickWindow* window, std::vector<QImage> levels, GLuint name, bool mipmapped)
        : context_(QOpenGLContext::currentContext()),
          name_(name),
          alpha_(levels.front().hasAlphaChannel()),
          mipmapped_(mipmapped),
          levels_(std::move(levels)) {
        if (!mipmapped_) levels_.resize(1);
        QQuickWindow::CreateTextureOptions options;
        if (mipmapped_) options |= QQuickWindow::TextureHasMipmaps;
        if (alpha_) options |= QQuickWindow::TextureHasAlphaChannel;
        wrapped_ = QNativeInterface::QSGOpenGLTexture::fromNative(name, window, levels_.front().size(), options);
    }

    ~LevelsTexture() override {
        delete wrapped_;
        // Without its context the texture has already gone with it.
        if (context_ && QOpenGLContext::currentContext() == context_)
            context_->functions()->glDeleteTextures(1, &name_);
    }

    qint64 comparisonKey() const override { return wrapped_->comparisonKey(); }
    QRhiTexture* rhiTexture() const override { return wrapped_->rhiTexture(); }
    QSize textureSize() const override { return wrapped_->textureSize(); }
    bool hasAlphaChannel() const override { return alpha_; }
    bool hasMipmaps() const override { return mipmapped_; }

    void commitTextureOperations(QRhi*, QRhiResourceUpdateBatch*) override {
        if (levels_.empty() || !context_ || QOpenGLContext::currentContext() != context_) return;
        Upload(context_, name_, levels_);
        levels_ = {};
    }

private:
    QSGTexture* wrapped_ = nullptr;
    QPointer<QOpenGLContext> context_;
    GLuint name_;
    bool alpha_, mipmapped_;
    std::vector<QImage> levels_;
};

/// The picture as a texture takes it.
QImage Stored(const QImage& image) {
    // Both keep their bytes in the order red, green, blue, alpha; the second says that every pixel is opaque.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied
                                                         : QImage::Format_RGBX8888);
}

}  // namespace

std::vector<QImage> MipLevels(const QImage& image) {
    if (image.isNull()) return {};
    std::vector<QImage> levels{Stored(image)};
    while (levels.back().width() > 1 || levels.back().height() > 1) levels.push_back(Half(levels.back()));
    return levels;
}

int FinestLevelDrawn(QSize picture, QSizeF drawn, bool mipmapped) {
    const auto known = [](qreal extent) { return std::isfinite(extent) && extent > 0; };
    if (!mipmapped || !known(drawn.width()) || !known(drawn.height())) return 0;
    // Each level is half the one before, an odd last row or column left out.
    const auto covers = [&](int level) {
        return (picture.width() >> level) >= drawn.width() && (picture.height() >> level) >= drawn.height();
    };
    int level = 0;
    while (level < 30 && covers(level + 1)) ++level;
    return level;
}

Detail DetailDrawn(QSize picture, QSizeF drawn, bool mipmapped) {
    picture = picture.expandedTo({1, 1});
    if (mipmapped) {
        QSize top = picture;
        for (int level = FinestLevelDrawn(picture, drawn, true); level > 0; --level)
            top = QSize(std::max(1, top.width() / 2), std::max(1, top.height() / 2));
        return {top, true};
    }
    const auto known = [](qreal extent) { return std::isfinite(extent) && extent > 0; };
    if (!known(drawn.width()) || !known(drawn.height())) return {picture, false};
    constexpr double kSteps = 16;
    // Less a hair, so that a share of exactly so many sixteenths is not rounded up to the next.
    const double share = std::max(drawn.width() / picture.width(), drawn.height() / picture.height());
    const double rounded = std::ceil(share * kSteps - 1e-6) / kSteps;
    if (rounded >= 1) return {picture, false};
    return {QSize(std::max(1, int(std::ceil(picture.width() * rounded))),
                  std::max(1, int(std::ceil(picture.height() * rounded)))),
            false};
}

std::vector<QImage> LevelsOf(std::vector<QImage> levels, const Detail& wanted) {
    const auto covers = [&](const QImage& level) {
        return level.width() >= wanted.top.width() && level.height() >= wanted.top.height();
    };
    if (levels.empty() || !covers(levels.front())) return {};
    // The smallest level that still covers the size wanted.
    size_t first = 0;
    while (first + 1 < levels.size() && covers(levels[first + 1])) ++first;
    if (wanted.mipmapped) {
        // Only a picture's levels end at one pixel; a copy alone has no smaller ones to give.
        if (levels.back().size() != QSize(1, 1)) return {};
        levels.erase(levels.begin(), levels.begin() + ptrdiff_t(first));
        return levels;
    }
    const QImage& from = levels[first];
    if (from.size() == wanted.top) return {from};
    return {Stored(from.scaled(wanted.top, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))};
}

std::vector<QImage> LevelsOf(const QImage& image, const Detail& wanted) {
    if (image.isNull()) return {};
    return LevelsOf(wanted.mipmapped ? MipLevels(image) : std::vector<QImage>{Stored(image)}, wanted);
}

QSGTexture* MipmappedTexture(QQuickWindow* window, const std::vector<QImage>& levels, bool mipmapped) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (levels.empty() || !context || window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return nullptr;
    QOpenGLFunctions* gl = context->functions();
    const QSize size = levels.front().size();
    GLint largest = 0;
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (size.width() > largest || size.height() > largest) return nullptr;

    GLuint name = 0;
    gl->glGenTextures(1, &name);
    return new LevelsTexture(window, levels, name, mipmapped);
}
