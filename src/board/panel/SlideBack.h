#pragma once

#include "engine/core/Component.h"

/// Glides a flat object back to its place whenever code has moved it away.
class SlideBack : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFrame() override {
        constexpr float kRate = 16;
        const QVector2D offset = Object()->AnchoredPosition() * std::exp(-kRate * Clock::FrameTime());
        Object()->SetAnchoredPosition(offset.length() < 1 ? QVector2D() : offset);
    }
};
