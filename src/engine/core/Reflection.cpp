/*
 * Calls methods by name through Qt's meta-objects. CallByName has Fit score each overload that the
 * argument count allows, passes the best to Call, and tries a property of that name only when no
 * overload fits.
 */
#include "engine/core/Reflection.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Templates.h"

namespace {

struct Candidate {
    QMetaMethod method;
    QVariantList arguments;
    int score = 0;
};

bool IsText(QMetaType type) {
    return type.id() == QMetaType::QString;
}

/// More arguments used is better; among those, exact types beat conversions, and a text stays a text if it can.
std::optional<Candidate> Fit(const QMetaMethod& method, const QVariantList& arguments) {
    // The caller has already skipped methods with more parameters than arguments, which first()
    // relies on.
    Candidate candidate{method, arguments.first(method.parameterCount())};
    for (int i = 0; i < method.parameterCount(); ++i) {
        QVariant& argument = candidate.arguments[i];
        const QMetaType wanted = method.parameterMetaType(i);
        // Scored before convert changes the type. The text "5" earns 12 for a QString parameter
        // but 10 for an int; the number 5 earns 11 for a double.
        candidate.score += 10 + (argument.metaType() == wanted) + (IsText(argument.metaType()) == IsText(wanted));
        if (wanted.id() != QMetaType::QVariant && !argument.convert(wanted)) return std::nullopt;
    }
    return candidate;
}

// QMetaMethod::invoke is not used because an error thrown by the method has to reach the caller's guard.
QVariant Call(QObject* object, Candidate& candidate) {
    const QMetaMethod& method = candidate.method;
    const auto slotFor = [](QVariant& value, QMetaType type) {
        // A QVariant parameter is passed as the variant itself, any other type as the value inside
        // it.
        return type.id() == QMetaType::QVariant ? static_cast<void*>(&value) : value.data();
    };
    const QMetaType returned = method.returnMetaType();
    const bool hasResult = returned.isValid() && returned.id() != QMetaType::Void;
    QVariant result = hasResult && returned.id() != QMetaType::QVariant ? QVariant(returned) : QVariant();

    // Slot 0 takes the return value, null for void; the arguments follow in order. The pointers
    // lead into `result` and `candidate`, so both must outlive the call.
    std::vector<void*> frame{hasResult ? slotFor(result, returned) : nullptr};
    for (int i = 0; i < method.parameterCount(); ++i) {
        frame.push_back(slotFor(candidate.arguments[i], method.parameterMetaType(i)));
    }
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, method.methodIndex(), frame.data());
    return result;
}

QMetaProperty PropertyOf(const QMetaObject& type, const QString& name) {
    return type.property(type.indexOfProperty(name.toUtf8()));
}

}  // namespace

bool HasMember(const QMetaObject& type, const QString& name) {
    const QByteArray wanted = name.toUtf8();
    for (int i = 0; i < type.methodCount(); ++i) {
        if (type.method(i).name() == wanted) return true;
    }
    // An unknown name gives an invalid property, which is not writable.
    return PropertyOf(type, name).isWritable();
}

QVariant CallByName(QObject* object, const QString& name, const QVariantList& arguments, SurplusArguments surplus) {
    const QMetaObject& type = *object->metaObject();
    const QByteArray wanted = name.toUtf8();
    std::optional<Candidate> best;
    // Methods of the most derived class come last in the table. Going backwards, with only a
    // higher score replacing the best, lets them win a tie against inherited ones.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.name() != wanted || method.parameterCount() > arguments.size()) continue;
        if (method.parameterCount() < arguments.size() && surplus == SurplusArguments::Refused) continue;
        auto candidate = Fit(method, arguments);
        if (candidate && (!best || candidate->score > best->score)) best = std::move(candidate);
    }
    if (best) return Call(object, *best);
    // The write fails for an unknown property or an unsuitable value, and so leads to the throw.
    if (arguments.size() == 1 && PropertyOf(type, name).write(object, arguments[0])) return {};
    throw StepError(QString("%1 has no method %2 that takes these arguments").arg(ClassOf(object), name));
}
