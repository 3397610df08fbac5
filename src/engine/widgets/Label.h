#pragma once

#include <QFont>

#include "engine/core/SceneObject.h"

class Rich;

/// A text. Code writes it with SetText: a text as written, or a Rich text, whose tags a `rich` label reads. Only the
/// scene's own `text` and SetMarkup, for markup of our own, reach a rich label's tags unescaped.
///
/// The skin gives it one `Text`, which the label sets up from its options and sizes to itself: a label is among the
/// commonest objects of a screen, and a binding for each of the text's properties made it costly to create. Its font
/// size and colour start as the theme's "body" and "paper".
class Label : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetMarkup NOTIFY textChanged)
    Q_PROPERTY(bool rich READ IsRich WRITE SetRich NOTIFY textChanged)
    Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    /// Shows only that many characters; all when negative.
    Q_PROPERTY(int visibleCharacters READ VisibleCharacters WRITE SetVisibleCharacters NOTIFY textChanged)
    /// Keeps the last two words of each line of the text on one line, so that none is left alone on the last.
    Q_PROPERTY(bool joinsLastWords READ JoinsLastWords WRITE SetJoinsLastWords NOTIFY textChanged)
    /// What the skin draws.
    Q_PROPERTY(QString markup READ Markup NOTIFY textChanged)

    /// In the title font, which is bold.
    Q_PROPERTY(bool titled READ IsTitled WRITE SetTitled NOTIFY optionsChanged)
    Q_PROPERTY(bool bold READ IsBold WRITE SetBold NOTIFY optionsChanged)
    /// In the middle of the label, both ways.
    Q_PROPERTY(bool centered READ IsCentered WRITE SetCentered NOTIFY optionsChanged)
    /// Shrinks a text that is too long for the label's width and height.
    Q_PROPERTY(bool fit READ Fits WRITE SetFit NOTIFY optionsChanged)
    /// A dark outline, for text on pictures.
    Q_PROPERTY(bool outlined READ IsOutlined WRITE SetOutlined NOTIFY optionsChanged)
    /// Further lines are cut off with an ellipsis.
    Q_PROPERTY(int maxLines READ MaxLines WRITE SetMaxLines NOTIFY optionsChanged)
    /// A `Text` alignment; once set, it no longer follows `centered`.
    Q_PROPERTY(int align READ Align WRITE SetAlign NOTIFY optionsChanged)
    Q_PROPERTY(int valign READ VAlign WRITE SetVAlign NOTIFY optionsChanged)
public:
    /// On a rich label, its markup.
    QString Text() const { return text_; }
    /// Shows the text as written on any label: for names, chat and whatever else a player or a server wrote.
    Q_INVOKABLE void SetText(const QString& text);
    void SetText(const char* text) { SetText(QString(text)); }
    /// A rich label reads its tags; a plain one shows what a reader sees.
    void SetText(const Rich& text);
    /// Markup of our own: a rich label reads its tags.
    Q_INVOKABLE void SetMarkup(const QString& markup);
    Q_INVOKABLE void SetNumber(int number) { SetText(QString::number(number)); }
    /// The text without its tags.
    QString PlainText() const;
    bool IsRich() const { return rich_; }
    void SetRich(bool rich);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    QColor Color() const { return color_; }
    Q_INVOKABLE void SetColor(const QColor& color);
    int VisibleCharacters() const { return visibleCharacters_; }
    void SetVisibleCharacters(int count);
    bool JoinsLastWords() const { return joinsLastWords_; }
    void SetJoinsLastWords(bool joins);
    QString Markup() const;

    bool IsTitled() const { return titled_; }
    void SetTitled(bool titled);
    bool IsBold() const { return bold_; }
    void SetBold(bool bold);
    bool IsCentered() const { return centered_; }
    void SetCentered(bool centered);
    bool Fits() const { return fit_; }
    void SetFit(bool fit);
    bool IsOutlined() const { return outlined_; }
    void SetOutlined(bool outlined);
    int MaxLines() const { return maxLines_; }
    void SetMaxLines(int count);
    int Align() const;
    void SetAlign(int align);
    int VAlign() const;
    void SetVAlign(int align);

signals:
    void textChanged();
    void colorChanged();
    void optionsChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    enum Part : unsigned { kText = 1, kColor = 2, kFont = 4, kAlignment = 8, kLines = 16, kStyle = 32, kAll = 63 };
    /// Passes what changed on to the text, which lays itself out once, when it is complete.
    void Draw(unsigned parts);
    void OnDrawnSizeChanged();
    void FitDrawn();

    QQuickItem* drawn_ = nullptr;
    QFont baseFont_;
    QString text_;
    QColor color_ = Qt::white;
    int fontSize_ = 26, visibleCharacters_ = -1, maxLines_ = 0, align_ = -1, valign_ = -1;
    bool rich_ = false, joinsLastWords_ = false, titled_ = false, bold_ = false, centered_ = false, fit_ = false,
         outlined_ = false, textWaits_ = false;
};
