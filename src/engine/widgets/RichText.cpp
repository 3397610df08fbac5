#include "engine/widgets/RichText.h"

#include <QColor>
#include <QRegularExpression>
#include <QUrl>
#include <functional>

#include "engine/core/Resources.h"

namespace {

/// A word joiner after "<" keeps it from starting a tag.
constexpr QChar kTagBreaker(0x2060);

struct Tag {
    bool closing;
    QString name, value;
};

QString Rewrite(const QString& text, const std::function<QString(QString)>& plain,
                const std::function<QString(const Tag&)>& tag) {
    static const QRegularExpression kTag(
        R"re(<(/?)(b|i|u|br|color|sprite|size|align|font|voffset)(?:="?([^<>"]*)"?)?>)re",
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype done = 0;
    for (const auto& match : kTag.globalMatch(text)) {
        result += plain(text.mid(done, match.capturedStart() - done).remove(kTagBreaker));
        result += tag({match.capturedLength(1) > 0, match.captured(2).toLower(), match.captured(3)});
        done = match.capturedEnd();
    }
    return result + plain(text.mid(done).remove(kTagBreaker));
}

QString ColorOf(const QString& value) {
    // Alpha comes last in our tags and first in Qt's.
    const bool hasAlpha = value.startsWith('#') && value.size() == 9;
    const QColor color(hasAlpha ? '#' + value.right(2) + value.mid(1, 6) : value);
    return (color.isValid() ? color : QColor(Qt::white)).name(QColor::HexArgb);
}

QString StyledTag(const Tag& tag, int fontSize) {
    if (tag.name == "color") return tag.closing ? "</font>" : "<font color=\"" + ColorOf(tag.value) + "\">";
    if (tag.name.size() <= 2) return (tag.closing ? "</" : "<") + tag.name + '>';
    const QString file = tag.name == "sprite" ? Resources::Find("TextIcons/" + tag.value, ResourceKind::Picture) : "";
    if (file.isEmpty()) return {};
    return QString(R"(<img src="%1" width="%2" height="%2" align="middle">)")
        .arg(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), QString::number(fontSize * 6 / 5));
}

}  // namespace

QString RichText::Escape(const QString& text) {
    return QString(text).replace('<', QString('<') + kTagBreaker);
}

QString RichText::Strip(const QString& text) {
    return Rewrite(text, std::identity(), [](const Tag& tag) { return tag.name == "br" ? "\n" : ""; });
}

QString RichText::ToStyledText(const QString& text, int fontSize) {
    return Rewrite(
        text,
        [](const QString& plain) {
            // Styled text folds a run of blanks into one, unlike the text as written.
            static const QRegularExpression kFolded("(?<= ) ");
            return plain.toHtmlEscaped().replace('\n', "<br>").replace(kFolded, "&nbsp;");
        },
        [fontSize](const Tag& tag) { return StyledTag(tag, fontSize); });
}
