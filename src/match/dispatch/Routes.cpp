#include "match/dispatch/Routes.h"

#include <QMultiHash>

namespace {

/// A function, because the topics add their rows while statics are still being made.
QMultiHash<QString, Route>& Table() {
    static QMultiHash<QString, Route> table;
    return table;
}

}  // namespace

Routes::Routes(std::initializer_list<Route> rows) {
    for (const Route& row : rows) Table().insert(row.id, row);
}

const Route* Routes::Find(const QString& id) {
    const auto found = Table().constFind(id);
    return found == Table().constEnd() ? nullptr : &*found;
}

QStringList Routes::Ids() {
    return Table().uniqueKeys();
}

QStringList Routes::Duplicates() {
    QStringList ids = Table().uniqueKeys();
    ids.removeIf([](const QString& id) { return Table().count(id) == 1; });
    return ids;
}
