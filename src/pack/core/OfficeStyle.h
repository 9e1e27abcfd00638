// The styles that the pack's office stylers (status bar, preview menu) take,
// in the pack's order, with the names stored forms give them.
#pragma once

#include "Properties.h"

namespace pack {

// The enumerators keep the pack's order, not a grouping by version, so psCustom sits between
// psWhidbey and psOffice2007Silver; their values count up from 0 in that order.
enum class TOfficeStyle {
    psOffice2003Blue,
    psOffice2003Silver,
    psOffice2003Olive,
    psOffice2003Classic,
    psOffice2007Luna,
    psOffice2007Obsidian,
    psWindowsXP,
    psWhidbey,
    psCustom,
    psOffice2007Silver,
    psWindowsVista,
    psWindows7,
    psTerminal,
    psOffice2010Blue,
    psOffice2010Silver,
    psOffice2010Black
};

// One entry for each enumerator, in the same order, giving the exact name a stored form uses. A
// style added to the enum needs an entry here as well, so that stored forms can name it.
inline constexpr classes::EnumName<TOfficeStyle> OfficeStyleNames[] = {
    {"psOffice2003Blue", TOfficeStyle::psOffice2003Blue},
    {"psOffice2003Silver", TOfficeStyle::psOffice2003Silver},
    {"psOffice2003Olive", TOfficeStyle::psOffice2003Olive},
    {"psOffice2003Classic", TOfficeStyle::psOffice2003Classic},
    {"psOffice2007Luna", TOfficeStyle::psOffice2007Luna},
    {"psOffice2007Obsidian", TOfficeStyle::psOffice2007Obsidian},
    {"psWindowsXP", TOfficeStyle::psWindowsXP},
    {"psWhidbey", TOfficeStyle::psWhidbey},
    {"psCustom", TOfficeStyle::psCustom},
    {"psOffice2007Silver", TOfficeStyle::psOffice2007Silver},
    {"psWindowsVista", TOfficeStyle::psWindowsVista},
    {"psWindows7", TOfficeStyle::psWindows7},
    {"psTerminal", TOfficeStyle::psTerminal},
    {"psOffice2010Blue", TOfficeStyle::psOffice2010Blue},
    {"psOffice2010Silver", TOfficeStyle::psOffice2010Silver},
    {"psOffice2010Black", TOfficeStyle::psOffice2010Black},
};

}  // namespace pack
