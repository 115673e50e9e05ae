// The start of Windows Sockets, in a file of its own: a test that must see the start fail links its
// own definition in place of this one.
#include "framework/Socket.h"

BOOL AfxSocketInit(WSADATA* lpwsaData)
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0)
        return FALSE;
    if (lpwsaData)
        *lpwsaData = data;
    return TRUE;
}
