#include "engine/picture/Sprite.h"

#include "engine/core/Resources.h"
#include "engine/picture/Mipmaps.h"
#include "engine/platform/Allocator.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGTexture>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
std::chrono::milliseconds Kept() {
    return std::chrono::milliseconds(Sprite::keptMilliseconds);
}
std::chrono::milliseconds ReadKept() {
    return std::chrono::milliseconds(Sprite::readKeptMilliseconds);
}

QImage OnePixel(QImage::Format format, Qt::GlobalColor color) {
    QImage image(1, 1, format);
    image.fill(color);
    return image;
}

QByteArray ReadFile(const QString& file) {
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

/// The bytes of the files of pictures kept from their reading on (`Sprite::KeepFile`), within
/// `Sprite::keptFileBytes` in all: the file used longest ago goes first, and is read from storage again when it is
/// next decoded. A long evening of play shows every card face in turn, and kept them all.
class KeptFiles {
public:
    static KeptFiles& Store() {
        // Never destroyed: the readers' threads may still decode as the program ends.
        static auto& store = *new KeptFiles;
        return store;
    }

    QByteArray Read(const QString& file) {
        {
            const std::lock_guard lock(lock_);
            if (const auto found = Find(file); found != files_.end()) {
                std::rotate(found, found + 1, files_.end());
                return files_.back().second;
            }
        }
        const QByteArray bytes = ReadFile(file);
        const std::lock_guard lock(lock_);
        if (Find(file) != files_.end() || bytes.isEmpty()) return bytes;
        files_.emplace_back(file, bytes);
        bytes_ += bytes.size();
        while (bytes_ > Sprite::keptFileBytes && files_.size() > 1) {
            bytes_ -= files_.front().second.size();
            files_.erase(files_.begin());
        }
        return bytes;
    }

    qint64 Bytes() {
        const std::lock_guard lock(lock_);
        return bytes_;
    }

private:
    using Files = std::vector<std::pair<QString, QByteArray>>;
    Files::iterator Find(const QString& file) { return std::ranges::find(files_, file, &Files::value_type::first); }

    std::mutex lock_;
    /// The least recently used first.
    Files files_;
    qint64 bytes_ = 0;
};

}  // namespace

struct Sprite::Data {
    QString path;
    QString name;
    QString file;
    /// The file of a picture that is not packaged, such as a download.
    QByteArray bytes;
    /// The pixels of a picture drawn by code, for good; those of a download only until its texture has them.
    QImage image;
    QSize size;

    /// A file being read ahead of its drawing, with its smaller copies, since when, and how many windows hold its
    /// texture.
    std::mutex reading;
    std::shared_future<std::vector<QImage>> read;
    SteadyClock::time_point readSince;
    int textures = 0;

    /// Set for a packaged picture that is shown again and again: its file's bytes are kept among `KeptFiles`.
    std::atomic<bool> keepFile = false;
    /// Set for a picture whose texture goes as soon as nothing holds it.
    std::atomic<bool> forgetWhenHidden = false;

    bool CanReadAgain() const { return !file.isEmpty() || !bytes.isEmpty(); }

    /// The pixels from the file or the bytes, on any thread.
    QImage Decode() {
        if (file.isEmpty()) return QImage::fromData(bytes);
        if (!keepFile) return QImage(file);
        return QImage::fromData(KeptFiles::Store().Read(file));
    }

    /// What was read ahead, once it is ready; nothing if no read is under way.
    std::vector<QImage> TakeRead() {
        std::shared_future<std::vector<QImage>> taken;
        {
            const std::lock_guard lock(reading);
            taken = std::exchange(read, {});
        }
        return taken.valid() ? taken.get() : std::vector<QImage>{};
    }

    /// A read that no window drew in time is let go: the picture that asked for it was hidden first.
    void ForgetStaleRead() {
        const std::lock_guard lock(reading);
        if (read.valid() && SteadyClock::now() - readSince >= ReadKept()) read = {};
    }
};

