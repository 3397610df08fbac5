#include "engine/widgets/Label.h"

#include <QRegularExpression>
#include <cmath>

#include "engine/widgets/RichText.h"
#include "engine/widgets/ThemeValue.h"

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

// The values of QML's Text enumerations.
enum TextFormat { kPlainText = 0, kStyledText = 4 };
enum WrapMode { kNoWrap = 0, kWordWrap = 1, kWrap = 4 };
enum Elide { kElideRight = 1, kElideNone = 3 };
enum FontSizeMode { kFixedSize = 0, kHorizontalFit = 1, kFit = 3 };
enum Style { kNormal = 0, kOutline = 1 };

}  // namespace

void Label::SetText(const QString& text) {
    SetMarkup(rich_ ? RichText::Escape(text) : text);
}

void Label::SetText(const Rich& text) {
    SetMarkup(rich_ ? text.Markup() : text.Plain());
}

void Label::SetMarkup(const QString& markup) {
    if (text_ == markup) return;
    text_ = markup;
    Draw(kText);
    emit textChanged();
}

QString Label::PlainText() const {
    return rich_ ? RichText::Strip(text_) : text_;
}

void Label::SetFontSize(int size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    Draw(kFont | (rich_ || visibleCharacters_ >= 0 ? kText : 0));
    emit textChanged();
}

void Label::SetColor(const QColor& color) {
    if (color_ == color) return;
    color_ = color;
    Draw(kColor);
    emit colorChanged();
}

QString Label::Markup() const {
    const QString text = joinsLastWords_ ? JoinLastWords(text_) : text_;
    if (!rich_ && visibleCharacters_ < 0) return text;
    const QString markup = RichText::ToStyledText(rich_ ? text : RichText::Escape(text), fontSize_);
    return visibleCharacters_ < 0 ? markup : HideAfter(markup, visibleCharacters_);
}

#define LABEL_SETTER(Setter, member, parts, changed) \
    void Label::Setter(decltype(member) value) {     \
        if (member == value) return;                 \
        member = value;                              \
        Draw(parts);                                 \
        emit changed();                              \
    }

LABEL_SETTER(SetRich, rich_, kText, textChanged)
LABEL_SETTER(SetVisibleCharacters, visibleCharacters_, kText, textChanged)
LABEL_SETTER(SetJoinsLastWords, joinsLastWords_, kText, textChanged)
LABEL_SETTER(SetTitled, titled_, kFont, optionsChanged)
LABEL_SETTER(SetBold, bold_, kFont, optionsChanged)
LABEL_SETTER(SetCentered, centered_, kAlignment, optionsChanged)
LABEL_SETTER(SetFit, fit_, kLines, optionsChanged)
LABEL_SETTER(SetOutlined, outlined_, kStyle, optionsChanged)
LABEL_SETTER(SetMaxLines, maxLines_, kLines, optionsChanged)

int Label::Align() const {
    return align_ >= 0 ? align_ : centered_ ? Qt::AlignHCenter : Qt::AlignLeft;
}

void Label::SetAlign(int align) {
    if (align_ == align) return;
    align_ = align;
    Draw(kAlignment);
    emit optionsChanged();
}

int Label::VAlign() const {
    return valign_ >= 0 ? valign_ : centered_ ? Qt::AlignVCenter : Qt::AlignTop;
}

void Label::SetVAlign(int align) {
    if (valign_ == align) return;
    valign_ = align;
    Draw(kAlignment);
    emit optionsChanged();
}

void Label::itemChange(ItemChange change, const ItemChangeData& value) {
    SceneObject::itemChange(change, value);
    if ((change == ItemVisibleHasChanged || change == ItemParentHasChanged) && textWaits_ && IsOnScreen()) Draw(kText);
    // The skin's text is the first child; the label's own options are set after it arrives.
    if (change != ItemChildAddedChange || drawn_ || !value.item->inherits("QQuickText")) return;
    drawn_ = value.item;
    baseFont_ = drawn_->property("font").value<QFont>();
    fontSize_ = ThemeValue(this, "body").toInt();
    color_ = ThemeValue(this, "paper").value<QColor>();
    connect(drawn_, &QQuickItem::implicitWidthChanged, this, &Label::OnDrawnSizeChanged);
    connect(drawn_, &QQuickItem::implicitHeightChanged, this, &Label::OnDrawnSizeChanged);
    Draw(kAll);
    FitDrawn();
}

void Label::OnDrawnSizeChanged() {
    setImplicitSize(std::ceil(drawn_->implicitWidth()), drawn_->implicitHeight());
}

void Label::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    SceneObject::geometryChange(newGeometry, oldGeometry);
    if (drawn_ && newGeometry.size() != oldGeometry.size()) FitDrawn();
}

void Label::FitDrawn() {
    // The text fills the label. A label that takes its size from the text has none until the text is laid out, and
    // the text is not given that nothing to wrap in first.
    if (width() > 0 || widthValid() || drawn_->width() > 0) drawn_->setWidth(width());
    if (height() > 0 || heightValid() || drawn_->height() > 0) drawn_->setHeight(height());
}

void Label::Draw(unsigned parts) {
    if (!drawn_) return;
    QQuickItem& drawn = *drawn_;
    // A laid-out text holds some kilobytes, and most labels stand in screens that a player may never open: a label
    // that is not on screen passes its text on when it is next shown, in time for that frame.
    if (parts & kText) textWaits_ = !IsOnScreen();
    if ((parts & kText) && !textWaits_) {
        drawn.setProperty("textFormat", rich_ || visibleCharacters_ >= 0 ? kStyledText : kPlainText);
        drawn.setProperty("text", Markup());
    }
    if (parts & kColor) drawn.setProperty("color", color_);
    if (parts & kFont) {
        QFont font = baseFont_;
        font.setFamily(ThemeValue(this, titled_ ? "titleFont" : "textFont").toString());
        font.setPixelSize(fontSize_);
        font.setBold(titled_ || bold_);
        drawn.setProperty("font", font);
        drawn.setProperty("minimumPixelSize", std::min(18, fontSize_));
    }
    if (parts & kAlignment) {
        drawn.setProperty("horizontalAlignment", Align());
        drawn.setProperty("verticalAlignment", VAlign());
    }
    if (parts & kLines) {
        drawn.setProperty("wrapMode", maxLines_ == 1 ? kNoWrap : fit_ ? kWordWrap : kWrap);
        drawn.setProperty("maximumLineCount", maxLines_ > 1 ? maxLines_ : 9999);
        drawn.setProperty("elide", maxLines_ > 0 ? kElideRight : kElideNone);
        drawn.setProperty("fontSizeMode", !fit_ ? kFixedSize : maxLines_ == 1 ? kHorizontalFit : kFit);
    }
    if (parts & kStyle) {
        drawn.setProperty("style", outlined_ ? kOutline : kNormal);
        drawn.setProperty("styleColor", ThemeValue(this, "well"));
    }
}
