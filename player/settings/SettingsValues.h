// Values of the settings file and the fields they go to. A field is reached through a pair of
// accessors made from a member pointer and, for table fields, the indices of one element, so one
// key table can drive defaults, reading and writing alike.
#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/MemberPointer.h"

namespace lumora {

enum class KeyType { Bool, Int, Colour, Text };

// Blanks and control characters trimmed from both ends.
QStringView TrimBlanks(QStringView text);

// "1" is true, anything else false.
bool ParseSettingsBool(QStringView value);

// Decimal, optionally signed; "$" starts hexadecimal (at most 8 digits, taken as a 32-bit
// pattern). Blanks around the number are allowed. nullopt when the text is no such number.
std::optional<int> ParseSettingsInteger(QStringView value);

// "$" and exactly 8 upper-case hexadecimal digits.
QString FormatColour(int colour);

// A text value as it can stand in one line: control characters (a line break in a file name)
// become blanks, so no value can start another line or key.
QString FormatText(const QString& text);

template <typename Struct, typename T>
struct FieldAccess {
    T& (*get)(Struct&);
    const T& (*read)(const Struct&);
};

template <typename Struct>
using Field =
    std::variant<FieldAccess<Struct, bool>, FieldAccess<Struct, int>, FieldAccess<Struct, QString>>;

namespace detail {

template <typename A>
constexpr auto& Element(A& a) {
    return a;
}
template <typename A, typename... I>
constexpr auto& Element(A& a, int index, I... rest) {
    return Element(a[static_cast<std::size_t>(index)], rest...);
}

}  // namespace detail

// FieldOf<&LumoraSettings::Volume>(), FieldOf<&LumoraSettings::Display, 2, 1>().
template <auto Member, int... Index>
constexpr auto FieldOf() {
    using Struct = typename MemberOf<decltype(Member)>::Record;
    using T =
        std::remove_cvref_t<decltype(detail::Element(std::declval<Struct&>().*Member, Index...))>;
    return Field<Struct>{FieldAccess<Struct, T>{
        [](Struct& s) -> T& { return detail::Element(s.*Member, Index...); },
        [](const Struct& s) -> const T& { return detail::Element(s.*Member, Index...); }}};
}

// The key type a field can hold: Bool for bool, Text for QString, Int or Colour for int.
template <typename Struct>
constexpr bool FitsField(KeyType type, const Field<Struct>& field) {
    switch (field.index()) {
        case 0:
            return type == KeyType::Bool;
        case 1:
            return type == KeyType::Int || type == KeyType::Colour;
        default:
            return type == KeyType::Text;
    }
}

// Stores a value read from the file. False, and nothing changes, when an integer field gets text
// that is no integer.
template <typename Struct>
bool StoreValue(const Field<Struct>& field, Struct& s, const QString& value) {
    return std::visit(
        [&](const auto& access) {
            auto& target = access.get(s);
            using T = std::remove_cvref_t<decltype(target)>;
            if constexpr (std::is_same_v<T, bool>) {
                target = ParseSettingsBool(value);
            } else if constexpr (std::is_same_v<T, int>) {
                const std::optional<int> number = ParseSettingsInteger(value);
                if (!number) return false;
                target = *number;
            } else {
                target = value;
            }
            return true;
        },
        field);
}

template <typename Struct>
QString FormatValue(const Field<Struct>& field, KeyType type, const Struct& s) {
    return std::visit(
        [&](const auto& access) {
            const auto& value = access.read(s);
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return QString(value ? u'1' : u'0');
            } else if constexpr (std::is_same_v<T, int>) {
                return type == KeyType::Colour ? FormatColour(value) : QString::number(value);
            } else {
                return FormatText(value);
            }
        },
        field);
}

}  // namespace lumora