/// The textures of one window, by the picture they were made from (more than one while a finer one replaces a coarser
/// one that is still drawn), and for how long nothing has held each. It lives in the window's scene graph thread.
class Sprite::Textures : public QObject {
public:
    struct Entry {
        std::unique_ptr<QSGTexture> texture;
        Detail detail;
        QSize size;
        int holders = 0;
        SteadyClock::time_point idleSince;
    };
    using Entries = std::vector<Entry>;

    explicit Textures(QQuickWindow* window) : window_(window) {}
    ~Textures() override {
        for (const auto& [picture, held] : entries) Forget(picture, int(held.size()));
    }

    /// Null if the window has none and `make` is false.
    static Textures* Of(QQuickWindow* window, bool make) {
        // Never destroyed: materials let go of their textures when the scene graph ends, which may be after exit.
        static auto& all = *new std::map<QQuickWindow*, Textures>;
        if (const auto found = all.find(window); found != all.end()) return &found->second;
        if (!make) return nullptr;
        Textures& made = all.try_emplace(window, window).first->second;
        const auto forget = [window] { all.erase(window); };
        connect(window, &QQuickWindow::sceneGraphInvalidated, &made, forget, Qt::DirectConnection);
        connect(window, &QObject::destroyed, &made, forget, Qt::DirectConnection);
        return &made;
    }

    /// Whether some other texture of the picture covers `entry`. Of two that hold the same, the later one is.
    static bool Covered(const Entries& held, const Entry& entry) {
        return std::any_of(held.begin(), held.end(), [&](const Entry& other) {
            return &other != &entry && other.detail.Covers(entry.detail) &&
                   (other.detail != entry.detail || &other < &entry);
        });
    }
    /// Whether `entry` is not drawn and some other texture of the picture covers it.
    static bool Replaced(const Entries& held, const Entry& entry) { return entry.holders == 0 && Covered(held, entry); }

    /// Lets go of the textures that nothing has held for a while, and of those whose pictures are gone.
    void Sweep() {
        sweepAsked_ = false;
        const auto now = SteadyClock::now();
        nextSweep_ = now + Kept();
        bool waiting = false;
        const bool released = DropWhere([&](const std::weak_ptr<Data>& picture, const Entries& held) {
            const bool gone = picture.expired();
            std::vector<bool> drop;
            for (const Entry& entry : held) {
                const bool idle = entry.holders == 0;
                drop.push_back(idle && (gone || now - entry.idleSince >= Kept() || Covered(held, entry)));
                waiting |= idle && !drop.back();
            }
            return drop;
        });
        if (released) GiveBackFreedMemory();
        if (waiting) AskForSweep();
    }

    /// Lets go at once of the textures that nothing holds and that hold at least so many bytes.
    void LetGoOfIdle(qint64 bytes) {
        const bool released = DropWhere([&](const std::weak_ptr<Data>&, const Entries& held) {
            std::vector<bool> drop;
            for (const Entry& entry : held) drop.push_back(entry.holders == 0 && Bytes(entry.detail) >= bytes);
            return drop;
        });
        if (released) GiveBackFreedMemory();
    }

    /// Lets go at once of the texture at `index` of those of `picture`.
    void Drop(const std::shared_ptr<Data>& picture, size_t index) {
        const auto found = entries.find(picture);
        found->second.erase(found->second.begin() + ptrdiff_t(index));
        if (found->second.empty()) entries.erase(found);
        Forget(picture, 1);
        GiveBackFreedMemory();
    }

    void SweepIfDue() {
        if (SteadyClock::now() >= nextSweep_) Sweep();
    }

    /// Has the window's scene graph sweep once a texture let go now has been kept long enough, even if nothing is
    /// drawn by then.
    void AskForSweep() {
        if (std::exchange(sweepAsked_, true)) return;
        QQuickWindow* window = window_;
        QMetaObject::invokeMethod(
            window,
            [window] {
                QTimer::singleShot(Kept(), Qt::PreciseTimer, window, [window] {
                    window->scheduleRenderJob(QRunnable::create([window] {
                                                  if (Textures* textures = Of(window, false)) textures->Sweep();
                                              }),
                                              QQuickWindow::NoStage);
                });
            },
            Qt::QueuedConnection);
    }

