#include "framework/Socket.h"

#include <map>

IMPLEMENT_DYNAMIC(CAsyncSocket, CObject)

// The hidden window of one thread that receives its sockets' WSAAsyncSelect messages. Each
// socket gets a message number of its own, by which its notifications find it; a notification
// for a socket that has been closed since finds no socket and is dropped, also when the system
// has given the closed socket's handle to a new one.
namespace fw {

class SocketNotifier {
public:
    static SocketNotifier& ForThisThread()
    {
        // Never destroyed: sockets closed during process exit still find it; the system takes
        // the window with its thread.
        static thread_local SocketNotifier* notifier = new SocketNotifier;
        return *notifier;
    }

    HWND Window()
    {
        if (!window_)
            window_ = CreateWindowExA(0, ClassName(), "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL,
                                      GetModuleHandleA(NULL), NULL);
        return window_;
    }

    // The message number of the socket's notifications, one not used by another open socket.
    UINT Add(CAsyncSocket* socket)
    {
        do
            next_ = next_ >= kLastMessage ? kFirstMessage : next_ + 1;
        while (sockets_.count(next_));
        sockets_[next_] = socket;
        return next_;
    }

    void Remove(CAsyncSocket* socket)
    {
        for (auto entry = sockets_.begin(); entry != sockets_.end(); ++entry)
            if (entry->second == socket) {
                sockets_.erase(entry);
                return;
            }
    }

private:
    static constexpr UINT kFirstMessage = WM_USER + 1;
    static constexpr UINT kLastMessage = 0x7FFF;

    SocketNotifier() = default;

    static LPCSTR ClassName()
    {
        static const char name[] = "VornSocketNotifier";
        static const ATOM atom = [] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = WindowProc;
            wc.hInstance = GetModuleHandleA(NULL);
            wc.lpszClassName = name;
            return RegisterClassA(&wc);
        }();
        (void)atom;
        return name;
    }

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message < kFirstMessage || message > kLastMessage)
            return DefWindowProcA(hwnd, message, wParam, lParam);
        ForThisThread().Deliver(message, static_cast<SOCKET>(wParam), WSAGETSELECTEVENT(lParam),
                                WSAGETSELECTERROR(lParam));
        return 0;
    }

    void Deliver(UINT message, SOCKET handle, long event, int errorCode)
    {
        auto found = sockets_.find(message);
        if (found != sockets_.end() && found->second->m_hSocket == handle)
            found->second->Notify(event, errorCode);
    }

    HWND window_ = NULL;
    UINT next_ = kLastMessage;
    std::map<UINT, CAsyncSocket*> sockets_;
};

}  // namespace fw

CAsyncSocket::CAsyncSocket() : m_hSocket(INVALID_SOCKET) {}

CAsyncSocket::~CAsyncSocket()
{
    CAsyncSocket::Close();
}

BOOL CAsyncSocket::Create(UINT nSocketPort, int nSocketType, long lEvent, LPCSTR lpszSocketAddress)
{
    fw::SocketNotifier& notifier = fw::SocketNotifier::ForThisThread();
    HWND window = notifier.Window();
    if (!window) {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    Close();  // a socket made earlier by this object goes first
    m_hSocket = socket(AF_INET, nSocketType, 0);
    if (m_hSocket == INVALID_SOCKET)
        return FALSE;
    if (WSAAsyncSelect(m_hSocket, window, notifier.Add(this), lEvent) == 0 &&
        Bind(nSocketPort, lpszSocketAddress))
        return TRUE;
    const int error = WSAGetLastError();
    Close();
    WSASetLastError(error);
    return FALSE;
}

BOOL CAsyncSocket::Bind(UINT nSocketPort, LPCSTR lpszSocketAddress)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(nSocketPort));
    address.sin_addr.s_addr = lpszSocketAddress ? inet_addr(lpszSocketAddress) : htonl(INADDR_ANY);
    if (address.sin_addr.s_addr == INADDR_NONE) {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    return bind(m_hSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

BOOL CAsyncSocket::Connect(LPCSTR lpszHostAddress, UINT nHostPort)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(nHostPort));
    address.sin_addr.s_addr = inet_addr(lpszHostAddress);
    if (address.sin_addr.s_addr == INADDR_NONE) {
        const hostent* host = gethostbyname(lpszHostAddress);
        if (!host || host->h_addrtype != AF_INET || !host->h_addr_list[0]) {
            WSASetLastError(WSAEINVAL);
            return FALSE;
        }
        memcpy(&address.sin_addr, host->h_addr_list[0], sizeof address.sin_addr);
    }
    return connect(m_hSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

void CAsyncSocket::Close()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    fw::SocketNotifier::ForThisThread().Remove(this);
    closesocket(m_hSocket);
    m_hSocket = INVALID_SOCKET;
}

int CAsyncSocket::Receive(void* lpBuf, int nBufLen, int nFlags)
{
    return recv(m_hSocket, static_cast<char*>(lpBuf), nBufLen, nFlags);
}

int CAsyncSocket::Send(const void* lpBuf, int nBufLen, int nFlags)
{
    return send(m_hSocket, static_cast<const char*>(lpBuf), nBufLen, nFlags);
}

void CAsyncSocket::Notify(long event, int errorCode)
{
    switch (event) {
    case FD_READ: OnReceive(errorCode); break;
    case FD_WRITE: OnSend(errorCode); break;
    case FD_OOB: OnOutOfBandData(errorCode); break;
    case FD_ACCEPT: OnAccept(errorCode); break;
    case FD_CONNECT: OnConnect(errorCode); break;
    case FD_CLOSE: OnClose(errorCode); break;
    }
}

void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnSend(int) {}
void CAsyncSocket::OnOutOfBandData(int) {}
void CAsyncSocket::OnAccept(int) {}
void CAsyncSocket::OnConnect(int) {}
void CAsyncSocket::OnClose(int) {}
