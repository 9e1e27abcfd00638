// A picture held as the bytes of its image file, as stored forms carry it.
// Bitmap files can be drawn, with one colour standing for "transparent".
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "Colors.h"
#include "GdiHandles.h"
#include "Object.h"

namespace vcl {

class TPicture : public classes::TPersistent {
public:
    DECLARE_CLASS_INFO()
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    bool Empty() const { return FData.empty(); }
    const std::vector<uint8_t>& Data() const { return FData; }
    void SetData(const std::vector<uint8_t>& data);
    SIZE Size() const;
    // Draws a bitmap file picture with its top left at (x, y), leaving out the
    // pixels of the transparent colour; other kinds of picture draw nothing.
    void DrawTransparent(HDC dc, int x, int y, TColor transparent) const;

private:
    HBITMAP Bitmap() const;

    std::vector<uint8_t> FData;
    mutable OwnedBitmap FBitmap;
};

}  // namespace vcl
