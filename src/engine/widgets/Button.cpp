#include "engine/widgets/Button.h"

#include <QPropertyAnimation>

#include "engine/widgets/ThemeValue.h"

void Button::SetEasedScale(qreal scale) {
    const bool first = !std::exchange(easedScaleSet_, true);
    if (!first && scale == easedScale_) return;
    easedScale_ = scale;
    if (first || !isComponentComplete()) return setScale(scale);

    // Made for this change and deleted when it ends, so that a button at rest holds no animation.
    if (easing_) easing_->stop();
    easing_ = new QPropertyAnimation(this, "scale", this);
    easing_->setDuration(ThemeValue(this, "quick").toInt());
    easing_->setEndValue(scale);
    easing_->start(QAbstractAnimation::DeleteWhenStopped);
}