    std::map<std::weak_ptr<Data>, Entries, std::owner_less<>> entries;

private:
    /// Lets go of the textures that `chosen` marks, given a picture and its textures, and of the pictures left with
    /// none. Whether any texture went.
    template <typename Choose>
    bool DropWhere(Choose chosen) {
        bool released = false;
        for (auto picture = entries.begin(); picture != entries.end();) {
            Entries& held = picture->second;
            const std::vector<bool> drop = chosen(picture->first, std::as_const(held));
            const auto before = held.size();
            for (size_t i = held.size(); i-- > 0;) {
                if (drop[i]) held.erase(held.begin() + ptrdiff_t(i));
            }
            Forget(picture->first, int(before - held.size()));
            released |= held.size() != before;
            picture = held.empty() ? entries.erase(picture) : std::next(picture);
        }
        return released;
    }

    /// What the levels of a texture hold, a third more than the first for the smaller copies.
    static qint64 Bytes(const Detail& detail) {
        const qint64 first = 4 * qint64(detail.top.width()) * detail.top.height();
        return detail.mipmapped ? first * 4 / 3 : first;
    }

    static void Forget(const std::weak_ptr<Data>& picture, int count) {
        if (count == 0) return;
        if (const auto data = picture.lock()) {
            const std::lock_guard lock(data->reading);
            data->textures -= count;
        }
    }

    QQuickWindow* window_;
    SteadyClock::time_point nextSweep_ = SteadyClock::now() + Kept();
    bool sweepAsked_ = false;
};

