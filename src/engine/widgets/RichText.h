#pragma once

#include <QString>

/// Our own tags: <b>, <i>, <u>, <color=…>, <sprite=N> and <br>. Anything else between angle brackets shows as written,
/// except <size>, <align> and the like, which servers may send and which are dropped.
namespace RichText {

/// Makes a text show literally where tags are read. Rich does this for every text that joins it.
QString Escape(const QString& text);
/// The text as a reader sees it.
QString Strip(const QString& text);
/// Qt's styled text, with inline pictures sized for that font.
QString ToStyledText(const QString& text, int fontSize);

}  // namespace RichText

/// A text in our tags, made from parts. A text that joins it joins as plain, so that what a player or a server wrote
/// shows as written: `Rich(name.toUpper()) + "'S\nREVEAL"`. Only Rich::Tags, for markup of our own, brings tags in.
class Rich {
public:
    Rich() = default;
    Rich(const QString& plain) : markup_(RichText::Escape(plain)) {}
    Rich(const char* plain) : Rich(QString(plain)) {}
    /// How a record reads it from a message: as plain.
    static Rich FromText(const QString& plain) { return Rich(plain); }
    /// Markup written in our code or our packaged data, never one that arrived.
    static Rich Tags(const QString& markup) {
        Rich tags;
        tags.markup_ = markup;
        return tags;
    }

    /// What a rich label takes.
    const QString& Markup() const { return markup_; }
    /// What a plain label takes.
    QString Plain() const { return RichText::Strip(markup_); }
    bool IsEmpty() const { return markup_.isEmpty(); }

    Rich& operator+=(const Rich& more) {
        markup_ += more.markup_;
        return *this;
    }
    friend Rich operator+(Rich first, const Rich& second) { return first += second; }
    friend bool operator==(const Rich&, const Rich&) = default;

private:
    QString markup_;
};
