#pragma once

#include <type_traits>

#include "engine/core/List.h"

/// The scans that the catalogue's queries are made of.
namespace records {

template <class Record, class Test>
Record* First(const List<Record*>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Record* record) { return test(*record); });
    return found == list.end() ? nullptr : *found;
}

template <class Record, class Test>
Record* Last(const List<Record*>& list, Test test) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Record* record) { return test(*record); });
    return found == list.rend() ? nullptr : *found;
}

template <class Record, class Test>
List<Record*> Where(List<Record*> list, Test test) {
    list.RemoveIf([&](const Record* record) { return !test(*record); });
    return list;
}

/// A test for a field's value.
template <class Record, class Field>
auto Has(Field Record::*field, std::type_identity_t<Field> value) {
    return [=](const Record& record) { return record.*field == value; };
}

/// A test for an optional id; the empty text is nobody's id.
template <class Record>
auto HasId(QString Record::*field, const QString& id) {
    return [=](const Record& record) { return !id.isEmpty() && record.*field == id; };
}

/// The values of one field, each once, in order.
template <class Record, class Field>
List<Field> Distinct(const List<Record*>& list, Field Record::*field) {
    List<Field> values;
    for (const Record* record : list)
        if (!values.Contains(record->*field)) values.push_back(record->*field);
    return values;
}

template <class Record, class Field>
Field FieldOr(const Record* record, Field Record::*field, std::type_identity_t<Field> miss = {}) {
    return record ? record->*field : miss;
}

inline bool SameIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace records
