#pragma once

#include <QVariant>

class QObject;

/// A value of the QML singleton `Theme`, such as "titleFont", as the QML file of `where` sees it. Read once for each
/// engine; invalid for an object that QML did not make. For widgets that set up their parts in code, so that the look
/// stays in the theme.
QVariant ThemeValue(const QObject* where, const QString& name);
