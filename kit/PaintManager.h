// The looks of the bars and menus. Each paint manager is the data of one look (kit::Look), which
// kit::Painter draws; g_PaintManager holds the manager that every bar and menu paints with.
#pragma once

#include "framework/Object.h"
#include "kit/Look.h"
#include "kit/Painter.h"

// The classic look: grey bars with raised and sunken edges.
class CExtPaintManager : public CObject {
    DECLARE_DYNCREATE(CExtPaintManager)
public:
    CExtPaintManager();

    const kit::Look& GetLook() const { return m_look; }
    kit::Painter PainterFor(HDC dc) const { return kit::Painter(dc, m_look); }

    // The holder of the installed manager, which it owns.
    class CExtPaintManagerAutoPtr {
    public:
        CExtPaintManagerAutoPtr() = default;
        ~CExtPaintManagerAutoPtr();
        CExtPaintManagerAutoPtr(const CExtPaintManagerAutoPtr&) = delete;
        CExtPaintManagerAutoPtr& operator=(const CExtPaintManagerAutoPtr&) = delete;

        // Installs a new manager of the class (which must derive from CExtPaintManager) or the
        // given object, deleting the previous one. False, with the previous one kept, when no
        // manager could be made.
        bool InstallPaintManager(const CRuntimeClass* pClass);
        bool InstallPaintManager(CExtPaintManager* pManager);

        // The installed manager; the classic one until another is installed.
        CExtPaintManager* operator->();
        CExtPaintManager* GetInstalled() { return operator->(); }

    private:
        CExtPaintManager* m_pManager = nullptr;
    };

protected:
    kit::Look m_look;
};

// A flat, light look.
class CExtPaintManagerXP : public CExtPaintManager {
    DECLARE_DYNCREATE(CExtPaintManagerXP)
public:
    CExtPaintManagerXP();
};

// Blue gradient bars with warm highlights.
class CExtPaintManagerOffice2003 : public CExtPaintManagerXP {
    DECLARE_DYNCREATE(CExtPaintManagerOffice2003)
public:
    CExtPaintManagerOffice2003();
};

// Light grey gradient bars with blue highlights.
class CExtPaintManagerStudio2005 : public CExtPaintManagerOffice2003 {
    DECLARE_DYNCREATE(CExtPaintManagerStudio2005)
public:
    CExtPaintManagerStudio2005();
};

extern CExtPaintManager::CExtPaintManagerAutoPtr g_PaintManager;
