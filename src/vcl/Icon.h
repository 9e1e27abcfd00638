// An icon held as the bytes of an icon file, as stored forms carry it; the
// Windows icon is made from its first image when someone asks for it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "Object.h"

namespace vcl {

class TIcon : public classes::TPersistent {
public:
    DECLARE_CLASS_INFO()
    TIcon() = default;
    ~TIcon() override;
    TIcon(const TIcon&) = delete;
    TIcon& operator=(const TIcon&) = delete;

    bool Empty() const { return FData.empty(); }
    const std::vector<uint8_t>& Data() const { return FData; }
    // Takes an icon file; raises EInvalidOperation when the bytes are no icon file.
    void SetData(const std::vector<uint8_t>& data);
    HICON Handle() const;

private:
    std::vector<uint8_t> FData;
    mutable HICON FHandle = nullptr;
};

}  // namespace vcl
