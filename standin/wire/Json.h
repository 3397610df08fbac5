#pragma once

#include <QByteArray>
#include <QString>
#include <boost/describe.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string_view>

/// Reading requests and writing messages. Reading never fails: what is missing or malformed reads as empty.
namespace standin::wire {

namespace json = boost::json;

/// Texts, numbers, lists of them, and structs with a `BOOST_DESCRIBE_STRUCT` line.
template <class T>
json::value ToJson(const T& from) {
    if constexpr (std::is_same_v<T, QString>) {
        return json::string(from.toStdString());
    } else if constexpr (std::is_constructible_v<json::value, const T&>) {
        return json::value(from);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        json::object object;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
            [&](auto member) { object[member.name] = ToJson(from.*member.pointer); });
        return object;
    } else {
        json::array array;
        for (const auto& element : from) array.push_back(ToJson(element));
        return array;
    }
}

/// The reverse of `ToJson`. A missing or mistyped value leaves its default, so old files survive new fields.
template <class T>
void FromJson(const json::value& from, T& to) {
    if constexpr (std::is_same_v<T, QString>) {
        if (const json::string* text = from.if_string()) to = QString::fromUtf8(text->data(), text->size());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (from.is_bool()) to = from.get_bool();
    } else if constexpr (std::is_arithmetic_v<T>) {
        json::error_code error;
        if (const T number = from.to_number<T>(error); !error) to = number;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        if (!from.is_object()) return;
        boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
            if (const json::value* value = from.get_object().if_contains(member.name))
                FromJson(*value, to.*member.pointer);
        });
    } else if (const json::array* array = from.if_array()) {
        to.clear();
        for (const json::value& element : *array) FromJson(element, to.emplace_back());
    }
}

struct Field {
    template <class T>
    Field(const char* key, const T& value) : key(key), value(ToJson(value)) {}

    const char* key;
    json::value value;
};

json::object Object(std::initializer_list<Field> fields);
json::object Message(const char* messageId, std::initializer_list<Field> fields = {});

/// Clients write a flag as `true`, `"true"` or `1`.
bool Flag(const json::object& object, std::string_view key);
/// Numbers and booleans read as they are written.
QString Text(const json::object& object, std::string_view key);
QStringList Texts(const json::object& object, std::string_view key);
/// Also reads a number written as text.
int Number(const json::object& object, std::string_view key, int otherwise = 0);
const json::object& Child(const json::object& object, std::string_view key);

/// Null when the text is not JSON.
json::value Parse(const QByteArray& text);

/// ASCII only and no brace inside a string, which is what the plainest of readers can split and decode.
QByteArray Encode(const json::object& message);

}  // namespace standin::wire
