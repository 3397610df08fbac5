#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

#include <memory>

class QQuickWindow;
class QSGTexture;

/// A picture that any number of objects can show. Copies are cheap and share one texture; the file is read only when
/// the picture is first drawn.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// The packaged picture at a resource path such as "Icons/anchor", or no picture when there is none.
    static Sprite Load(const QString& path);
    /// A picture that is not packaged, such as a download. It lives as long as a copy does.
    static Sprite FromImage(const QImage& image, const QString& name = {});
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

    /// Starts reading the file, and making its smaller copies, on another thread, for a picture that is about to be
    /// drawn for the first time, so that the pictures of a screen that appears are read side by side rather than one
    /// after the other while it is drawn.
    void ReadAhead() const;
    /// For the scene graph only, while it synchronises. No picture gives a transparent texture.
    QSGTexture* Texture(QQuickWindow* window) const;

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

Q_DECLARE_METATYPE(Sprite)
