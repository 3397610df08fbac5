#include "engine/widgets/Button.h"

#include <QPropertyAnimation>

#include "engine/widgets/ThemeValue.h"

void Button::SetEasedScale(qreal scale) {
    const bool first = !std::exchange(easedScaleSet_, true);
    if (!first && scale == easedScale_) return;
    easedScale_ = scale;
    if (first || !isComponentComplete()) return setScale(scale);

    // A Behavior with its animation took some eight kilobytes on every button, pressed or not.
    if (easing_) easing_->stop();
    easing_ = new QPropertyAnimation(this, "scale", this);
    easing_->setDuration(ThemeValue(this, "quick").toInt());
    easing_->setEndValue(scale);
    easing_->start(QAbstractAnimation::DeleteWhenStopped);
}
