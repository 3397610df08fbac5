#pragma once

#include <QFont>
#include <QPointer>

#include "engine/widgets/Button.h"

class QQmlComponent;

/// The base of the skin's Button, which shows a caption, an icon or both. It works out the caption's font, width and
/// colour and sets up the skin's `Text` itself, rather than in a binding for each: the button is the commonest control
/// of a screen, and its bindings made it costly to create. The icon and the caption beside it are made only for a
/// button that has an icon, from "ButtonIconRow". The colours are the theme's.
class CaptionButton : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(CaptionButtonBase)
    Q_PROPERTY(bool primary READ IsPrimary WRITE SetPrimary NOTIFY styleChanged)
    Q_PROPERTY(bool selected READ IsSelected WRITE SetSelected NOTIFY styleChanged)
    /// No plate, for a button that draws itself with its children.
    Q_PROPERTY(bool bare READ IsBare WRITE SetBare NOTIFY styleChanged)
    /// A glyph from "Icons/".
    Q_PROPERTY(QString icon READ Icon WRITE SetIcon NOTIFY styleChanged)
    Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize NOTIFY styleChanged)
    /// The colour of the caption.
    Q_PROPERTY(QColor ink READ Ink NOTIFY inkChanged)
    Q_PROPERTY(QFont font READ Font NOTIFY styleChanged)
    /// How wide the caption is in its font.
    Q_PROPERTY(qreal textWidth READ TextWidth NOTIFY textWidthChanged)
    /// How wide the icon is; 0 without one.
    Q_PROPERTY(qreal iconWidth READ IconWidth NOTIFY iconWidthChanged)
    /// The most the caption may take.
    Q_PROPERTY(qreal captionWidth READ CaptionWidth NOTIFY captionWidthChanged)
    /// The caption, once the button has first been shown: a laid-out text holds some kilobytes, and most buttons
    /// stand in screens that a player may never open.
    Q_PROPERTY(QString shownText READ ShownText NOTIFY shownTextChanged)
public:
    CaptionButton();

    bool IsPrimary() const { return primary_; }
    void SetPrimary(bool primary);
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected);
    bool IsBare() const { return bare_; }
    void SetBare(bool bare);
    QString Icon() const { return icon_; }
    void SetIcon(const QString& icon);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    QColor Ink() const;
    QFont Font() const;
    qreal TextWidth() const;
    qreal IconWidth() const;
    qreal CaptionWidth() const;
    void SetText(const QString& text) override;
    QString ShownText() const { return shown_ || IsOnScreen() ? Text() : QString(); }

signals:
    void styleChanged();
    void inkChanged();
    void textWidthChanged();
    void iconWidthChanged();
    void captionWidthChanged();
    void shownTextChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    // What a change touches. The caption's width follows every measure.
    enum Part : unsigned { kText = 1, kInk = 2, kFont = 4, kWidth = 8, kTextWidth = 16, kIconWidth = 32, kAll = 63 };
    void Changed(unsigned parts);
    void MakeIconRow();

    QQuickItem* caption_ = nullptr;
    QPointer<QQuickItem> iconRow_;
    QString icon_;
    mutable qreal textWidth_ = -1;
    int fontSize_ = 28;
    bool primary_ = false, selected_ = false, bare_ = false, shown_ = false;
};
