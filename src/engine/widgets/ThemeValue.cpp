/*
 * Evaluates `Theme.<name>` in the caller's QML context and keeps the result in a hash shared by
 * all callers, which is emptied when another engine asks.
 */
#include "engine/widgets/ThemeValue.h"

#include <QHash>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>

QVariant ThemeValue(const QObject* where, const QString& name) {
    // A QPointer turns null when its engine is destroyed, so a later engine at the same address is
    // not taken for the old one.
    static QPointer<QQmlEngine> engine;
    static QHash<QString, QVariant> values;
    QQmlContext* context = QQmlEngine::contextForObject(where);
    if (!context) return {};
    if (engine != context->engine()) {
        engine = context->engine();
        values.clear();
    }
    auto found = values.find(name);
    if (found == values.end()) {
        QQmlExpression expression(context, nullptr, "Theme." + name);
        found = values.insert(name, expression.evaluate());
    }
    return *found;
}
