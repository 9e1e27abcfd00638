// Ownership of GDI objects and device contexts: each handle is given back to
// the system the way it was obtained, when its owner goes out of scope, so no
// code pairs a Create* or Get* call with its release by hand.
#pragma once

#include <windows.h>

#include <utility>

namespace vcl {

// A pen, brush, font, region or bitmap that is deleted with its owner.
template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : FHandle(handle) {}
    ~GdiObject() { Reset(); }
    GdiObject(GdiObject&& other) noexcept : FHandle(std::exchange(other.FHandle, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.FHandle, nullptr));
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != nullptr; }
    // Deletes the object held, if any, and holds the new one.
    void Reset(Handle handle = nullptr) {
        if (FHandle) DeleteObject(FHandle);
        FHandle = handle;
    }
    // Gives the object up, undeleted, to an owner that has taken it (as a window takes its region).
    Handle Release() { return std::exchange(FHandle, nullptr); }

private:
    Handle FHandle = nullptr;
};

using OwnedPen = GdiObject<HPEN>;
using OwnedBrush = GdiObject<HBRUSH>;
using OwnedFont = GdiObject<HFONT>;
using OwnedRegion = GdiObject<HRGN>;
using OwnedBitmap = GdiObject<HBITMAP>;

// A solid pen of the width, or a solid brush, in an RGB colour.
OwnedPen SolidPen(COLORREF color, int width = 1);
OwnedBrush SolidBrush(COLORREF color);

// Selects a GDI object into a device context for the scope's lifetime.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : FDC(dc), FOld(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(FDC, FOld); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC FDC;
    HGDIOBJ FOld;
};

// Narrows a device context's clipping region to a rectangle, or to a region,
// for the scope's lifetime.
class ClippedTo {
public:
    ClippedTo(HDC dc, const RECT& area) : FDC(dc), FSaved(SaveDC(dc)) {
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    }
    ClippedTo(HDC dc, HRGN region) : FDC(dc), FSaved(SaveDC(dc)) { ExtSelectClipRgn(dc, region, RGN_AND); }
    ~ClippedTo() { RestoreDC(FDC, FSaved); }
    ClippedTo(const ClippedTo&) = delete;
    ClippedTo& operator=(const ClippedTo&) = delete;

private:
    HDC FDC;
    int FSaved;
};

// The device context of a window's client area (GetDC), or of the whole
// screen when no window is given; released with its owner.
class ClientDC {
public:
    explicit ClientDC(HWND window) : FWindow(window), FDC(GetDC(window)) {}
    ~ClientDC() {
        if (FDC) ReleaseDC(FWindow, FDC);
    }
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HWND FWindow;
    HDC FDC;
};

// The screen's device context, for measuring text and making compatible bitmaps.
class ScreenDC : public ClientDC {
public:
    ScreenDC() : ClientDC(nullptr) {}
};

// The painting of a window's invalid part, from BeginPaint to EndPaint.
class PaintDC {
public:
    explicit PaintDC(HWND window) : FWindow(window), FDC(BeginPaint(window, &FPaint)) {}
    ~PaintDC() { EndPaint(FWindow, &FPaint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HWND FWindow;
    PAINTSTRUCT FPaint = {};
    HDC FDC;
};

// A memory device context compatible with another (or with the screen), deleted with its owner.
class MemoryDC {
public:
    explicit MemoryDC(HDC compatibleWith = nullptr) : FDC(CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDC() {
        if (FDC) DeleteDC(FDC);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HDC FDC;
};

}  // namespace vcl
