/*
 * Applies a preset of size, outline, letter case and colour to the first label found below its
 * object, or to one it spawns there.
 */
#include "foundation/text/TextStyle.h"

#include "engine/core/Maths.h"
#include "engine/core/Templates.h"
#include "engine/widgets/Label.h"
#include "foundation/looks/ColorPalette.h"

void TextStyle::OnStarted() {
    myText = Object()->FindBelow<Label>();
    if (!myText) myText = Spawn("Prefabs/Text", Object()).As<Label>();
    OnEdited();
}

void TextStyle::OnEdited() {
    if (!setStyle || !myText) return;
    // Indexed by textStyles, so the nine entries must keep that enum's order: Tab is 7 and gets
    // 36.
    static const List<int> kSizes{86, 70, 36, 36, 30, 25, 18, 36, 36};
    const bool isTab = myStyle == Tab || myStyle == TabSelected, isTitle = myStyle == H1 || myStyle == H2;

    myText->setProperty("fontSize", kSizes[myStyle]);
    myText->setProperty("outlined", isTab || isTitle);
    if (!isTab) myText->setProperty("titled", isTitle);
    // This rewrites the label's own text, so a later change of style does not bring the small
    // letters back.
    if (isTab || isTitle) myText->SetText(myText->Text().toUpper());
    // A label has one colour, so the selected tab takes the middle of its gradient.
    const auto palette = ColorPalette::Reference;
    myText->SetColor(myStyle == TabSelected ? Lerp(palette->yellow, palette->orange, 0.5f) : QColor(Qt::white));
}
