#include "engine/widgets/Label.h"

#include <QRegularExpression>

#include "engine/widgets/RichText.h"

namespace {

/// Makes all but the first characters transparent, so that the lines keep their breaks while a text is revealed.
QString HideAfter(const QString& markup, int visibleCharacters) {
    static const QRegularExpression kUnit("<[^>]*>|&\\w+;|\\X");
    static const QRegularExpression kShowing("</?font[^>]*>|<img[^>]*>");
    int shown = 0;
    for (const auto& unit : kUnit.globalMatch(markup)) {
        const bool isCharacter = !unit.capturedView().startsWith('<') || unit.capturedView() == u"<br>";
        if (!isCharacter || shown++ < visibleCharacters) continue;
        const qsizetype cut = unit.capturedStart();
        return markup.left(cut) + "<font color=\"transparent\">" + markup.mid(cut).remove(kShowing) + "</font>";
    }
    return markup;
}

/// Joins the last two words of each line with a no-break space.
QString JoinLastWords(const QString& text) {
    static const QRegularExpression kLastGap(R"( (?=\S+[ \t]*(?:\n|$)))");
    QString joined = text;
    return joined.replace(kLastGap, QString(QChar::Nbsp));
}

}  // namespace

void Label::SetText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    emit textChanged();
}

QString Label::PlainText() const {
    return rich_ ? RichText::Strip(text_) : text_;
}

void Label::SetColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    emit colorChanged();
}

void Label::SetVisibleCharacters(int count) {
    if (visibleCharacters_ == count) return;
    visibleCharacters_ = count;
    emit textChanged();
}

QString Label::Markup() const {
    const QString text = joinsLastWords_ ? JoinLastWords(text_) : text_;
    if (!rich_ && visibleCharacters_ < 0) return text;
    const QString markup = RichText::ToStyledText(rich_ ? text : RichText::Escape(text), fontSize_);
    return visibleCharacters_ < 0 ? markup : HideAfter(markup, visibleCharacters_);
}
