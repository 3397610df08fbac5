#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "engine/network/Http.h"

/// The time-out of a request that the player is waiting for.
inline constexpr int kPromptReplyMs = 30000;
/// The time-out of a request that may take as long as it likes.
inline constexpr int kPatientReplyMs = 999999;

/// A form body of these fields, in this order.
QString FormOf(std::initializer_list<std::pair<QString, QString>> fields);

/// Logs a failed request to `url` and records it in the connection snapshots under the name of its `caller`.
void ReportWebFailure(const QString& url, const QString& caller, const HttpReply& reply);
