/*
 * Small layout components that set sizes, paddings and visibility on linked objects. Some act
 * once, on creation or on request, while ScaleGridSpacing and ScaleToCell work their values out
 * again on every frame.
 */
#include "foundation/lists/LayoutHelpers.h"

#include <QQmlProperty>

#include "engine/widgets/Slider.h"
#include "foundation/shared/Converters.h"

void OrderChoices::SetChoices(const QString& amountString) {
    bool isNumber = false;
    const int amount = amountString.toInt(&isNumber);
    // "3" shows choices 0 to 2 and hides the rest; 0 or less hides them all.
    for (int i = 0; isNumber && i < choices.size(); ++i) choices[i]->SetActive(i < amount);
}

void ViewAdjacentContent::OnCreated() {
    if (!cellObject) return;
    // A window of 1080 and a cell of 300 give 390 on each side; trunc keeps the padding whole.
    const double padding = std::trunc((windowRect->width() - cellObject->width()) / 2);
    layoutGroup->setProperty("leftPadding", padding);
    layoutGroup->setProperty("rightPadding", padding);
}

void ScaleGridSpacing::OnEnabled() {
    SceneObject& parent = *Object()->Parent();
    // QQmlProperty resolves the dotted path of a grouped property, which setProperty does not.
    QQmlProperty::write(&parent, "anchors.fill", QVariant::fromValue(parent.parentItem()));
}

void ScaleGridSpacing::OnFrame() {
    constexpr int kCellsPerRow = 6;
    childCount = Object()->ChildCount();
    // The integer division drops a part row: 17 cells count as 2. The result is then held between
    // lowestValue and highestValue.
    const float rows = std::max(std::min<float>(highestValue, childCount / kCellsPerRow), lowestValue);
    cellSpacing = ConvertRange::Convert(rows, lowestValue, highestValue, lowestSpacing, highestSpacing);
    grid->setProperty("cellHeight", cellSpacing);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x(),
                               ConvertRange::Convert(rows, lowestValue, highestValue, lowestHeight, highestHeight)});
}

void ScaleToCell::OnFrame() {
    const float scale = cr->ConvertToMyRangeReturn(slider->Value());
    Object()->SetLocalScale({scale, scale, scale});
}

void SetCellSize::Set(float size) {
    grid->setProperty("cellWidth", size);
    grid->setProperty("cellHeight", size);
}
