#pragma once

// Reads and writes records: plain structs with one BOOST_DESCRIBE_STRUCT line.
//
//     struct Emote { int emote = 0; std::optional<QString> note; bool default_ = false; };
//     BOOST_DESCRIBE_STRUCT(Emote, (), (emote, note, default_))
//
// Members may be QString, bool, numbers, enums, lists, std::optional and other records. The key is the member's name
// less one trailing underscore, which serves for keys that C++ reserves. A base record's members come first.
//
// Reading keeps the default of a member whose key is missing or null, and ignores unknown keys. A value that is
// present but of no usable type (an object where a text goes, a text that is no number, a number out of the member's
// range) is left as it was and logged; a list element of that kind is left out of its list, and the others keep their
// order, except in Slots, where it keeps its place as "none". In a list marked OnlyTexts, an element that is not a text
// (a number too) is of no usable type. Only std::optional tells absent from empty; an absent one
// is not written. Enums are numbers; one that has a BOOST_DESCRIBE_ENUM line is also read from its name. A type with a
// static FromText(QString) is read from a text through it.

#include <QStringList>
#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/List.h"
#include "engine/json/Value.h"
#include "engine/json/Writer.h"

namespace json {

/// What a reading into a record that is already filled does with a key that is missing or null.
enum class Missing {
    Reset,  ///< the member takes its default, as in a fresh record
    Keep,   ///< the member keeps what it held
};

/// What a text member makes of an object or a list that it is given.
enum class Nested {
    Refuse,  ///< it is no text: outside input must not pass a record off as a name
    AsText,  ///< its compact JSON text: for our own files, which hold whole messages as members
};

/// The values that a reading found present but could not use, each by its place: "gold", "friends[2]",
/// "players[0].name". Each one was also logged.
struct Unread {
    QStringList places;

    /// Whether the value at `place`, or anything inside it, could not be read.
    bool Has(QStringView place) const;
    bool Any() const { return !places.isEmpty(); }
    /// `value`, read from `place`, or nothing where it could not be read.
    template <class T>
    std::optional<T> Given(QStringView place, T value) const {
        return Has(place) ? std::nullopt : std::optional<T>(std::move(value));
    }
    /// Whether the text as a whole was not the kind of value read, such as a list where a record goes.
    bool Whole() const { return places.contains(QString()); }
};

/// A list whose index is a place: a space of the city, a seat, a kind of pack. An element that is null or cannot be
/// read keeps its place as None() (an empty text, a default record, or `kNone` for a number), so that the ones after
/// it stay on their own places; whoever shows the list shows nothing new for that place.
template <class T, int kNone = 0>
class Slots : public List<T> {
public:
    using List<T>::List;
    Slots() = default;
    Slots(List<T> list) : List<T>(std::move(list)) {}

    static T None() {
        if constexpr (std::is_arithmetic_v<T>) {
            return T(kNone);
        } else {
            return T{};
        }
    }
    static bool IsNone(const T& element) { return element == None(); }
};

/// A list of texts, Slots or not, of names that are never a number: where a number stands, no name was given.
template <class L>
class OnlyTexts : public L {
public:
    using L::L;
    OnlyTexts() = default;
    OnlyTexts(L list) : L(std::move(list)) {}
};

/// Reads `value` into `target`. Returns false, and leaves `target` as it was, when the value is present but of no
/// usable type; a missing or null value leaves it too, and counts as read.
template <class T>
bool ReadInto(Value value, T& target);
template <class T>
void WriteTo(Writer& writer, const T& source);

namespace detail {

/// What became of a value that could not be read.
enum class Fate {
    Kept,     ///< the member keeps what it held
    LeftOut,  ///< the list element is dropped
    Emptied,  ///< the list element keeps its place, as none
};

/// The state of one reading of a text, for the thread that reads it.
class Reading {
public:
    Reading(Value root, Missing missing, Nested nested);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    /// The reading in progress on this thread, if any.
    static Reading* Current();

    Missing missing;
    Nested nested;
    Unread unread;

