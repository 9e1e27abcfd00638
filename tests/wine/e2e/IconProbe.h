// What the end-to-end tests ask of a window of another process about the icon
// it shows, and how it answers. An icon handle means nothing in another
// process, so the question is answered inside the window's own process by a
// hook (IconProbeHook.cpp) that the probe program (IconProbe.cpp), built for
// the window's process's kind of code, puts there.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace iconprobe {

// The registered message that asks the question (its WPARAM is the subject)
// and the window property in which the hook leaves the answer.
inline constexpr wchar_t Message[] = L"QuillmoorTestIconProbe";
inline constexpr wchar_t Property[] = L"QuillmoorTestIconProbe";

enum Subject : WPARAM {
    BoxIcon = 0,          // the icon that a message box shows beside its text
    LargeWindowIcon = 1,  // the window's large icon, as WM_GETICON with ICON_BIG gives it
};

// The answers: the resource number of one of the system's standard icons
// (IDI_HAND, IDI_APPLICATION, ...), NoIcon, or the fingerprint of any other icon.
using Answer = uint32_t;
inline constexpr Answer NoAnswer = 0;
inline constexpr Answer NoIcon = 2;

inline Answer StandardIconNumber(LPCWSTR standardIcon) {
    return static_cast<Answer>(reinterpret_cast<UINT_PTR>(standardIcon));
}

// Tells icons apart by their images: their size and the bits of their colour
// and mask bitmaps, read as 32-bit pixels. The top bit is set, so that no
// fingerprint is the number of a standard icon or another answer.
inline Answer Fingerprint(HICON icon) {
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info)) return NoAnswer;
    uint32_t hash = 2166136261u;  // FNV-1a
    const auto add = [&hash](uint32_t value) {
        for (int i = 0; i < 4; ++i) hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 16777619u;
    };
    HDC screen = GetDC(nullptr);
    for (HBITMAP bitmap : {info.hbmColor, info.hbmMask}) {
        BITMAP header = {};
        if (!bitmap || !GetObjectW(bitmap, sizeof header, &header)) {
            add(0);
            continue;
        }
        BITMAPINFO format = {};
        format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        format.bmiHeader.biWidth = header.bmWidth;
        format.bmiHeader.biHeight = -header.bmHeight;  // top-down
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<uint32_t> pixels(static_cast<size_t>(header.bmWidth) * static_cast<size_t>(header.bmHeight));
        GetDIBits(screen, bitmap, 0, static_cast<UINT>(header.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
        add(static_cast<uint32_t>(header.bmWidth));
        add(static_cast<uint32_t>(header.bmHeight));
        for (uint32_t pixel : pixels) add(pixel);
    }
    ReleaseDC(nullptr, screen);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    return hash | 0x80000000u;
}

}  // namespace iconprobe
