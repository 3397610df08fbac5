#include "engine/platform/Logging.h"

#include <QRegularExpression>
#include <cstdio>
#include <mutex>

namespace {

/// Matches a key and, as a second part, its string value, also when the text ends before the value does.
QRegularExpression JsonField(const QString& keys) {
    return QRegularExpression(R"(("(?:)" + keys + R"re()"\s*+:\s*+")(?:[^"\\]++|\\.?)++)re",
                              QRegularExpression::CaseInsensitiveOption);
}

struct Patterns {
    QRegularExpression secretField = JsonField("password|confirmPassword|token|pushToken|email|securityAnswer");
    /// A change of settings names the setting in one field and carries the secret in another.
    QRegularExpression secretSetting{R"re("settings"\s*+:\s*+"(?:security|email)")re"};
    QRegularExpression settingValue = JsonField("value");
    QRegularExpression formField{R"(\b((?:password|token|email)=)[^&\s"\\]++)"};
    QRegularExpression emailAddress{R"((?<![\w.%+-])[\w.%+-]++@[\w-]++(?:\.[\w-]++)++)",
                                    QRegularExpression::UseUnicodePropertiesOption};
};

// Both are left to the end of the process, because destructors of other statics may still log.
const Patterns& SecretPatterns() {
    static const auto* patterns = new Patterns;
    return *patterns;
}

std::function<void(QtMsgType, const QString&)>& Sink() {
    static auto* sink = new std::function<void(QtMsgType, const QString&)>;
    return *sink;
}

void HandleMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static std::recursive_mutex mutex;
    const std::lock_guard lock(mutex);
    const QString line = MaskSecrets(message);
    if (Sink() && type != QtFatalMsg) return Sink()(type, line);
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

}  // namespace

QString MaskSecrets(const QString& text) {
    const Patterns& patterns = SecretPatterns();
    QString masked = text;
    masked.replace(patterns.secretField, "\\1***");
    if (masked.contains(patterns.secretSetting)) masked.replace(patterns.settingValue, "\\1***");
    if (masked.contains('=')) masked.replace(patterns.formField, "\\1***");
    if (masked.contains('@')) masked.replace(patterns.emailAddress, "***");
    return masked;
}

void InstallLogHandler(std::function<void(QtMsgType, const QString&)> sink) {
    Sink() = std::move(sink);
    qInstallMessageHandler(HandleMessage);
}
