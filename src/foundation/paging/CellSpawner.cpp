/*
 * Creates one cell per list element under the pager and then sends the pager to its start page.
 * Enabling spawns only while bSpawned is false, so cells survive being hidden and shown again.
 */
#include "foundation/paging/CellSpawner.h"

#include <QQmlComponent>

#include "engine/core/Templates.h"
#include "foundation/lists/ListSources.h"
#include "foundation/paging/Paging.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/text/TextWriters.h"

void CellSpawner::OnCreated() {
    paging = Object()->FindAbove<Paging>();
    if (!cellParent) cellParent = paging->contentParent;
}

void CellSpawner::OnEnabled() {
    if (!bSpawned) Spawn();
}

void CellSpawner::Spawn() {
    auto* intSource = dynamic_cast<ReturnInt*>(intScript.Get());
    // Thrown before anything is changed, so the existing cells stay.
    if (!intSource) throw StepError("intScript is not a list");
    // Set before GoToStartPage, which works out the scroll steps from this count.
    paging->pageCount = intSource->GetInt(solo);
    DeleteContent();

    for (int i = 0; i < intSource->GetInt(solo); ++i) {
        // The leading :: picks the free template function over the member of the same name.
        const auto made = ::Spawn(cell, cellParent, [i](SceneObject* root) { root->setProperty("index", i); });
        for (const auto& text : made->FindAll<TextCell>(true)) {
            text->solo = solo;
            text->myIndex = i;
        }
        cells.push_back(made);
    }
    // Has to follow DeleteContent, which clears the flag.
    bSpawned = true;
    GoToStartPage();
    // Again once the new cells are laid out.
    After(0, [this] { GoToStartPage(); });
}

void CellSpawner::DeleteContent() {
    MyExtensionMethods::DestroyAndClear(cells);
    bSpawned = false;
}

void CellSpawner::GoToStartPage() {
    paging->GoToStartPage();
}
