#include "engine/picture/Sprite.h"

#include "engine/core/Resources.h"
#include "engine/picture/Mipmaps.h"

#include <QImageReader>
#include <QQuickWindow>
#include <QSGTexture>
#include <QThreadPool>

#include <future>
#include <map>
#include <mutex>

struct Sprite::Data {
    QString path;
    QString name;
    QString file;
    QImage image;
    QSize size;

    /// A file being read ahead of its first drawing, with its smaller copies, and whether it has been drawn.
    std::mutex reading;
    std::shared_future<std::vector<QImage>> read;
    bool drawn = false;

    /// What was read ahead, once it is ready; nothing if no read is under way.
    std::vector<QImage> TakeRead() {
        std::shared_future<std::vector<QImage>> taken;
        {
            const std::lock_guard lock(reading);
            taken = std::exchange(read, {});
        }
        return taken.valid() ? taken.get() : std::vector<QImage>{};
    }
};

namespace {

/// The textures of one window, by the picture they were made from.
class TextureCache : public QObject {
public:
    static TextureCache& Of(QQuickWindow* window) {
        static std::map<QQuickWindow*, TextureCache> caches;
        const auto [entry, isNew] = caches.try_emplace(window);
        if (isNew) {
            const auto forget = [window] { caches.erase(window); };
            connect(window, &QQuickWindow::sceneGraphInvalidated, &entry->second, forget, Qt::DirectConnection);
            connect(window, &QObject::destroyed, &entry->second, forget, Qt::DirectConnection);
        }
        return entry->second;
    }

    void DropUnused() {
        std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
    }

    std::map<std::weak_ptr<void>, std::unique_ptr<QSGTexture>, std::owner_less<>> textures;
};

QImage OnePixel(QImage::Format format, Qt::GlobalColor color) {
    QImage image(1, 1, format);
    image.fill(color);
    return image;
}

}  // namespace

Sprite Sprite::Load(const QString& path) {
    static QHash<QString, Sprite> loaded;
    if (const auto found = loaded.constFind(path); found != loaded.cend()) return *found;

    const QString file = Resources::Find(path, ResourceKind::Picture);
    if (file.isEmpty()) return {};
    Sprite sprite;
    sprite.data_ = std::make_shared<Data>();
    sprite.data_->path = path;
    sprite.data_->name = path.section('/', -1);
    sprite.data_->file = file;
    loaded.insert(path, sprite);
    return sprite;
}

Sprite Sprite::FromImage(const QImage& image, const QString& name) {
    Sprite sprite;
    if (image.isNull()) return sprite;
    sprite.data_ = std::make_shared<Data>();
    sprite.data_->name = name;
    sprite.data_->image = image;
    sprite.data_->size = image.size();
    return sprite;
}

Sprite Sprite::White() {
    static const Sprite white = FromImage(OnePixel(QImage::Format_RGB32, Qt::white));
    return white;
}

QString Sprite::Path() const {
    return data_ ? data_->path : QString();
}

QString Sprite::Name() const {
    return data_ ? data_->name : QString();
}

QSize Sprite::Size() const {
    if (!data_) return {0, 0};
    if (!data_->size.isValid()) data_->size = QImageReader(data_->file).size().expandedTo({1, 1});
    return data_->size;
}

QImage Sprite::Image() const {
    if (!data_) return {};
    if (data_->file.isEmpty()) return data_->image;
    const std::vector<QImage> levels = data_->TakeRead();
    return levels.empty() ? QImage(data_->file) : levels.front();
}

void Sprite::ReadAhead() const {
    if (!data_ || data_->file.isEmpty()) return;
    const std::lock_guard lock(data_->reading);
    if (data_->drawn || data_->read.valid()) return;
    auto promise = std::make_shared<std::promise<std::vector<QImage>>>();
    data_->read = promise->get_future().share();
    QThreadPool::globalInstance()->start(
        [promise, file = data_->file] { promise->set_value(MipLevels(QImage(file))); });
}

QSGTexture* Sprite::Texture(QQuickWindow* window) const {
    static const Sprite blank = FromImage(OnePixel(QImage::Format_ARGB32_Premultiplied, Qt::transparent));
    if (!data_) return blank.Texture(window);

    TextureCache& cache = TextureCache::Of(window);
    if (const auto found = cache.textures.find(data_); found != cache.textures.end()) return found->second.get();

    cache.DropUnused();
    {
        const std::lock_guard lock(data_->reading);
        data_->drawn = true;
    }
    std::vector<QImage> levels = data_->TakeRead();
    if (levels.empty()) levels = MipLevels(Image());
    if (levels.empty()) levels = MipLevels(blank.Image());
    // Qt would have the driver make the smaller copies, where OpenGL lets us hand them over.
    QSGTexture* texture = MipmappedTexture(window, levels);
    if (!texture) texture = window->createTextureFromImage(levels.front(), QQuickWindow::TextureHasMipmaps);
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(QSGTexture::Nearest);
    cache.textures[data_].reset(texture);
    return texture;
}
