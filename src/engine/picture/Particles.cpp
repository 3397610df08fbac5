/*
 * Draws small sprites whose place, size and colour are worked out afresh from one time value at
 * each paint, so no particle is stored between frames. A routine advances that time frame by frame
 * until nothing would show; setting the time asks for a repaint, and the paint rebuilds all the
 * triangles. The seed changes with each play and holds still during it, so a particle keeps its
 * random traits from frame to frame.
 */
#include "engine/picture/Particles.h"

#include <QPainter>
#include <QtMath>

#include "engine/core/Clock.h"
#include "engine/core/Maths.h"
#include "engine/picture/PictureNode.h"

namespace {

constexpr float kFadeInShare = 0.1f, kFadeOutShare = 0.45f;

Sprite Spark() {
    static const Sprite spark = [] {
        constexpr int kRadius = 32;
        QRadialGradient light(kRadius, kRadius, kRadius);
        for (const auto& [at, alpha] : {std::pair{0.0, 255}, {0.22, 220}, {0.45, 80}, {0.7, 20}, {1.0, 0}}) {
            light.setColorAt(at, QColor(255, 255, 255, alpha));
        }
        QImage image(2 * kRadius, 2 * kRadius, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(image.rect(), light);
        return Sprite::FromImage(image);
    }();
    return spark;
}

/// The same numbers from 0 to 1 for the same seed, frame after frame.
class Dice {
public:
    explicit Dice(size_t seed) : state_(seed) {}
    float Roll() { return (qHash(++state_, 1) >> 8 & 0xffff) / 65535.f; }
    float RollAboutZero() { return Roll() - 0.5f; }

private:
    size_t state_;
};

QPointF Heading(float degrees) {
    return {std::sin(qDegreesToRadians(degrees)), -std::cos(qDegreesToRadians(degrees))};
}

}  // namespace

Particles::Particles() : seed_(QRandomGenerator::global()->generate()) {
    setFlag(ItemHasContents);
}

void Particles::Play() {
    playback_.Stop();
    ++seed_;
    playback_ = Run();
}

void Particles::Stop() {
    playback_.Stop();
    SetTime(-1);
}

Routine Particles::Run() {
    for (SetTime(0); ShowsAnythingAt(time_); SetTime(time_ + Clock::FrameTime())) co_await NextFrame();
}

void Particles::SetTime(float time) {
    // The old time counts too, and must be read before it is overwritten: the step from the last
    // visible moment to an empty one needs a repaint to clear the node.
    if (ShowsAnythingAt(time) || ShowsAnythingAt(time_)) update();
    time_ = time;
}

void Particles::OnShownChanged() {
    SceneObject::OnShownChanged();
    if (std::exchange(wasLive_, IsLive()) == IsLive()) return;
    if (!IsLive()) return Stop();
    if (autoPlay) Play();
}

QSGNode* Particles::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!ShowsAnythingAt(time_) || life <= 0 || !PictureNode::WorksIn(window())) {
        delete old;
        return nullptr;
    }

    std::vector<PictureNode::Vertex> vertices;
    for (int i = 0; i < count; ++i) {
        const float sinceBirth = time_ - duration * i / count;
        if (sinceBirth < 0) continue;
        // With a life of 0.8, a particle 2.0 seconds past its first birth is in generation 2 at
        // age 0.4.
        const int generation = loop ? int(sinceBirth / life) : 0;
        const float age = sinceBirth - generation * life;
        // The traits depend on the order of the rolls below: one added or moved changes those
        // after it.
        Dice dice(qHashMulti(seed_, i, generation));
        const auto varied = [&](float value) { return value * (1 - variety * dice.Roll()); };
        // A shortened life ends early, but a looping particle is reborn only after the full one.
        const float spent = age / varied(life);
        if (spent >= 1) continue;

        const float heading = direction + spread * dice.RollAboutZero() + swirl * age;
        // With drag the distance levels off at speed / drag: 200 and 2 give at most 100 pixels.
        const float flown = varied(speed) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
        const QPointF birthplace{width() * dice.Roll(), height() * dice.Roll()};
        const QPointF centre =
            birthplace + Heading(heading) * (startRadius + flown) + QPointF(0, gravity * age * age / 2);
        const float turn = stretch > 1 ? heading : 2 * spin * dice.RollAboutZero() * (age + 1);
        const float size = varied(Lerp(startSize, endSize, spent));
        const QPointF across = Heading(turn + 90) * size, along = Heading(turn) * -size * stretch;

        QColor color = endColor.isValid() ? Lerp(startColor, endColor, spent) : startColor;
        // Opacity climbs over the first tenth of the life and falls over the last 45%: at 0.05 and
        // at 0.775 it is half.
        color.setAlphaF(color.alphaF() * Clamp01(spent / kFadeInShare) * Clamp01((1 - spent) / kFadeOutShare));
        for (const QPointF place : {QPointF(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            vertices.emplace_back(centre + across * (place.x() - 0.5) + along * (place.y() - 0.5), place, color,
                                  additive);
        }
    }

    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
    PictureNode::Look look;
    look.first = source.isEmpty() ? Spark() : Sprite::Load(source);
    node->SetLook(look, window());
    node->SetTriangles(vertices);
    return node;
}
