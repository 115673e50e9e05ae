// Views: the pane of a frame that takes the frame's commands first. Views here have no document.
#pragma once

#include "framework/Frame.h"

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    // The view's first showing, from its frame's initial update: calls OnUpdate.
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // Called when the view becomes, or stops being, its frame's active view.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

protected:
    LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    // Stops being its frame's active view.
    void OnDestroy();
    // A view made on the heap ends with its window.
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};
