/*
 * Fills labels from a list's element, from a text put before or after the present one, or from a
 * named property or dictionary entry.
 */
#include "foundation/text/TextWriters.h"

#include "engine/core/Scenes.h"
#include "engine/widgets/Label.h"
#include "foundation/lists/ListSources.h"
#include "foundation/shared/Variables.h"

void TextCell::OnStarted() {
    const auto carrier = Scenes::FindObject(stringSourceObject);
    if (!carrier) return;
    // The first component that is a ReturnString supplies the text, and later ones are not asked.
    for (const auto& component : carrier->Components()) {
        auto* source = dynamic_cast<ReturnString*>(component.Get());
        if (!source) continue;
        stringSource = component;
        const QString text = source->GetStringByVarName(myIndex, stringVarName, solo);
        return Find<Label>()->SetText(allCaps ? text.toUpper() : text);
    }
}

void AddToString::Surround(const QString& before, const QString& after) {
    if (!text) text = Find<Label>();
    text->SetText(before + text->Text() + after);
}

void SetText::OnCreated() {
    if (!myText) myText = Object()->FindBelow<Label>();
}

void SetText::SetTextValue() {
    // Qt gives an invalid QVariant for a name it does not know, and the label then keeps its text.
    const QVariant value = script->property(variableName.toUtf8());
    if (value.isValid()) myText->SetText(value.toString());
}

void SetText::SetTextValueDictionary() {
    if (const auto value = dataDict->GetData(variableName)) myText->SetText(*value);
}
