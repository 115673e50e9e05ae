#include "vorn/VornPicture.h"

#include "vorn/VornPictObjectExplorer.h"
#include "vorn/VornPictObjectTiff.h"

#include <new>
#include <string>

namespace {

bool NamesTiff(const char* fileName)
{
    std::string upper(fileName);
    CharUpperA(upper.data());
    return upper.find(".TIF") != std::string::npos;
}

}  // namespace

VornPicture::VornPicture() = default;
VornPicture::~VornPicture() = default;

BOOL VornPicture::Load(const char* fileName, HWND window)
{
    object.reset();
    if (NamesTiff(fileName))
        object.reset(new (std::nothrow) VornPictObjectTiff);
    else
        object.reset(new (std::nothrow) VornPictObjectExplorer);
    return object ? object->Load(fileName, window) : FALSE;
}

void VornPicture::Draw(HDC dc)
{
    if (object)
        object->Draw(dc);
}

int VornPicture::GetWidth(HWND window)
{
    return object ? object->GetWidth(window) : 0;
}

int VornPicture::GetHeight(HWND window)
{
    return object ? object->GetHeight(window) : 0;
}

BOOL VornPicture::IsLoaded()
{
    return object ? object->IsLoaded() : FALSE;
}
