/*
 * Reads single fields out of JSON objects, testing presence and kind first so that a bad field
 * yields a default and not an exception, and builds arrays from ranges of items. The array helpers
 * rest on one another: a pile becomes a list of names by passing each card through the null-aware
 * name lookup.
 */
#pragma once

#include "standin/match/Card.h"

#include <boost/json.hpp>

/// Lenient reading and short writing of JSON: a missing or mistyped field gives its default.
namespace standin::rules {

namespace json = boost::json;

inline std::string TextOf(const json::object& record, std::string_view key, std::string_view fallback = {}) {
    const json::value* value = record.if_contains(key);
    return std::string(value && value->is_string() ? std::string_view(value->get_string()) : fallback);
}

// Gives nothing for text, for a value outside the range of int and for a fraction: 2.0 reads as 2,
// but 2.5 fails.
inline std::optional<int> NumberOf(const json::object& record, std::string_view key) {
    const json::value* value = record.if_contains(key);
    if (!value) return std::nullopt;
    json::error_code error;
    const int number = value->to_number<int>(error);
    return error ? std::nullopt : std::optional(number);
}

/// Some requests quote their flags.
inline bool FlagOf(const json::object& record, std::string_view key) {
    // Of the other kinds only the exact text "true" counts; the number 1 gives false.
    const json::value* value = record.if_contains(key);
    return value && (value->is_bool() ? value->get_bool() : TextOf(record, key) == "true");
}

// The result refers into the record, or to a shared empty array, so it must not outlive the
// record.
inline const json::array& ListOf(const json::object& record, std::string_view key) {
    static const json::array none;
    const json::value* value = record.if_contains(key);
    return value && value->is_array() ? value->get_array() : none;
}

// A field already present in the target is overwritten.
inline void Merge(json::object& into, const json::object& fields) {
    for (const auto& field : fields) into[field.key()] = field.value();
}

/// One entry for each item.
json::array Listed(const auto& items, const auto& entry) {
    json::array list;
    for (const auto& item : items) list.emplace_back(std::invoke(entry, item));
    return list;
}

json::array Listed(const auto& items) {
    return Listed(items, std::identity());
}

/// An empty place is "" on the wire.
inline std::string NameOf(const Card* card) {
    return card ? card->name : "";
}

inline json::array Names(const Pile& pile) {
    return Listed(pile, NameOf);
}

}  // namespace standin::rules
