#pragma once

#include "engine/core/Routine.h"
#include "engine/picture/Picture.h"

/// A picture whose `source` is an atlas of 4 × 3 frames, which it loops through, row by row, while it is shown.
class Video : public Picture {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, framesPerSecond) = 12;

    Video();
    int CurrentFrame() const { return frame_; }

protected:
    void OnShownChanged() override;

private:
    void Restart();
    void ShowFrame(int frame);
    Routine Loop();

    int frame_ = 0;
    Routine loop_;
};
