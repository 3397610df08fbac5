/*
 * Turns compiled QML templates into linked scene objects. Spawn finds or compiles the component
 * and hands it to a TemplateLoad, which creates the objects, reads them into lists, sets and
 * checks the links and calls the hooks; only then is the tree prepared and joined to its parent.
 * Later parts go through the same reading and linking, either with the rest or afterwards, when
 * BuildLaterParts also creates their components itself. Faults gather on the current load and are
 * thrown together as one StepError, so one attempt can show several.
 */
#include "engine/core/Templates.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QSet>
#include <QStandardPaths>

#include "engine/core/Component.h"
#include "engine/core/Later.h"
#include "engine/core/Listener.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Types.h"

namespace {
std::unique_ptr<QQmlEngine> engine;
QHash<QString, QQmlComponent*> compiled;
}  // namespace

/// Turns the objects that QML has made into a tree of scene objects, and collects what is wrong with them.
class TemplateLoad {
public:
    // The innermost load under way. Each load puts back the one it replaced, so a spawn made
    // during another load keeps its faults apart.
    static inline TemplateLoad* current = nullptr;

    TemplateLoad() : outer_(std::exchange(current, this)) {}
    ~TemplateLoad() { current = outer_; }

    std::unique_ptr<SceneObject> Build(QQmlComponent& source, SceneObject& parent, LaterParts later) {
        // A component declared inside a scene keeps that scene's context, so its bindings still
        // see the ids there; one loaded from a file has none and gets the root context.
        QQmlContext* context = source.creationContext() ? source.creationContext() : QmlEngine().rootContext();
        std::unique_ptr<QObject> made(source.isReady() ? source.beginCreate(context) : nullptr);
        if (!made) throw StepError(source.errorString().trimmed());

        auto* root = qobject_cast<SceneObject*>(made.get());
        // Set between beginCreate and completeCreate, so that bindings and completion handlers
        // find the parent in place.
        if (root) root->setParentItem(parent.holder ? parent.holder.Get() : &parent);
        source.completeCreate();
        if (source.isError()) throw StepError(source.errorString().trimmed());
        if (!root) throw StepError(source.url().fileName() + ": the root must be a scene object");

        QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
        // The root goes into declared_ but not nested_, so Link checks its links without calling
        // OnAttached on it.
        ReadItem(*root, *root);
        if (later == LaterParts::Build) ReadLaterParts(*root);
        Link();
        return std::unique_ptr<SceneObject>(static_cast<SceneObject*>(made.release()));
    }

    /// The parts that a staged load has left, read into the tree that is already there. Their components have been
    /// created when this returns.
    void BuildLaterParts(SceneObject& root) {
        ReadLaterParts(root);
        if (declared_.empty() && nested_.empty()) return;
        Link();
        // The objects that the parts went into, and the new objects directly inside them.
        const QSet<SceneObject*> made(nested_.begin(), nested_.end());
        // If a part puts A, which holds B, into the older object P, then nested_ is A and B, tops
        // is A alone, and grown is P once, however many objects it received.
        List<SceneObject*> grown, tops;
        for (SceneObject* object : nested_) {
            SceneObject* parent = object->parent_;
            if (made.contains(parent)) continue;
            tops.push_back(object);
            if (!grown.Contains(parent)) grown.push_back(parent);
        }
        const QSet<Component*> created(components_.begin(), components_.end());
        for (SceneObject* object : grown) {
            for (const auto& component : object->Components()) {
                // Only components that were there before are told of new children; the new ones
                // have yet to be created.
                if (component && !created.contains(component.Get())) component->OnChildrenAdded();
            }
        }
        // All new components are created before any is synced. The last pass goes over components_
        // and not tops, because a part can also put a component straight into an older object,
        // which tops does not cover.
        for (Component* component : components_) component->Create();
        for (SceneObject* object : tops) object->RefreshLive();
        for (Component* component : components_) component->Sync();
    }

    static void Join(SceneObject& object, SceneObject* parent) { object.Join(parent); }

    QStringList faults;

private:
    void Link() {
        // All links are set before any is checked, since an object further down the list may fill
        // a field of one above it.
        for (QObject* object : declared_) LinkFromAfar(*object);
        for (QObject* object : declared_) CheckLinks(*object);
        ThrowIfFaulty();
        for (SceneObject* object : nested_) object->OnAttached(true);
        // OnLinked runs only when no link is faulty, and may itself report faults, hence the
        // second check.
        for (Component* component : components_) component->OnLinked();
        ThrowIfFaulty();
    }

    /// Builds every Later part of the tree that is still to be built, and reads what it makes.
    void ReadLaterParts(SceneObject& root) {
        scene_ = &root;
        const int first = declared_.size();
        // A part may hold parts of its own.
        for (bool more = true; more;) {
            // The list of parts below is a snapshot, so parts made during this pass are found by
            // the next. Parts still waiting to be asked for do not keep the loop going.
            more = false;
            for (Later* part : root.findChildren<Later*>()) {
                if (part->IsBuilt() || part->IsWaiting()) continue;
                more = true;
                SceneObject& owner = OwnerOf(*part);
                for (QObject* made : part->Build()) ReadLater(*made, owner);
            }
        }
        for (int i = first; i < declared_.size(); ++i) later_.insert(declared_[i]);
    }

