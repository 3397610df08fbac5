/*
 * Checks what scenes write into field macros' members and reports bad values against the owning
 * object.
 */
#include "engine/core/Fields.h"

#include "engine/core/Templates.h"

QObject* fields::Checked(const QObject* owner, const char* field, const char* type, QObject* object) {
    if (!object || object->inherits(type)) return object;
    ReportSceneFault(owner, QString("%1 must be a %2, not a %3").arg(field, type, ClassOf(object)));
    return nullptr;
}

void fields::SetCurve(const QObject* owner, const char* field, Curve& curve, const QString& text) {
    try {
        // Text that throws leaves the old curve, as the assignment is never reached.
        curve = Curve(text);
    } catch (const StepError& error) {
        ReportSceneFault(owner, QString("%1: %2").arg(field, error.what()));
    }
}