    /// Names the value in hand by a key or a list index, for the log; the last one given is taken back by Leave.
    void Enter(std::string_view key) { path_.push_back({key, -1}); }
    void Enter(int index) { path_.push_back({{}, index}); }
    void Leave() { path_.pop_back(); }
    /// Logs and records the value in hand as unreadable.
    void NoteUnread(Fate fate);

private:
    struct Step {
        std::string_view key;
        int index;
    };
    std::vector<Step> path_;
    QString source_;
    Reading* outer_;
};

/// Names one step of the path while a value is read.
class Place {
public:
    template <class Step>
    explicit Place(Step step) : reading_(Reading::Current()) {
        if (reading_) reading_->Enter(step);
    }
    ~Place() {
        if (reading_) reading_->Leave();
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    void NoteUnread(Fate fate) const {
        if (reading_) reading_->NoteUnread(fate);
    }

private:
    Reading* reading_;
};

/// Reads a fresh value, whose missing members already hold their defaults, without building them twice.
class FreshValue {
public:
    FreshValue() : reading_(Reading::Current()), was_(reading_ ? reading_->missing : Missing::Keep) {
        if (reading_) reading_->missing = Missing::Keep;
    }
    ~FreshValue() {
        if (reading_) reading_->missing = was_;
    }
    FreshValue(const FreshValue&) = delete;
    FreshValue& operator=(const FreshValue&) = delete;

private:
    Reading* reading_;
    Missing was_;
};

bool ResetsMissing();
bool ReadsNestedAsText();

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
constexpr bool kKeepsPlaces = false;
template <class T, int kNone>
constexpr bool kKeepsPlaces<Slots<T, kNone>> = true;
template <class L>
constexpr bool kKeepsPlaces<OnlyTexts<L>> = kKeepsPlaces<L>;

template <class T>
constexpr bool kOnlyTexts = false;
template <class L>
constexpr bool kOnlyTexts<OnlyTexts<L>> = true;

template <class T>
concept ReadFromText = requires(const QString& text) {
    { T::FromText(text) } -> std::same_as<T>;
};

constexpr std::string_view KeyOf(std::string_view member) {
    return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

template <class M>
void ReadMember(Value record, std::string_view key, M& member, const M* fallback) {
    const Value value = record.Member(key);
    if (value.IsNull()) {
        if (fallback) member = *fallback;
        return;
    }
    const Place place(key);
    if (!ReadInto(value, member)) place.NoteUnread(Fate::Kept);
}

template <class T, template <class...> class L, class... Base, class... Member>
bool ReadRecord(Value value, T& record, L<Base...>, L<Member...>) {
    if (!value.IsObject()) return false;
    (ReadInto(value, static_cast<typename Base::type&>(record)), ...);
    if constexpr (sizeof...(Member) > 0) {
        if (ResetsMissing()) {
            const T defaults{};
            (ReadMember(value, KeyOf(Member::name), record.*Member::pointer, &(defaults.*Member::pointer)), ...);
        } else {
            (ReadMember(value, KeyOf(Member::name), record.*Member::pointer,
                        static_cast<const std::decay_t<decltype(record.*Member::pointer)>*>(nullptr)),
             ...);
        }
    }
    return true;
}

template <class T, template <class...> class L, class... Enumerator>
bool ReadEnumName(const QString& name, T& target, L<Enumerator...>) {
    return ((name == QLatin1String(Enumerator::name) ? (target = Enumerator::value, true) : false) || ...);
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
bool ReadInto(Value value, T& target) {
    if (value.IsNull()) return true;
    if constexpr (std::is_same_v<T, QString> || detail::ReadFromText<T>) {
        // An object or a list is not a text, though it has one.
        if ((value.IsObject() || value.IsArray()) && !detail::ReadsNestedAsText()) return false;
        if constexpr (std::is_same_v<T, QString>) {
            target = value.ToText();
        } else {
            target = T::FromText(value.ToText());
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto flag = value.ToBool();
        if (!flag) return false;
        target = *flag;
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = value.ToInteger();
        if (!number || !std::in_range<T>(*number)) return false;
        target = T(*number);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = value.ToNumber();
        if (!number || std::abs(*number) > double(std::numeric_limits<T>::max())) return false;
        target = T(*number);
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto number = value.ToInteger()) {
            target = T(*number);
        } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            return detail::ReadEnumName(value.ToText(), target, boost::describe::describe_enumerators<T>());
        } else {
            return false;
        }
    } else if constexpr (detail::kIsOptional<T>) {
        typename T::value_type inner = target.value_or(typename T::value_type{});
        if (!ReadInto(value, inner)) return false;
        target = std::move(inner);
    } else if constexpr (detail::Sequence<T>) {
        if (!value.IsArray()) return false;
        const detail::FreshValue fresh;
        T list;
        for (int i = 0, count = value.Count(); i < count; ++i) {
            const detail::Place place(i);
            typename T::value_type element{};
            const Value item = value.Element(i);
            const bool usable = !item.IsNull() && (!detail::kOnlyTexts<T> || item.IsText()) && ReadInto(item, element);
            if constexpr (detail::kKeepsPlaces<T>) {
                if (!usable) {
                    if (!item.IsNull()) place.NoteUnread(detail::Fate::Emptied);
                    element = T::None();
                }
            } else if (!usable) {
                place.NoteUnread(detail::Fate::LeftOut);
                continue;
            }
            list.push_back(std::move(element));
        }
        target = std::move(list);
    } else {
        return detail::ReadRecord(value, target, detail::Bases<T>(), detail::Members<T>());
    }
    return true;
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

/// Reads a whole JSON text into a record that may already be filled: each value present and usable replaces the
/// member's, each value present and unusable leaves it (and is named in the result), and a missing key gives the
/// member's default unless `missing` says to keep it. Throws Error when the text is not JSON.
template <class T>
Unread ReadInto(const QString& text, T& target, Missing missing = Missing::Reset, Nested nested = Nested::Refuse) {
    const Document document(text);
    detail::Reading reading(document.Root(), missing, nested);
    if (!ReadInto(document.Root(), target)) reading.NoteUnread(detail::Fate::Kept);
    return std::move(reading.unread);
}

/// Reads a record (or a list) from a whole JSON text. Throws Error when the text is not JSON.
///
/// A record that declares an undescribed member `json::Unread unread` is told in it which of its values could not be
/// read, so that whoever shows them can leave what is on show.
template <class T>
T Read(const QString& text, Nested nested = Nested::Refuse) {
    T record{};
    Unread unread = ReadInto(text, record, Missing::Keep, nested);
    if constexpr (requires { requires std::is_same_v<decltype(T::unread), Unread>; }) record.unread = std::move(unread);
    return record;
}

/// As Read, but gives nothing for a text that is not JSON, or not the kind of value read as a whole.
template <class T>
std::optional<T> TryRead(const QString& text) {
    T record{};
    try {
        Unread unread = ReadInto(text, record, Missing::Keep);
        if (unread.Whole()) return std::nullopt;
        if constexpr (requires { requires std::is_same_v<decltype(T::unread), Unread>; })
            record.unread = std::move(unread);
    } catch (const Error&) {
        return std::nullopt;
    }
    return record;
}

/// The record's JSON text, without blanks and in declaration order.
template <class T>
QString Write(const T& record) {
    Writer writer;
    WriteTo(writer, record);
    return writer.Result();
}

}  // namespace json
