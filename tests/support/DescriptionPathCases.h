// How a Directory value of a description resolves, the same for the player and the authoring
// tool: one table that the path functions, the player's reader and the editor's lists are all
// held to.
#pragma once

#include <QString>

namespace lumora::test {

struct DescriptionPathCase {
    enum class Base { Description, Volume, None };
    const char* value;
    Base base;         // what the expected rest is put behind
    const char* rest;  // the resolved folder after its base
    bool givenEmpty;   // an empty value: the readers pass it over as no folder at all
};

inline constexpr DescriptionPathCase kDescriptionFolderCases[] = {
    {".", DescriptionPathCase::Base::Description, "", false},
    {"", DescriptionPathCase::Base::Description, "", true},
    {"MENU", DescriptionPathCase::Base::Description, "MENU/", false},
    {"MENU\\", DescriptionPathCase::Base::Description, "MENU/", false},
    {"MENU\\\\", DescriptionPathCase::Base::Description, "MENU/", false},
    {"menu/pics/", DescriptionPathCase::Base::Description, "menu/pics/", false},
    {"Menu\\Pics", DescriptionPathCase::Base::Description, "Menu/Pics/", false},
    // A leading "\" starts at the disc's root: the folder of the description.
    {"\\MENU\\", DescriptionPathCase::Base::Description, "MENU/", false},
    {"\\", DescriptionPathCase::Base::Description, "", false},
    {"..\\SHARED", DescriptionPathCase::Base::Description, "../SHARED/", false},
    {"\\..\\SHARED\\", DescriptionPathCase::Base::Description, "../SHARED/", false},
    // A drive letter: the volume that holds the description.
    {"E:\\MENU\\", DescriptionPathCase::Base::Volume, "MENU/", false},
    {"e:/menu", DescriptionPathCase::Base::Volume, "menu/", false},
    {"D:", DescriptionPathCase::Base::Volume, "", false},
    // Written on this system: stands as it is.
    {"/opt/menu", DescriptionPathCase::Base::None, "/opt/menu/", false},
    {"/opt/menu//", DescriptionPathCase::Base::None, "/opt/menu/", false},
};

inline QString ExpectedFolder(const DescriptionPathCase& c, const QString& descriptionFolder,
                              const QString& volumeRoot) {
    const QString rest = QString::fromLatin1(c.rest);
    switch (c.base) {
        case DescriptionPathCase::Base::Description:
            return descriptionFolder + rest;
        case DescriptionPathCase::Base::Volume:
            return volumeRoot + rest;
        case DescriptionPathCase::Base::None:
            return rest;
    }
    return rest;
}

}  // namespace lumora::test
