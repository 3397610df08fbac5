/*
 * Lets GoogleTest failure messages and standard streams show a QString as UTF-8 text.
 */
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& stream, const QString& text) {
    return stream << text.toStdString();
}
