/*
 * Plays the atlas by moving the picture's cell. The loop picks each frame from the time since it
 * started, so late drawing skips frames instead of slowing the video.
 */
#include "engine/picture/Video.h"

#include "engine/core/Clock.h"

Video::Video() {
    ShowFrame(0);
    connect(this, &Picture::spriteChanged, this, &Video::Restart);
}

void Video::OnShownChanged() {
    Picture::OnShownChanged();
    Restart();
}

void Video::Restart() {
    loop_.Stop();
    if (IsLive() && HasSprite()) loop_ = Loop();
}

void Video::ShowFrame(int frame) {
    frame_ = frame;
    const QSizeF cell(1.0 / kAtlasColumns, 1.0 / kAtlasRows);
    // With four columns, frame 6 is column 2 of row 1.
    SetCell({QPointF(frame % kAtlasColumns * cell.width(), frame / kAtlasColumns * cell.height()), cell});
}

Routine Video::Loop() {
    for (const double start = Clock::Time();;) {
        ShowFrame(int((Clock::Time() - start) * framesPerSecond) % (kAtlasColumns * kAtlasRows));
        co_await NextFrame();
    }
}
