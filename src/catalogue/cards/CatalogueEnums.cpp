/*
 * Converts enumeration members to text, and roster names back to members by their position in the
 * stringified roster list.
 */
#include "catalogue/cards/CatalogueEnums.h"

#include <QStringList>
#include <boost/describe/enum_to_string.hpp>

namespace {

const QStringList& RosterNames() {
    static const QStringList names = QString(kRosterNames).split(", ");
    return names;
}

}  // namespace

kzrCharacter RosterMember(const QString& name) {
    // `indexOf` gives -1 for an unknown name; raising it to 0 yields None, the first member.
    return static_cast<kzrCharacter>(std::max<qsizetype>(RosterNames().indexOf(name), 0));
}

QString ToText(kzrCharacter member) {
    return RosterNames().value(static_cast<int>(member));
}

QString ToText(expansion member) {
    return boost::describe::enum_to_string(member, "");
}

QString ToText(cardType member) {
    return boost::describe::enum_to_string(member, "");
}
