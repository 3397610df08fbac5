#pragma once

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class HistoryCell;

/// Who finished a prompt.
enum class completedBy { None = 0, Server = 1, Client = 2 };

/// One prompt of the timeline.
struct promptInfo {
    QString name;
    int promptNum = 0;
    float time = 0;
    bool complete = false;
    /// Seconds the prompt has been open.
    float completionTime = 0;
    ::completedBy completedBy = ::completedBy::None;
};

/// The prompt timeline: a row for each prompt, timed until the server or the client completes it.
class DebugPrompts : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList rows READ Rows)
public:
    List<promptInfo> promptList;
    /// Row i shows record i.
    List<Ref<SceneObject>> promptCells;
    /// A one-shot request to forget the records, and to take their rows away.
    SETTING(bool, clear) = false;
    LINK(SceneObject, parent);

    static void Add(promptInfo info);
    static void Complete(const promptInfo& info);
    /// What each row reads.
    QStringList Rows() const;

protected:
    void OnStarted() override;
    void OnFrame() override;
};
