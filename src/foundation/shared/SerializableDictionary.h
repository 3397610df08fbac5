/*
 * A sorted map with two lists beside it that carry its contents through storage. BeforeStoring
 * must run before the lists are written and AfterLoading once they are read.
 */
#pragma once

#include <QMap>

#include "engine/core/List.h"

/// A dictionary that is stored, in a scene or a record, as two parallel lists.
template <class Key, class Value>
class SerializableDictionary : public QMap<Key, Value> {
public:
    List<Key> keys;
    List<Value> values;

    void BeforeStoring() {
        // Both ranges run in key order, so keys[i] belongs to values[i].
        keys.assign(this->keyBegin(), this->keyEnd());
        values.assign(this->cbegin(), this->cend());
    }

    void AfterLoading() {
        this->clear();
        // On a mismatch the map is already cleared and stays empty.
        if (keys.size() != values.size()) {
            throw StepError(QString("there are %1 keys and %2 values after deserialization. "
                                    "Make sure that both key and value types are serializable.")
                                .arg(keys.size())
                                .arg(values.size()));
        }
        // Of a repeated key the last value wins.
        for (int i = 0; i < keys.size(); ++i) this->insert(keys[i], values[i]);
    }
};
