#pragma once

#include <QString>
#include <functional>

/// The text with passwords, tokens, security answers and e-mail addresses replaced by "***"; JSON stays valid.
/// Log lines pass through it by themselves. Call it for text that is kept or sent: recorders, snapshots, client logs.
QString MaskSecrets(const QString& text);

/// Sends every log line, Qt's own included, through MaskSecrets and then to standard error, or to the sink if given.
void InstallLogHandler(std::function<void(QtMsgType, const QString& line)> sink = {});
