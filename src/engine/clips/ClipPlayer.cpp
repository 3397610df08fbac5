/*
 * Advances one clip with the frame clock, writing its tracks before calling the cues it has
 * passed. Stop, and so Play, changes the run count, which ends a frame's work when a listener
 * takes over.
 */
#include "engine/clips/ClipPlayer.h"

#include "engine/clips/Clip.h"

void ClipPlayer::OnEnabled() {
    if (autoPlay) Play();
}

bool ClipPlayer::Play(const QString& name) {
    Stop();
    for (Clip* clip : findChildren<Clip*>(Qt::FindDirectChildrenOnly)) {
        clipName_ = name.isEmpty() ? clip->name : name;
        if (!clip->Choose(clipName_)) continue;

        tracks_ = clip->Tracks();
        cues_ = clip->Cues();
        for (const auto& track : tracks_) track->Begin(Object());
        length_ = clip->Length();
        // A looping clip of length 0 would keep OnFrame in its loop for ever.
        loop_ = clip->loop && length_ > 0;
        nextCue_ = 0;
        playing_ = true;
        Seek(0);
        return true;
    }
    return false;
}

void ClipPlayer::Stop() {
    playing_ = false;
    ++run_;
}

void ClipPlayer::Rewind() {
    Stop();
    Seek(0);
}

void ClipPlayer::Sample() {
    // Works on a copy, since a written property may lead to another Play.
    for (const auto& track : List(tracks_)) {
        if (track) track->Sample(time_);
    }
}

void ClipPlayer::Seek(float time) {
    time_ = time;
    Sample();
    emit timeChanged();
}

void ClipPlayer::OnFrame() {
    if (!playing_) return;
    const int run = run_;
    // With length 1, a frame reaching 1.15 finishes this pass at 1, then begins the next at 0.15.
    for (float reached = time_ + Clock::FrameTime() * speed; run == run_; reached -= length_, nextCue_ = 0) {
        Seek(std::min(reached, length_));
        while (run == run_ && cues_.HasIndex(nextCue_) && cues_[nextCue_]->time <= time_) {
            cues_[nextCue_++]->onReached.Invoke();
        }
        if (run != run_ || reached < length_) return;
        if (!loop_) {
            Stop();
            onFinished.Invoke();
        }
    }
}
