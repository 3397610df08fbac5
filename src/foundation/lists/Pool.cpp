/*
 * Lets a long list run on few content objects. PooledCells makes one placeholder per element; on
 * each frame a PoolObject compares its rectangle with the mask, borrows content from the Pool when
 * it comes into view and gives it back when it leaves. Borrowed content is a child of its
 * placeholder, so it must be returned before the placeholder is destroyed.
 */
#include "foundation/lists/Pool.h"

#include <QQmlComponent>

#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "foundation/shared/MyExtensionMethods.h"

namespace {
constexpr QLatin1String kCenter("center");
}

Ref<SceneObject> Pool::GetObject() {
    const auto isGone = [](const Ref<SceneObject>& object) { return !object; };
    // References to destroyed objects turn null, so they are dropped before one could be handed
    // out.
    pool.RemoveIf(isGone);
    if (pool.empty()) {
        allObjects.RemoveIf(isGone);
        // A new object goes into allObjects only; it enters the free stack when a cell first
        // returns it.
        const auto made = allObjects.emplace_back(Spawn(contentTemplate, Parking()));
        made->SetPosition(contentParent->Position());
        made->SetRotation(contentParent->Rotation());
        return made;
    }
    const auto free = pool.TakeAt(pool.size() - 1);
    free->SetActive(true);
    return free;
}

void Pool::AddObjectToPool(const Ref<SceneObject>& obj) {
    pool.push_back(obj);
    obj->SetActive(false);
    obj->SetParent(Parking());
}

SceneObject* Pool::Parking() {
    if (!poolParent) poolParent = Scenes::FindObject("NotUsedPoolObjects");
    return poolParent;
}

void PoolObject::Initialize(const Ref<Pool>& pl, const Ref<SceneObject>& mask, const QString& id, poolDirection dir) {
    pool = pl;
    maskRect = mask;
    itemId = id;
    direction = dir;
}

void PoolObject::InitializeRemoveContent(const Ref<Pool>& pl, const Ref<SceneObject>& mask, const QString& id,
                                         poolDirection dir) {
    Initialize(pl, mask, id, dir);
    // The content is destroyed instead of returned; GetObject later clears its null entry from
    // allObjects.
    if (content) std::exchange(content, {})->Destroy();
}

// Until their layout has run, all the new cells of a list lie on top of each other, in view.
void PoolObject::OnStarted() {
    Object()->parentItem()->ensurePolished();
}

void PoolObject::OnFrame() {
    // Until Initialize sets a direction, pool and maskRect may be null, so nothing below may run.
    if (direction == poolDirection::none) return;
    status = Locate();
    if (status == kCenter && !content) Borrow();
    // The exchange empties content in the same step, so the cell cannot keep hold of an object
    // that another may borrow.
    if (status != kCenter && content) pool->AddObjectToPool(std::exchange(content, {}));
}

// In the mask's own frame, which holds while the screen slides in or the window changes size. A long list has
// thousands of cells under one parent, so the parent's way into the mask is worked out once a frame, not once a cell.
QRectF PoolObject::RectInMask() const {
    const QQuickItem* cell = Object();
    const QQuickItem* parent = cell->parentItem();
    // The short way below uses only position and size, so a cell with its own rotation or scale
    // needs the full mapping.
    if (!parent || cell->rotation() != 0 || cell->scale() != 1)
        return cell->mapRectToItem(maskRect, cell->boundingRect());

    struct Way {
        long long frame = -1;
        const QQuickItem* parent = nullptr;
        const QQuickItem* mask = nullptr;
        QTransform transform;
    };
    // Shared by all cells of all lists. A different frame, parent or mask replaces it, so lists
    // that take turns stay correct but compute it more often.
    static Way way;
    if (way.frame != Clock::Frame() || way.parent != parent || way.mask != maskRect.Get()) {
        way = {Clock::Frame(), parent, maskRect.Get(), parent->itemTransform(maskRect.Get(), nullptr)};
    }
    return way.transform.mapRect(QRectF(cell->position(), cell->size()));
}

// A cell that just touches an edge still counts as center: a bottom of 0 stays, -1 is "top". Off
// both ways, the vertical answer wins.
QLatin1String PoolObject::Locate() const {
    const QRectF cell = RectInMask();
    if (direction != poolDirection::horizontal) {
        if (cell.bottom() < 0) return QLatin1String("top");
        if (cell.top() > maskRect->height()) return QLatin1String("bottom");
    }
    if (direction != poolDirection::vertical) {
        if (cell.right() < 0) return QLatin1String("left");
        if (cell.left() > maskRect->width()) return QLatin1String("right");
    }
    return kCenter;
}

void PoolObject::Borrow() {
    content = pool->GetObject();
    content->SetParent(Object());
    content->SetAnchoredPosition({});
    content->MakeFirstSibling();
    // The object may still show another cell's element, so it is set up anew on each loan.
    content->Find<CellContent>()->Initialize(itemId);
}

void PooledCells::Show(const QStringList& itemIds) {
    // Rescues the borrowed objects first, since DestroyAndClear would take them along with their
    // cells.
    for (const auto& cell : cells) {
        const auto holder = cell ? cell->Find<PoolObject>() : nullptr;
        if (holder && holder->content) pool->AddObjectToPool(std::exchange(holder->content, {}));
    }
    MyExtensionMethods::DestroyAndClear(cells);
    for (const QString& itemId : itemIds) AddCell(itemId);
}

Ref<SceneObject> PooledCells::AddCell(const QString& itemId) {
    const auto cell = cells.emplace_back(Spawn(placeholder, pool->contentParent));
    cell->Add<PoolObject>()->Initialize(pool, mask, itemId, poolDirection::all);
    return cell;
}
