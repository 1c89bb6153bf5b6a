// What a pointer to a data member points into: MemberOf<decltype(&DiscDescription::Title)>
// names the record (DiscDescription) and the value (QString). The key tables of the description
// and the settings name their fields by such pointers.
#pragma once

namespace lumora {

template <typename M>
struct MemberOf;
template <typename C, typename V>
struct MemberOf<V C::*> {
    using Record = C;
    using Value = V;
};

}  // namespace lumora
