#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

#include "engine/picture/Mipmaps.h"

#include <memory>

class QQuickWindow;
class QSGTexture;

/// A picture that any number of objects can show. Copies are cheap and share one texture; the file is read only when
/// the picture is first drawn. The pixels are kept once, in the texture: a texture that nothing has drawn for a few
/// seconds goes, and is read again from its file when it is next drawn.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// The packaged picture at a resource path such as "Icons/anchor", or no picture when there is none.
    static Sprite Load(const QString& path);
    /// A picture that is not packaged and has no file, such as one drawn by code. It lives as long as a copy does, and
    /// keeps its pixels.
    static Sprite FromImage(const QImage& image, const QString& name = {});
    /// A picture in the bytes of its file, such as a download, or no picture when they hold none. Only those bytes are
    /// kept besides its texture.
    static Sprite FromFileData(const QByteArray& bytes, const QString& name = {});
    /// Plain white, for areas of one colour.
    static Sprite White();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The resource path; empty for a picture that is not packaged.
    QString Path() const;
    /// The last part of the resource path.
    QString Name() const;
    QSize Size() const;
    /// Reads the pixels. Slow: for tools and tests.
    QImage Image() const;
    /// Keeps the bytes of the file from its reading on, for a picture that is shown again and again: its pixels still
    /// go with its texture, and come back from those bytes. The files kept hold `keptFileBytes` in all, those used
    /// longest ago going first, to be read from storage again.
    void KeepFile() const;
    /// What the kept files hold in all. For tools and tests.
    static qint64 KeptFileBytes();
    /// Has the texture go as soon as nothing draws it, for a picture that is not shown again within the time a
    /// texture is kept, such as one of a round of pictures longer than that: keeping it would only hold its pixels.
    void ForgetWhenHidden() const;
    /// Whether some window holds a texture of the picture. For tools and tests.
    bool HasTexture() const;
    /// Whether pixels of a file or download wait for a drawing beside any texture. For tools and tests.
    bool HoldsPixels() const;

    /// Starts reading the file, and making what a drawing of `wanted` detail samples, on another thread, for a picture
    /// that is about to be drawn and has no texture, so that the pictures of a screen that appears are read side by
    /// side rather than one after the other while it is drawn. An empty `top` reads all the picture's levels.
    void ReadAhead(const Detail& wanted = {}) const;
    /// A texture of the picture held in a window, with the detail it holds, the picture's own size being `size`.
    struct Held {
        QSGTexture* texture = nullptr;
        Detail detail;
        QSize size;
    };
    /// For the scene graph only, in its own thread: a texture of the picture in that window that covers `wanted`
    /// (an empty `top` asks for the picture's own size), held until it is let go as often as it was held. The smallest
    /// one held that covers it is shared; one of just that detail is made when none is held. No picture gives a
    /// transparent texture.
    Held HoldTexture(QQuickWindow* window, Detail wanted = {}) const;
    /// For the scene graph only, in its own thread. A texture that nothing holds goes at once when another that the
    /// window holds of the picture covers it, else after a while.
    void LetGoOfTexture(QQuickWindow* window, QSGTexture* texture) const;

    /// Has the window let go, once it has next synchronised, of every texture of at least `kLargeTextureBytes` that
    /// nothing draws then, rather than keep it for a while: for a change of scene or the end of the start, after which
    /// what was shown before stays hidden for long.
    static void LetGoOfHiddenTextures(QQuickWindow* window);
    /// Large enough that its pixels are mapped on their own, so that letting it go gives them all back, and few enough
    /// that reading them again costs little: backdrops, boards and logos, not icons or cards.
    static constexpr qint64 kLargeTextureBytes = 1'000'000;
    /// By then what is shown instead has been drawn, and the memory that drawing it first took and freed is given back.
    static constexpr int kNewSceneDrawnMilliseconds = 5000;

    /// How long a texture that nothing holds is kept, in case it is shown again: longer than the main menu's news take
    /// to come round, so that a still menu reads no file again. Tests shorten it.
    static inline int keptMilliseconds = 20000;
    /// How long the pixels of a file read ahead, or of a download, wait for their first drawing. A picture shown in a
    /// shown window is drawn in the next frame, after the longest build of a scene; one that is hidden first, as those
    /// of the screens that a scene builds hidden are, would otherwise hold its pixels undrawn.
    static inline int readKeptMilliseconds = 5000;
    /// What the files kept by `KeepFile` hold in all: about ten faces, those of a hand and the HQ. Tests change it.
    static inline qint64 keptFileBytes = 3'000'000;

private:
    struct Data;
    class Textures;
    std::shared_ptr<Data> data_;
};

Q_DECLARE_METATYPE(Sprite)
