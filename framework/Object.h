// Run-time class information: every framework object knows its class, its base classes and, for
// dynamically creatable classes, how to make a new object of it.
#pragma once

#include <windows.h>

class CObject;
class CArchive;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                       // 0xFFFF: no serialisation schema
    CObject* (*m_pfnCreateObject)();      // null unless the class is dynamically creatable
    const CRuntimeClass* m_pBaseClass;    // null for CObject

    // A new object of the class, or null when the class cannot be created by name.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
public:
    static const CRuntimeClass thisRuntimeClass;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

namespace fw {
// The object itself when it is of the given class or derived from it, else null.
CObject* DynamicDowncast(const CRuntimeClass* pClass, CObject* pObject);
}

#define RUNTIME_CLASS(class_name) (&class_name::thisRuntimeClass)

#define DYNAMIC_DOWNCAST(class_name, object) \
    (static_cast<class_name*>(::fw::DynamicDowncast(RUNTIME_CLASS(class_name), (object))))

#define DECLARE_DYNAMIC(class_name)                       \
public:                                                   \
    static const CRuntimeClass thisRuntimeClass;          \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define FW_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, creator)                      \
    const CRuntimeClass class_name::thisRuntimeClass = {                                     \
        #class_name, static_cast<int>(sizeof(class_name)), 0xFFFF, creator,                  \
        RUNTIME_CLASS(base_class_name)};                                                     \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    FW_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)           \
    CObject* class_name::CreateObject() { return new class_name; } \
    FW_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
