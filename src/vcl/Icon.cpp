/*
 * Checks icon file bytes when they are set. It builds the HICON from the first directory entry on
 * the first Handle call and caches it until new data arrive or the icon is destroyed.
 */
#include "Icon.h"

#include "ClassInfo.h"
#include "Exceptions.h"
#include "Properties.h"

namespace vcl {

namespace {

// The directory at the head of an icon file and its first entry.
struct IconImage {
    int Width, Height;
    uint32_t Size, Offset;
};

uint32_t ReadLE(const std::vector<uint8_t>& d, size_t at, int bytes) {
    uint32_t v = 0;
    // Little-endian: the highest byte is shifted in first, so bytes 01 00 read as 1.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
    return v;
}

IconImage FirstImage(const std::vector<uint8_t>& data) {
    constexpr size_t headerSize = 6, entrySize = 16;
    // Requires a 6-byte header plus one 16-byte entry, reserved 0, type 1 and at least one image.
    if (data.size() < headerSize + entrySize || ReadLE(data, 0, 2) != 0 || ReadLE(data, 2, 2) != 1 ||
        ReadLE(data, 4, 2) == 0)
        throw classes::EInvalidOperation("Invalid icon data");
    // A width or height byte of 0 stands for 256 pixels.
    IconImage image{data[6] ? data[6] : 256, data[7] ? data[7] : 256, ReadLE(data, 14, 4), ReadLE(data, 18, 4)};
    // The check subtracts instead of adding Offset and Size, so the sum cannot overflow.
    if (image.Offset > data.size() || image.Size > data.size() - image.Offset)
        throw classes::EInvalidOperation("Invalid icon data");
    return image;
}

}  // namespace

const classes::TClassInfo& TIcon::StaticClassInfo() {
    static const classes::TClassInfo info = [] {
        classes::TClassInfo c("TIcon", &TPersistent::StaticClassInfo());
        c.Add(classes::BinaryProperty("Data", &TIcon::SetData));
        return c;
    }();
    return info;
}

TIcon::~TIcon() {
    if (FHandle) DestroyIcon(FHandle);
}

void TIcon::SetData(const std::vector<uint8_t>& data) {
    // The bytes are validated before the old handle is dropped, so invalid data throw and leave
    // the icon unchanged.
    if (!data.empty()) FirstImage(data);
    if (FHandle) DestroyIcon(FHandle);
    FHandle = nullptr;
    FData = data;
}

HICON TIcon::Handle() const {
    if (!FHandle && !FData.empty()) {
        const IconImage image = FirstImage(FData);
        FHandle = CreateIconFromResourceEx(const_cast<uint8_t*>(FData.data()) + image.Offset, image.Size, TRUE,
                                           0x00030000, image.Width, image.Height, LR_DEFAULTCOLOR);
    }
    return FHandle;
}

}  // namespace vcl