    // True for a component of the scene being read that no Later part of this load made. A manager
    // in another scene does not count.
    bool IsEarlierInScene(const QObject& manager) const {
        const auto* component = qobject_cast<const Component*>(&manager);
        return !later_.contains(&manager) && component && component->Object() && component->Object()->IsInside(scene_);
    }

    void ReadLater(QObject& made, SceneObject& owner) {
        if (auto* item = qobject_cast<QQuickItem*>(&made)) {
            auto* object = qobject_cast<SceneObject*>(item);
            // A decoration counts as a plain item: what is in it belongs to the scene object
            // around it.
            if (object && object->decoration) object = nullptr;
            if (object) Adopt(*object, owner);
            return ReadItem(*item, object ? *object : owner);
        }
        ReadDatum(made, owner, owner);
    }

    /// The scene object that a part declared in that item belongs to.
    static SceneObject& OwnerOf(const Later& part) {
        for (auto* item = qobject_cast<QQuickItem*>(part.parent()); item; item = item->parentItem()) {
            auto* object = qobject_cast<SceneObject*>(item);
            if (object && !object->decoration) return *object;
        }
        throw StepError("a Later part must be declared in an item of a scene object");
    }

    void ThrowIfFaulty() const {
        if (!faults.isEmpty()) throw StepError(faults.join('\n'));
    }

    // Visual children are walked here, the others by ReadData. An item that also turns up among
    // the QObject children is no SceneData, so it is not read twice.
    void ReadItem(QQuickItem& item, SceneObject& owner) {
        if (&item == &owner) declared_.push_back(&item);
        ReadData(item, owner, owner);
        for (QQuickItem* child : item.childItems()) {
            auto* object = qobject_cast<SceneObject*>(child);
            if (object && object->decoration) object = nullptr;
            if (object) Adopt(*object, owner);
            ReadItem(*child, object ? *object : owner);
        }
    }

    void Adopt(SceneObject& object, SceneObject& owner) {
        object.parent_ = &owner;
        object.joined_ = true;
        owner.children_.push_back(&object);
        nested_.push_back(&object);
    }

    void ReadData(QObject& holder, QObject& enclosing, SceneObject& owner) {
        for (QObject* child : holder.children()) ReadDatum(*child, enclosing, owner);
    }

    // A listener binds to what directly encloses it, a datum if it is nested in one, while
    // components at any depth are enlisted with the scene object.
    void ReadDatum(QObject& child, QObject& enclosing, SceneObject& owner) {
        if (auto* listener = qobject_cast<Listener*>(&child)) listener->Bind(&enclosing);
        auto* data = qobject_cast<SceneData*>(&child);
        if (!data) return;
        if (auto* component = qobject_cast<Component*>(data)) {
            owner.Enlist(component);
            components_.push_back(component);
        }
        declared_.push_back(data);
        ReadData(*data, *data, owner);
    }

    // With linkedTo "Shop.rows, Hud.title" the object is appended to rows if that is a list, and
    // written to title if that is a single field. Spaces around the names are dropped, and an
    // object without linkedTo yields no links.
    void LinkFromAfar(QObject& object) {
        for (const QString& link : object.property("linkedTo").toString().split(',', Qt::SkipEmptyParts)) {
            QObject* manager = ManagerNamed(link.section('.', 0, 0).trimmed());
            const QByteArray field = link.section('.', 1).trimmed().toUtf8();
            if (!manager || manager->metaObject()->indexOfProperty(field) < 0) {
                ReportSceneFault(&object, "there is no " + link + " to link to");
            } else if (QQmlListReference links(manager, field); links.isValid()) {
                // What the manager has written to its list would be missing from the later objects.
                if (later_.contains(&object) && IsEarlierInScene(*manager)) {
                    ReportSceneFault(&object, link + " is a list of a manager built before this Later part");
                }
                links.append(&object);
            } else {
                manager->setProperty(field, QVariant::fromValue(&object));
            }
        }
    }

    /// One of this load's own comes before one of another scene.
    QObject* ManagerNamed(const QString& className) const {
        const QMetaObject* type = TypeNamed(className);
        if (!type) return nullptr;
        const auto own = std::ranges::find_if(components_, [type](Component* one) { return type->cast(one); });
        return own != components_.end() ? *own : Component::FindAnyOf(*type);
    }

    void CheckLinks(QObject& object) {
        const QMetaObject& type = *object.metaObject();
        // propertyCount includes inherited properties, so the check of an item starts after
        // QQuickItem's own fields.
        const int first = object.isQuickItemType() ? QQuickItem::staticMetaObject.propertyCount() : 0;
        for (int i = first; i < type.propertyCount(); ++i) {
            const QMetaProperty property = type.property(i);
            // A QObject* property declared with DESIGNABLE false may stay empty.
            const bool required = property.userType() == QMetaType::QObjectStar && property.isDesignable();
            if (required && !property.read(&object).value<QObject*>()) {
                ReportSceneFault(&object, QString("%1 is not linked").arg(property.name()));
            }
        }
    }

