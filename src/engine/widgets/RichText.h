#pragma once

#include <QString>

/// Our own tags: <b>, <i>, <u>, <color=…>, <sprite=N> and <br>. Anything else between angle brackets shows as written,
/// except <size>, <align> and the like, which servers may send and which are dropped.
namespace RichText {

/// Makes a text show literally where tags are read. Use it on names, chat and whatever else a player wrote.
QString Escape(const QString& text);
/// The text as a reader sees it.
QString Strip(const QString& text);
/// Qt's styled text, with inline pictures sized for that font.
QString ToStyledText(const QString& text, int fontSize);

}  // namespace RichText
