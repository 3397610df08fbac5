#pragma once

#include "engine/core/List.h"
#include "engine/json/Json.h"

namespace json {

/// A list of records whose index is a place, where a record with the defaults of every member is a real entry too:
/// an element that is null or cannot be read keeps its place as a record marked `unread` (a member of the record
/// that is not on the wire), so that the ones after it stay on their own places and whoever shows the list can tell
/// it apart. Use Slots where a default record may stand for "none".
template <class T>
class MarkedSlots : public List<T> {
public:
    using List<T>::List;
    MarkedSlots() = default;
    MarkedSlots(List<T> list) : List<T>(std::move(list)) {}

    static T None() {
        T entry;
        entry.unread = true;
        return entry;
    }
    static bool IsNone(const T& entry) { return entry.unread; }
    /// Whether the list holds a readable entry at `index`.
    bool HasEntry(int index) const { return this->HasIndex(index) && !(*this)[index].unread; }
};

template <class T>
constexpr bool detail::kKeepsPlaces<MarkedSlots<T>> = true;

}  // namespace json