    TemplateLoad* outer_;
    /// The root whose Later parts are read, and what those parts declared.
    SceneObject* scene_ = nullptr;
    QSet<const QObject*> later_;
    List<SceneObject*> nested_;
    List<Component*> components_;
    List<QObject*> declared_;
};

QQmlEngine& QmlEngine() {
    if (!engine) {
        // Types are registered before the engine exists, so that the first document it loads can
        // import them.
        RegisterAllTypes();
        const QString compiled = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache";
        if (Resources::ForgetCompiledScreensOfOtherBuilds(compiled)) Resources::LendCompiledScreens(compiled);
        Resources::Open();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qml");
    }
    return *engine;
}

void CloseQmlEngine() {
    // The pointers go first, because the components are children of the engine and are deleted
    // with it.
    compiled.clear();
    engine.reset();
}

bool HasTemplate(const QString& path) {
    return Resources::Has(path, ResourceKind::Template);
}

void PrepareTemplate(const QString& path) {
    const QString file = Resources::Find(path, ResourceKind::Template);
    if (file.isEmpty() || compiled.contains(file)) return;
    // QML's thread has this one start the plugins of what a template imports, and waits until it does: the imports
    // that every template has are started here first.
    QQmlComponent imports(&QmlEngine());
    imports.setData("import QtQml\nimport QtQuick\nimport Tessaran\nQtObject {}", QUrl());
    compiled.insert(file,
                    new QQmlComponent(&QmlEngine(), QUrl("qrc" + file), QQmlComponent::Asynchronous, &QmlEngine()));
}

Ref<SceneObject> Spawn(const QString& path, SceneObject* parent, const Prepare& prepare, LaterParts later) {
    const QString file = Resources::Find(path, ResourceKind::Template);
    if (file.isEmpty()) throw StepError("there is no template \"" + path + '"');
    // A compiled component is reused. One that failed to compile also stays here, and Build throws
    // its errors at each spawn.
    QQmlComponent* source = compiled.value(file);
    if (!source || source->isLoading()) {
        // Asked for at once, a template that PrepareTemplate began is finished before the call returns.
        delete source;
        source = new QQmlComponent(&QmlEngine(), QUrl("qrc" + file), &QmlEngine());
        compiled.insert(file, source);
    }
    return Spawn(source, parent, prepare, later);
}

Ref<SceneObject> Spawn(QQmlComponent* source, SceneObject* parent, const Prepare& prepare, LaterParts later) {
    if (!source) throw StepError("there is no template to spawn");
    if (!parent) parent = Scenes::ActiveRoot();
    // The load ends with this statement, so faults reported by prepare or Join go to an outer
    // load, or to ReportError if there is none. Until release, an exception deletes the built
    // tree.
    auto built = TemplateLoad().Build(*source, *parent, later);
    if (prepare) prepare(built.get());
    const Ref<SceneObject> object = built.release();
    TemplateLoad::Join(*object, parent);
    return object;
}

void BuildLaterParts(SceneObject& root) {
    TemplateLoad().BuildLaterParts(root);
}

bool HasLaterParts(const SceneObject& root) {
    return std::ranges::any_of(root.findChildren<Later*>(),
                               [](const Later* part) { return !part->IsBuilt() && !part->IsWaiting(); });
}

void BuildAskedPart(Later& part) {
    if (part.IsBuilt()) return;
    // Asked first, because ReadLaterParts skips a part that is still waiting.
    part.Ask();
    // Read from the root of its scene, so that what it holds links into the managers of the whole scene.
    SceneObject* root = nullptr;
    // Each match replaces the last, so the outermost scene object remains. Other parts below it
    // that are neither built nor waiting are built along with this one.
    for (auto* item = qobject_cast<QQuickItem*>(part.parent()); item; item = item->parentItem()) {
        if (auto* object = qobject_cast<SceneObject*>(item)) root = object;
    }
    if (!root) throw StepError("a Later part must be declared in an item of a scene object");
    BuildLaterParts(*root);
}

QString ClassOf(const QObject* object) {
    // "Card_QMLTYPE_7" becomes "Card".
    return QString::fromUtf8(object->metaObject()->className()).section("_QML", 0, 0);
}

void ReportSceneFault(const QObject* where, const QString& what) {
    const QQmlContext* context = qmlContext(where);
    QString name;
    // An unnamed object is reported under the name of its nearest named ancestor.
    for (const QObject* object = where; object && name.isEmpty(); object = object->parent()) {
        name = object->objectName();
    }
    const QString fault = QString("%1: %2 in \"%3\": %4")
                              .arg(context ? context->baseUrl().fileName() : "code", ClassOf(where), name, what);
    if (TemplateLoad::current) {
        TemplateLoad::current->faults.append(fault);
    } else {
        ReportError(fault);
    }
}
