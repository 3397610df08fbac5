#pragma once

#include <QMutex>
#include <QVector2D>

#include "engine/core/Component.h"

/// The traffic log: the last texts received from and sent to the servers, a short time-stamped log of both, a search
/// over what was received, and a copy of a range of it as one text. Texts are kept as the log shows them: secrets
/// masked, and a sign-in record never.
///
/// What is sent is recorded in every build, from whichever thread sends; the lists are guarded by one lock.
class DebugPlaybackServerMessages : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList searchMessages READ SearchMessages)
    Q_PROPERTY(QStringList messagesSENTToServer READ SentMessages)
    Q_PROPERTY(QStringList messagesFROMServer READ ReceivedMessages)
    Q_PROPERTY(QStringList packetsFROMServer READ Packets)
    Q_PROPERTY(QStringList masterLog READ MasterLog)
public:
    static inline Ref<DebugPlaybackServerMessages> Reference;
    static constexpr int kSentKept = 15, kReceivedKept = 30, kPacketsKept = 30, kLogLinesKept = 10;

    /// Empty means no search.
    SETTING(QString, searchString);
    /// A one-shot request to empty the received, sent and search lists.
    SETTING(bool, clearMessages) = false;
    SETTING(int, copyLastLines) = 0;
    /// The first and last index of the received messages to copy.
    SETTING(QVector2D, copyLineRange);
    SETTING(QString, copyString);
    SETTING(bool, isDebugBuild) = false;

    void AddMessage(const QString& text);
    void AddSentMessage(const QString& text);
    void AddPacket(const QString& text);
    /// Records an input of the player, when a traffic log exists.
    static void AddToLog(const QString& text);
    void AddToMasterLog(const QString& text);
    Q_INVOKABLE void Search();
    Q_INVOKABLE void SetCopyString();
    Q_INVOKABLE void ClearMessages();
    /// Copies every received message.
    Q_INVOKABLE void _bShareDebugMessages();

    QStringList SearchMessages() const;
    QStringList SentMessages() const;
    QStringList ReceivedMessages() const;
    QStringList Packets() const;
    QStringList MasterLog() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void AddToMasterLogLocked(const QString& text);

    mutable QMutex lock_;
    QStringList searchMessages_, sent_, received_, packets_, masterLog_;
    float lastRangeEnd = 0;
};
