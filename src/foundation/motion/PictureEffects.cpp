/*
 * Changes how pictures, particles and lines look, either step by step in the frame callbacks or
 * once when the component starts, is enabled or is called.
 */
#include "foundation/motion/PictureEffects.h"

#include "engine/clips/ClipPlayer.h"
#include "engine/core/Maths.h"
#include "engine/picture/Particles.h"
#include "engine/picture/Picture.h"

void TextureOffset::OnFixedStep() {
    const auto picture = Picture::Of(Object());
    const QVector2D offset = picture->TextureOffset();
    // Only the fraction is kept, so 0.95 plus 0.1 becomes 0.05 and the scroll repeats without the
    // offset growing.
    picture->SetTextureOffset({offset.x(), std::fmod(offset.y() + speed, 1.f)});
}

void SpriteAnimation::OnFrame() {
    if (sprites.empty()) return;
    // The index advances before it is used: three sprites from index 0 show as 1, 2, 0.
    if (!sprites.HasIndex(++index)) index = 0;
    rend->SetSource(sprites[index]);
}

void Wipe::OnFrame() {
    if (textureList.empty()) return;
    if (index >= textureList.size()) index = 0;
    // The fraction is cut off, so an index of 2.7 still shows entry 2.
    image->SetTexture("_Mask", Sprite::Load(textureList[static_cast<int>(index)]));
}

void AnimateAlpha::SetColor(float alpha) {
    image->SetAlpha(alpha);
}

void SetMaterialTexture::SetTexture(const Sprite& texture) {
    Picture::Of(Object())->SetSprite(texture);
}

void changeParticleColor::OnStarted() {
    Find<Particles>()->startColor = QColor::fromRgbF(0.15f, 0.15f, 1);
}

void LightFade::OnFrame() {
    timer += Clock::FrameTime() / lerpTime;
    light->setOpacity(Lerp(startFloat, endFloat, timer));
}

void LightFade::OnDisabled() {
    // Full opacity is restored so that a faded light does not stay dark after the effect is
    // switched off.
    if (light) light->setOpacity(1);
}

void LineRendererPositions::OnStarted() {
    QVariantList points;
    // Each centre is converted into the line's own coordinates. This happens once, so rects that
    // move later do not take the line with them.
    for (const auto& rect : rects) points.append(rect->mapToItem(lineRenderer, rect->boundingRect().center()));
    lineRenderer->setProperty("points", points);
}

void PlayAnimationOnEnable::OnEnabled() {
    if (_animation) _animation->Play();
}
