/*
 * Makes solid pens and brushes, each owned and deleted with its owner.
 */
#include "GdiHandles.h"

namespace vcl {

OwnedPen SolidPen(COLORREF color, int width) { return OwnedPen(CreatePen(PS_SOLID, width, color)); }

OwnedBrush SolidBrush(COLORREF color) { return OwnedBrush(CreateSolidBrush(color)); }

}  // namespace vcl
