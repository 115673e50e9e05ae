// Run-time class records: names, the base chain, kind tests, downcasts and creation by class.
#include "framework/Object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The classes give the records a small tree: Circle below Shape below CObject, and Label beside
// them directly below CObject. Shape has only DECLARE_DYNAMIC, so its record serves names, base
// links and kind tests but makes no object, while Circle and Label can also be created through
// their records.
class Shape : public CObject {
    DECLARE_DYNAMIC(Shape)
};
IMPLEMENT_DYNAMIC(Shape, CObject)

class Circle : public Shape {
    DECLARE_DYNCREATE(Circle)
public:
    // Not zero, so that a created object shows that Circle's constructor ran.
    int radius = 7;
};
IMPLEMENT_DYNCREATE(Circle, Shape)

class Label : public CObject {
    DECLARE_DYNCREATE(Label)
};
IMPLEMENT_DYNCREATE(Label, CObject)

TEST(RuntimeClassTest, RecordsNameTheClassAndItsBase)
{
    EXPECT_STREQ("Circle", RUNTIME_CLASS(Circle)->m_lpszClassName);
    EXPECT_EQ(RUNTIME_CLASS(Shape), RUNTIME_CLASS(Circle)->m_pBaseClass);
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(Shape)->m_pBaseClass);
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
    EXPECT_EQ(static_cast<int>(sizeof(Circle)), RUNTIME_CLASS(Circle)->m_nObjectSize);
}

TEST(RuntimeClassTest, KindTestFollowsTheBaseChainOnly)
{
    Circle circle;
    const CObject& object = circle;
    EXPECT_EQ(RUNTIME_CLASS(Circle), object.GetRuntimeClass());
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(Circle)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(Shape)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object.IsKindOf(RUNTIME_CLASS(Label)));

    Label label;
    EXPECT_FALSE(label.IsKindOf(RUNTIME_CLASS(Shape)));
}

TEST(RuntimeClassTest, DowncastGivesTheObjectOrNull)
{
    Circle circle;
    Label label;
    CObject* objects[] = {&circle, &label, nullptr};
    // The array holds plain CObject pointers, so the cast has to go by each object's run-time
    // class and not by its static type.
    EXPECT_EQ(&circle, DYNAMIC_DOWNCAST(Shape, objects[0]));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(Shape, objects[1]));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(Shape, objects[2]));
    EXPECT_EQ(&label, DYNAMIC_DOWNCAST(Label, objects[1]));
}

TEST(RuntimeClassTest, OnlyDynamicallyCreatableClassesMakeObjects)
{
    std::unique_ptr<CObject> made(RUNTIME_CLASS(Circle)->CreateObject());
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(RUNTIME_CLASS(Circle), made->GetRuntimeClass());
    EXPECT_EQ(7, static_cast<Circle*>(made.get())->radius);

    // Without a creating function in the record the result is null, not an object of some other
    // class.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(Shape)->CreateObject());
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->CreateObject());
}

}  // namespace
