/*
 * Looks texts up in a shared dictionary, and forwards a property of another object through the
 * event that fits its type.
 */
#include "foundation/shared/Variables.h"

void DataDictionary::SetData(std::shared_ptr<Texts> newData) {
    // Clearing empties the old dictionary for all its holders. The comparison keeps a dictionary
    // that is handed over again from being wiped.
    if (data && data != newData) data->clear();
    data = std::move(newData);
}

std::optional<QString> DataDictionary::GetData(const QString& name) const {
    if (!data || !data->contains(name)) return std::nullopt;
    return data->value(name);
}

void GetVariable::GrabVariable() {
    // An unknown name gives an invalid value, which matches no case and raises nothing.
    const QVariant value = variableSource->property(variableName.toUtf8());
    switch (value.typeId()) {
        case QMetaType::QString: return onGetString.Invoke(variableValueString = value.toString());
        case QMetaType::Int: return onGetInt.Invoke(variableValueInt = value.toInt());
        case QMetaType::Bool: return onGetBool.Invoke(variableValueBool = value.toBool());
    }
}
