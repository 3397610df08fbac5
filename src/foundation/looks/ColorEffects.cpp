/*
 * Changes colours on a state switch or over time. ToggleColor hooks its two states' callbacks,
 * while the two lerps add up frame time as a fraction of lerpTime and start that count again when
 * enabled.
 */
#include "foundation/looks/ColorEffects.h"

#include "engine/core/Maths.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/SimpleState.h"

void ToggleColor::OnStarted() {
    const Ref<ToggleColor> self = this;
    onState->onStateOn = [self] { self->Recolor(true); };
    offState->onStateOn = [self] { self->Recolor(false); };
}

void ToggleColor::Recolor(bool on) {
    LogLine(on ? "ToggleColor ON" : "ToggleColor OFF");
    const QColor color = on ? onColor : offColor;
    for (const auto& text : textList) text->SetColor(color);
    for (const auto& image : imageList) image->SetColor(color);
}

void ColorLerp::OnFrame() {
    // With a lerpTime of 0.5, a frame of 0.1 seconds adds 0.2, so 1 is the end of a pass.
    timer += Clock::FrameTime() / lerpTime;
    Paint(reverse ? Lerp(endColor, startColor, timer) : Lerp(startColor, endColor, timer));
    if (timer < 1 || !bounce) return;
    // Each finished pass swaps the roles of the two colours.
    timer = 0;
    reverse = !reverse;
}

void ColorLerp::Paint(const QColor& color) {
    if (const auto image = Picture::Of(Object())) image->SetColor(color);
}

void BlendColorLerp::OnCreated() {
    blend = Picture::Of(Object());
}

void BlendColorLerp::OnFrame() {
    timer += Clock::FrameTime() / lerpTime;
    blend->SetTint(Lerp(startColor, endColor, timer));
}

void BlendColorLerp::OnDisabled() {
    blend->SetTint(startColor);
}
