/*
 * Keeps a timeline of prompts, fed by the prompt queue's start and end signals. Add appends a
 * record and its row together, OnFrame adds up the time of the open records, and Complete closes a
 * record and writes the final text into its row. Records and rows are matched by index alone, so
 * both lists must grow and be emptied together.
 */
#include "devtools/tracing/DebugPrompts.h"

#include "board/bar/History.h"
#include "engine/core/Templates.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Label.h"
#include "prompts/queue/PromptManager.h"

namespace {

// Indexed by the value of completedBy: 0 gives N, 1 gives S and 2 gives C. The order must follow
// that enum.
const char* const kLetters = "NSC";

// Prompt 7, finished by the client after 1.5 seconds, reads "7 1.50 C".
QString RowText(const promptInfo& info) {
    return QString("%1 %2 %3")
        .arg(info.promptNum)
        .arg(info.completionTime, 0, 'f', 2)
        .arg(QChar(kLetters[int(info.completedBy)]));
}

}  // namespace

void DebugPrompts::OnStarted() {
    const Ref<PromptManager> queue = PromptManager::Reference;
    if (!queue) return;
    queue->onPromptEnded.AddListener(this, [](int number, int by) {
        Complete({.promptNum = number, .complete = true, .completedBy = ::completedBy(by)});
    });
    // Only a debug build starts rows; the completions above cost nothing without them.
    if (Platform::IsDebugBuild())
        queue->onPromptStarted.AddListener(this, [](int number) { Add({.promptNum = number}); });
}

// Does nothing without a timeline in the scene. The name is overwritten with the prompt number,
// which is all the row shows until Complete rewrites it.
void DebugPrompts::Add(promptInfo info) {
    const Ref<DebugPrompts> timeline = FindAny<DebugPrompts>();
    if (!timeline) return;
    info.name = QString::number(info.promptNum);
    timeline->promptList.push_back(info);
    const Ref<SceneObject> row = Spawn("Prefabs/History Cell", &*timeline->parent);
    row->Find<HistoryCell>()->Initialize(info.name);
    timeline->promptCells.push_back(row);
}

void DebugPrompts::Complete(const promptInfo& info) {
    const Ref<DebugPrompts> timeline = FindAny<DebugPrompts>();
    if (!timeline) return;
    for (int index = 0; index < timeline->promptList.size(); ++index) {
        promptInfo& record = timeline->promptList[index];
        // A record that is already complete is passed over, so a second report for the same number
        // changes neither its finisher nor its row.
        if (record.promptNum != info.promptNum || record.complete) continue;
        record.complete = true;
        record.completedBy = info.completedBy;
        if (const Ref<SceneObject> row = timeline->promptCells.ValueOr(index)) {
            row->Find<HistoryCell>()->Initialize(RowText(record));
        }
    }
}

void DebugPrompts::OnFrame() {
    for (promptInfo& record : promptList) {
        if (!record.complete) record.completionTime += Clock::FrameTime();
    }
    if (std::exchange(clear, false)) {
        // Rows go with their records, so that row i still shows record i.
        promptList.clear();
        // The exchange empties promptCells before the first row is destroyed, so the list holds no
        // row that is on its way out.
        for (const Ref<SceneObject>& row : std::exchange(promptCells, {})) {
            if (row) row->Destroy();
        }
    }
}

QStringList DebugPrompts::Rows() const {
    QStringList rows;
    for (const Ref<SceneObject>& row : promptCells) {
        if (row) rows << row->FindBelow<Label>()->Text();
    }
    return rows;
}