namespace {

const Sprite& Blank() {
    static const Sprite blank = Sprite::FromImage(OnePixel(QImage::Format_ARGB32_Premultiplied, Qt::transparent));
    return blank;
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

Sprite Sprite::FromFileData(const QByteArray& bytes, const QString& name) {
    Sprite sprite = FromImage(QImage::fromData(bytes), name);
    if (!sprite) return sprite;
    sprite.data_->bytes = bytes;
    // The pixels read to see that the bytes hold a picture wait for its first drawing as long as a read ahead does.
    QTimer::singleShot(ReadKept(), Qt::PreciseTimer, qApp, [picture = std::weak_ptr<Data>(sprite.data_)] {
        if (const auto data = picture.lock()) {
            const std::lock_guard lock(data->reading);
            data->image = {};
        }
    });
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

void Sprite::KeepFile() const {
    if (data_) data_->keepFile = true;
}

qint64 Sprite::KeptFileBytes() {
    return KeptFiles::Store().Bytes();
}

void Sprite::ForgetWhenHidden() const {
    if (data_) data_->forgetWhenHidden = true;
}

bool Sprite::HoldsPixels() const {
    if (!data_ || !data_->CanReadAgain()) return false;
    const std::lock_guard lock(data_->reading);
    return data_->read.valid() || !data_->image.isNull();
}

bool Sprite::HasTexture() const {
    if (!data_) return false;
    const std::lock_guard lock(data_->reading);
    return data_->textures > 0;
}

QImage Sprite::Image() const {
    if (!data_) return {};
    if (!data_->CanReadAgain()) return data_->image;
    const std::vector<QImage> levels = data_->TakeRead();
    if (!levels.empty()) return levels.front();
    const std::lock_guard lock(data_->reading);
    return data_->image.isNull() ? data_->Decode() : data_->image;
}

void Sprite::ReadAhead(const Detail& wanted) const {
    if (!data_ || !data_->CanReadAgain()) return;
    {
        const std::lock_guard lock(data_->reading);
        if (data_->textures > 0 || data_->read.valid()) return;
        auto promise = std::make_shared<std::promise<std::vector<QImage>>>();
        data_->read = promise->get_future().share();
        data_->readSince = SteadyClock::now();
        QThreadPool::globalInstance()->start([promise, data = data_, image = data_->image, wanted] {
            const QImage read = image.isNull() ? data->Decode() : image;
            promise->set_value(wanted.top.isEmpty() ? MipLevels(read) : LevelsOf(read, wanted));
        });
    }
    QTimer::singleShot(ReadKept(), Qt::PreciseTimer, qApp, [picture = std::weak_ptr<Data>(data_)] {
        if (const auto data = picture.lock()) data->ForgetStaleRead();
    });
}

void Sprite::LetGoOfHiddenTextures(QQuickWindow* window) {
    // After the synchronisation in which the hidden pictures let go of their nodes, and so of their textures.
    window->scheduleRenderJob(QRunnable::create([window] {
                                  if (Textures* textures = Textures::Of(window, false))
                                      textures->LetGoOfIdle(kLargeTextureBytes);
                              }),
                              QQuickWindow::AfterSynchronizingStage);
    window->update();
    // Drawing what is shown instead compiles the driver's shaders for it, whose scratch memory is freed but stays with
    // the process.
    QTimer::singleShot(kNewSceneDrawnMilliseconds, window, [] { GiveBackFreedMemory(); });
}

Sprite::Held Sprite::HoldTexture(QQuickWindow* window, Detail wanted) const {
    if (!data_) return Blank().HoldTexture(window);

    Textures& textures = *Textures::Of(window, true);
    textures.SweepIfDue();
    Textures::Entries& held = textures.entries[data_];
    const QSize size = Size();
    if (wanted.top.isEmpty()) wanted.top = size;
    // The smallest that covers what is asked for.
    const auto area = [](const Textures::Entry& entry) {
        return qint64(entry.detail.top.width()) * entry.detail.top.height();
    };
    Textures::Entry* shared = nullptr;
    for (Textures::Entry& entry : held) {
        if (entry.detail.Covers(wanted) && (!shared || area(entry) < area(*shared))) shared = &entry;
    }
    if (shared) {
        ++shared->holders;
        return {shared->texture.get(), shared->detail, shared->size};
    }

    std::vector<QImage> levels = LevelsOf(data_->TakeRead(), wanted);
    if (levels.empty()) {
        const QImage image = Image();
        levels = LevelsOf(image, wanted);
        // A file with fewer pixels than its header gave is drawn with those it has.
        if (levels.empty()) levels = LevelsOf(image, {image.size(), wanted.mipmapped});
    }
    // A file that holds no picture any more is drawn as nothing, at any detail.
    if (levels.empty()) levels = MipLevels(Blank().Image());
    // Qt would have the driver make the smaller copies, where OpenGL lets us hand them over.
    QSGTexture* texture = MipmappedTexture(window, levels, wanted.mipmapped);
    if (!texture) {
        texture = window->createTextureFromImage(
            levels.front(), wanted.mipmapped ? QQuickWindow::TextureHasMipmaps : QQuickWindow::CreateTextureOptions());
    }
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(wanted.mipmapped ? QSGTexture::Nearest : QSGTexture::None);
    {
        const std::lock_guard lock(data_->reading);
        ++data_->textures;
        if (data_->CanReadAgain()) data_->image = {};
    }
    held.push_back({std::unique_ptr<QSGTexture>(texture), wanted, size, 1, {}});
    return {texture, wanted, size};
}

void Sprite::LetGoOfTexture(QQuickWindow* window, QSGTexture* texture) const {
    if (!data_) return Blank().LetGoOfTexture(window, texture);
    Textures* textures = Textures::Of(window, false);
    if (!textures) return;
    const auto found = textures->entries.find(data_);
    if (found == textures->entries.end()) return;
    Textures::Entries& held = found->second;
    const auto entry = std::find_if(held.begin(), held.end(),
                                    [&](const Textures::Entry& each) { return each.texture.get() == texture; });
    if (entry == held.end() || --entry->holders > 0) return;
    if (data_->forgetWhenHidden || Textures::Replaced(held, *entry))
        return textures->Drop(data_, size_t(entry - held.begin()));
    entry->idleSince = SteadyClock::now();
    textures->AskForSweep();
}
