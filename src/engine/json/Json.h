#pragma once

// Reads and writes records: plain structs with one BOOST_DESCRIBE_STRUCT line.
//
//     struct Emote { int emote = 0; std::optional<QString> note; bool default_ = false; };
//     BOOST_DESCRIBE_STRUCT(Emote, (), (emote, note, default_))
//
// Members may be QString, bool, numbers, enums, lists, std::optional and other records. The key is the member's name
// less one trailing underscore, which serves for keys that C++ reserves. A base record's members come first.
//
// Reading keeps the default of a member whose key is missing, null or of no usable type, and ignores unknown keys.
// Only std::optional tells absent from empty; an absent one is not written. Enums are numbers; one that has a
// BOOST_DESCRIBE_ENUM line is also read from its name. A type with a static FromText(QString) is read from a text
// through it.

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <utility>

#include "engine/json/Value.h"
#include "engine/json/Writer.h"

namespace json {

template <class T>
void ReadInto(Value value, T& target);
template <class T>
void WriteTo(Writer& writer, const T& source);

namespace detail {

template <class T>
using Bases = boost::describe::describe_bases<T, boost::describe::mod_public>;
template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public>;

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
concept Sequence = requires(T list) {
    list.push_back(*list.begin());
};

template <class T>
concept ReadFromText = requires(const QString& text) {
    { T::FromText(text) } -> std::same_as<T>;
};

constexpr std::string_view KeyOf(std::string_view member) {
    return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

template <class T, template <class...> class L, class... Base, class... Member>
void ReadRecord([[maybe_unused]] Value value, [[maybe_unused]] T& record, L<Base...>, L<Member...>) {
    (ReadInto(value, static_cast<typename Base::type&>(record)), ...);
    (ReadInto(value.Member(KeyOf(Member::name)), record.*Member::pointer), ...);
}

template <class T, template <class...> class L, class... Enumerator>
void ReadEnumName(const QString& name, T& target, L<Enumerator...>) {
    ((name == QLatin1String(Enumerator::name) ? void(target = Enumerator::value) : void()), ...);
}

template <class T>
void WriteMember(Writer& writer, std::string_view name, const T& member) {
    if constexpr (kIsOptional<T>) {
        if (member) WriteMember(writer, name, *member);
    } else {
        writer.Key(KeyOf(name));
        WriteTo(writer, member);
    }
}

template <class T, template <class...> class L, class... Base, class... Member>
void WriteMembers([[maybe_unused]] Writer& writer, [[maybe_unused]] const T& record, L<Base...>, L<Member...>) {
    (WriteMembers(writer, record, Bases<typename Base::type>(), Members<typename Base::type>()), ...);
    (WriteMember(writer, Member::name, record.*Member::pointer), ...);
}

}  // namespace detail

template <class T>
void ReadInto(Value value, T& target) {
    if (value.IsNull()) return;
    if constexpr (std::is_same_v<T, QString>) {
        target = value.ToText();
    } else if constexpr (detail::ReadFromText<T>) {
        target = T::FromText(value.ToText());
    } else if constexpr (std::is_same_v<T, bool>) {
        target = value.ToBool().value_or(target);
    } else if constexpr (std::is_integral_v<T>) {
        if (const auto number = value.ToInteger(); number && std::in_range<T>(*number)) target = T(*number);
    } else if constexpr (std::is_floating_point_v<T>) {
        target = T(value.ToNumber().value_or(target));
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto number = value.ToInteger()) {
            target = T(*number);
        } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            detail::ReadEnumName(value.ToText(), target, boost::describe::describe_enumerators<T>());
        }
    } else if constexpr (detail::kIsOptional<T>) {
        ReadInto(value, target.emplace());
    } else if constexpr (detail::Sequence<T>) {
        if (!value.IsArray()) return;
        target.clear();
        for (int i = 0, count = value.Count(); i < count; ++i) {
            typename T::value_type element{};
            ReadInto(value.Element(i), element);
            target.push_back(std::move(element));
        }
    } else {
        detail::ReadRecord(value, target, detail::Bases<T>(), detail::Members<T>());
    }
}

template <class T>
void WriteTo(Writer& writer, const T& source) {
    if constexpr (std::is_same_v<T, QString>) {
        writer.Text(source);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(source);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        writer.Integer(qint64(source));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Number(source);
    } else if constexpr (detail::Sequence<T>) {
        writer.Open('[');
        for (const typename T::value_type& element : source) WriteTo(writer, element);
        writer.Close(']');
    } else {
        writer.Open('{');
        detail::WriteMembers(writer, source, detail::Bases<T>(), detail::Members<T>());
        writer.Close('}');
    }
}

/// Reads a record (or a list) from a whole JSON text. Throws Error when the text is not JSON.
template <class T>
T Read(const QString& text) {
    T record{};
    ReadInto(Document(text).Root(), record);
    return record;
}

/// As Read, but gives nothing for a text that is not JSON.
template <class T>
std::optional<T> TryRead(const QString& text) {
    try {
        return Read<T>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// The record's JSON text, without blanks and in declaration order.
template <class T>
QString Write(const T& record) {
    Writer writer;
    WriteTo(writer, record);
    return writer.Result();
}

}  // namespace json
