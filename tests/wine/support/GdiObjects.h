// How many GDI objects this process holds, to tell whether painting gives
// back every pen, brush, font, region, bitmap and device context it makes.
#pragma once

namespace testsupport {

// What Windows counts for the process (GetGuiResources); where the system
// keeps no count (Wine), the process's entries in the GDI handle table.
int GdiObjectCount();

}  // namespace testsupport
