#pragma once

#include "engine/core/SceneObject.h"

/// A text. It shows literally unless it is `rich`; then escape what players wrote with RichText::Escape.
class Label : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool rich MEMBER rich_ NOTIFY textChanged)
    Q_PROPERTY(int fontSize MEMBER fontSize_ NOTIFY textChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    /// Shows only that many characters; all when negative.
    Q_PROPERTY(int visibleCharacters READ VisibleCharacters WRITE SetVisibleCharacters NOTIFY textChanged)
    /// Keeps the last two words of each line of the text on one line, so that none is left alone on the last.
    Q_PROPERTY(bool joinsLastWords MEMBER joinsLastWords_ NOTIFY textChanged)
    /// What the skin draws.
    Q_PROPERTY(QString markup READ Markup NOTIFY textChanged)
public:
    QString Text() const { return text_; }
    Q_INVOKABLE void SetText(const QString& text);
    Q_INVOKABLE void SetNumber(int number) { SetText(QString::number(number)); }
    /// The text without its tags.
    QString PlainText() const;
    QColor Color() const { return color_; }
    Q_INVOKABLE void SetColor(const QColor& color);
    int VisibleCharacters() const { return visibleCharacters_; }
    void SetVisibleCharacters(int count);
    QString Markup() const;

signals:
    void textChanged();
    void colorChanged();

private:
    QString text_;
    QColor color_ = Qt::white;
    int fontSize_ = 26, visibleCharacters_ = -1;
    bool rich_ = false, joinsLastWords_ = false;
};
