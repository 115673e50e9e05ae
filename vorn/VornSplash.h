// The splash window: the program's picture with the version and the build date drawn over it, a
// top-most popup as large as the picture, centred on the screen. It closes after five seconds or
// at the first left button press, and deletes itself with its window when autoDelete is set.
#pragma once

#include "vorn/VornPicture.h"
#include "vorn/VornWnd.h"

class VornSplash : public VornWnd {
public:
    // The file name stays the caller's: it must live as long as the object.
    VornSplash(const char* pictureFile, int versionMajor, int versionMinor);
    ~VornSplash() override;

    // Creates, sizes and shows the window; throws WinException when the class or window cannot
    // be made. A picture that cannot be loaded is reported to the debugger output.
    int Show();
    void DrawVersion(HDC dc);

    LRESULT OnPaint() override;
    LRESULT OnTimer(UINT_PTR timerId) override;
    LRESULT OnLButtonDown(WPARAM keys, LPARAM* point) override;
    LRESULT OnLButtonDblClk(WPARAM keys, LPARAM* point) override;

    VornPicture picture;
    const char* pictureFile;
    int versionMajor;
    int versionMinor;

private:
    void RegisterWindowClass();
    void Close();
};
