/*
 * Redraws the chosen list of the traffic log each frame, so new entries appear without a signal.
 */
#include "devtools/tracing/TrafficView.h"

#include "devtools/tracing/DebugPlaybackServerMessages.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

void TrafficView::SearchFor(const QString& text) {
    // Only sets the text; the log runs the search in its own OnFrame.
    if (const Ref<DebugPlaybackServerMessages> log = DebugPlaybackServerMessages::Reference) log->searchString = text;
    Show("searchMessages");
}

void TrafficView::Clear() {
    if (const Ref<DebugPlaybackServerMessages> log = DebugPlaybackServerMessages::Reference) log->ClearMessages();
}

void TrafficView::OnFrame() {
    const Ref<DebugPlaybackServerMessages> log = DebugPlaybackServerMessages::Reference;
    if (!log) return;
    // `shown_` must name a property of the log; an unknown name yields an empty list and a count
    // of 0.
    const QStringList entries = log->property(shown_.toLatin1().constData()).toStringList();
    QStringList lines;
    for (const QString& entry : entries) {
        lines << (entry.size() > longest ? entry.left(longest) + " …" : entry);
    }
    listText->SetText(lines.join("\n\n"));
    countText->SetText(QString::number(entries.size()));
}
