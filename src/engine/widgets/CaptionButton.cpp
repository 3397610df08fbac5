/*
 * Works out the measures and colours of a button's caption and icon, and pushes the caption's into
 * the first text item added to the button. Setters, resizes and look changes pass the affected
 * parts to Changed, which emits the matching signals and then updates that item if it has arrived.
 * With an icon, this plain caption is emptied and hidden, and a row created from QML takes over.
 * The text is held back until the button is first on screen.
 */
#include "engine/widgets/CaptionButton.h"

#include <QFontMetricsF>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "engine/core/Templates.h"
#include "engine/widgets/ThemeValue.h"

CaptionButton::CaptionButton() {
    setImplicitHeight(72);
    connect(this, &Control::lookChanged, this, [this] { Changed(kInk); });
}

// Defines the setter of an option. An equal value returns early and sends no signals. `parts` may
// be 0, as for `selected`, which touches no measure or ink, and then only styleChanged goes out.
#define CAPTION_BUTTON_OPTION(Setter, member, parts)     \
    void CaptionButton::Setter(decltype(member) value) { \
        if (member == value) return;                     \
        member = value;                                  \
        Changed(parts);                                  \
        emit styleChanged();                             \
    }

CAPTION_BUTTON_OPTION(SetPrimary, primary_, kInk)
CAPTION_BUTTON_OPTION(SetSelected, selected_, 0)
CAPTION_BUTTON_OPTION(SetBare, bare_, kInk | kIconWidth)

void CaptionButton::SetIcon(const QString& icon) {
    if (icon_ == icon) return;
    icon_ = icon;
    Changed(kText | kIconWidth);
    if (!icon.isEmpty() && isComponentComplete()) MakeIconRow();
    emit styleChanged();
}

void CaptionButton::SetFontSize(int size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    // A negative width marks the cache as stale. Reset it before Changed, whose listeners and
    // caption update measure the text again.
    textWidth_ = -1;
    Changed(kFont | kTextWidth);
    emit styleChanged();
}

void CaptionButton::SetText(const QString& text) {
    if (text == Text()) return;
    textWidth_ = -1;
    Button::SetText(text);
    Changed(kText | kTextWidth | kIconWidth);
}

QColor CaptionButton::Ink() const {
    return ThemeValue(this, primary_ ? "ink" : bare_ && IsHovered() ? "goldLight" : "paper").value<QColor>();
}

QFont CaptionButton::Font() const {
    QFont font;
    font.setFamily(ThemeValue(this, "titleFont").toString());
    font.setPixelSize(fontSize_);
    font.setBold(true);
    return font;
}

qreal CaptionButton::TextWidth() const {
    if (textWidth_ < 0) textWidth_ = QFontMetricsF(Font()).horizontalAdvance(Text());
    return textWidth_;
}

qreal CaptionButton::IconWidth() const {
    if (icon_.isEmpty()) return 0;
    // At a height of 72, an icon beside text takes 72 * 0.56 = 40.3 and at most 48 on taller
    // buttons. Without text the limit is 999, and a bare button gives 72 * 0.8 = 57.6.
    return std::min(height() * (bare_ && Text().isEmpty() ? 0.8 : 0.56), Text().isEmpty() ? 999.0 : 48.0);
}

qreal CaptionButton::CaptionWidth() const {
    const qreal iconRoom = icon_.isEmpty() ? 0 : IconWidth() + 12;
    return std::min(TextWidth() + 2, width() - iconRoom - 24);
}

void CaptionButton::itemChange(ItemChange change, const ItemChangeData& value) {
    Button::itemChange(change, value);
    const bool placed = change == ItemVisibleHasChanged || change == ItemParentHasChanged;
    if (placed && !shown_ && IsOnScreen()) {
        shown_ = true;
        Changed(kText);
    }
    // The skin's caption is its first text; what the button's file and its users set arrives after it.
    if (change != ItemChildAddedChange || caption_ || !value.item->inherits("QQuickText")) return;
    caption_ = value.item;
    Changed(kAll);
}

void CaptionButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Button::geometryChange(newGeometry, oldGeometry);
    // A new height alters the icon's width, and Changed adds the caption's width to that, so this
    // branch also covers a change of both sides.
    if (newGeometry.height() != oldGeometry.height())
        Changed(kIconWidth);
    else if (newGeometry.width() != oldGeometry.width())
        Changed(kWidth);
}

void CaptionButton::componentComplete() {
    Button::componentComplete();
    if (!icon_.isEmpty()) MakeIconRow();
}

void CaptionButton::Changed(unsigned parts) {
    if (parts & kInk) emit inkChanged();
    if (parts & (kTextWidth | kIconWidth)) parts |= kWidth;
    if (parts & kTextWidth) emit textWidthChanged();
    if (parts & kIconWidth) emit iconWidthChanged();
    if (parts & kWidth) emit captionWidthChanged();
    if (parts & kText) emit shownTextChanged();
    if (!caption_) return;
    QQuickItem& caption = *caption_;
    // With an icon, the row shows the caption beside it.
    if (parts & kText) {
        const bool alone = icon_.isEmpty() && !Text().isEmpty();
        caption.setProperty("text", alone ? ShownText() : QString());
        caption.setVisible(alone);
    }
    if (parts & kInk) caption.setProperty("color", Ink());
    if (parts & kFont) caption.setProperty("font", Font());
    if (parts & kWidth) caption.setWidth(CaptionWidth());
}

void CaptionButton::MakeIconRow() {
    if (iconRow_) return;
    QQmlContext* context = QQmlEngine::contextForObject(this);
    if (!context) return;
    // One component for each engine, which owns it. The QPointer turns null when the engine goes,
    // so a later engine at the same address gets a component of its own.
    static QHash<QQmlEngine*, QPointer<QQmlComponent>> rows;
    QPointer<QQmlComponent>& row = rows[context->engine()];
    if (!row)
        row = new QQmlComponent(context->engine(), QUrl("qrc:/qml/Tessaran/ButtonIconRow.qml"), context->engine());
    // The row's creation stays open until completeCreate, so it has its button, parent and place
    // in the stack before it completes.
    QObject* made = row->beginCreate(context);
    iconRow_ = qobject_cast<QQuickItem*>(made);
    if (!iconRow_) {
        ReportSceneFault(this, row->errorString());
        delete made;
        return;
    }
    row->setInitialProperties(made, {{"button", QVariant::fromValue(this)}});
    // Owned as well as drawn by the button, so that it goes with the button.
    iconRow_->setParent(this);
    iconRow_->setParentItem(this);
    // Where the skin's file would have put it: under what the button's users add.
    if (caption_) iconRow_->stackAfter(caption_);
    row->completeCreate();
}
