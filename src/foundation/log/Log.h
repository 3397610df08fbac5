#pragma once

#include "engine/core/Component.h"

/// Diagnostics: tagged lines for debug builds, reports to the master server, and the last controls pressed.
class Log : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Log> L;

    SETTING(bool, isLogging) = false;
    /// Oldest first.
    SETTINGS(QString, inputHistory);

    /// Writes a line for each tag, in debug builds only.
    static void Test(const QStringList& logs, const QString& extra);
    /// Tells the master server of something unexpected, in every build.
    static void SendToServer(const QString& message, bool addMatchId = false);

    void AddInputHistory(const QString& input);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnButtonClick();
};
