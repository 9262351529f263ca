#pragma once

#include "Host.h"
#include "KvDbDictionary.h"
#include "ZelrEntity.h"

#include <gmock/gmock.h>

using Points = std::vector<KvGePoint3d>;

/// Matches a list of points to within a millionth.
inline auto ArePoints(const Points& expected)
{
    std::vector<testing::Matcher<KvGePoint3d>> points;
    for (const KvGePoint3d& point : expected) {
        constexpr double kTolerance = 1e-6;
        points.push_back(
            testing::AllOf(testing::Field(&KvGePoint3d::x, testing::DoubleNear(point.x, kTolerance)),
                           testing::Field(&KvGePoint3d::y, testing::DoubleNear(point.y, kTolerance)),
                           testing::Field(&KvGePoint3d::z, testing::DoubleNear(point.z, kTolerance))));
    }
    return testing::ElementsAreArray(points);
}

inline Points WorldPoints(ZelrHwIData bar)
{
    return ZelrPolygon::Of(bar).Points();
}

/// An object of the drawing, which a test reads without opening it, and changes through `Writing`.
template <class Object = ZelrObject>
struct Placed
{
    Object* object;
    KvDbObjectId id;
    ZelrHwIData data;

    Object* operator->() const { return object; }
    operator HwIData*() const { return data.GetData(); }
    operator ZelrHwIData() const { return data; }
};

/// An object of the drawing held open for write, as a client must hold it while it changes the object's
/// data. It closes with the end of the full expression, or of the scope, that made it.
class Writing
{
public:
    template <class Object>
    explicit Writing(const Placed<Object>& placed) : data(placed.data)
    {
        EXPECT_EQ(kvdbOpenKvDbObject(m_object, placed.id, KvDb::kForWrite), Kvad::eOk);
    }

    ~Writing()
    {
        if (m_object)
            m_object->close();
    }

    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

    const ZelrHwIData data;

private:
    KvDbObject* m_object = nullptr;
};

/// A drawing with reinforcement objects, none of which may be left open.
class ReinforcementTest : public testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(host.Drawing().numOpenObjects(), 0); }

    template <class Object>
    Placed<Object> Place(std::unique_ptr<Object> object)
    {
        Object* placed = object.get();
        return {placed, host.Drawing().addClosed(std::move(object)), dynamic_cast<HwIData*>(placed)};
    }

    Placed<> Add(long kind, const ZelrPolygon& polygon = {}) { return Place(New(kind, polygon)); }

    template <class Entity = ZelrEnReinforcement>
    Placed<Entity> AddEntity(KvDbObjectId objectId)
    {
        return Place(std::make_unique<Entity>(objectId));
    }

    /// An object outside the drawing, which may be changed freely.
    Placed<> Loose(long kind, const ZelrPolygon& polygon = {})
    {
        ZelrObject* object = m_looseObjects.emplace_back(New(kind, polygon)).get();
        return {object, {}, object};
    }

    /// Adds an object to the dictionary that is named after its kind, behind those added before.
    Placed<> AddToDictionary(long kind)
    {
        ZelrObject* object = New(kind, {}).release();
        KvDbDictionary* dictionary = OpenDictionary(object->GetName());
        KvDbObjectId id;
        constexpr int kFirstKey = 1'000'000;
        dictionary->setAt(std::to_wstring(kFirstKey + ++m_entries).c_str(), object, id);
        object->close();
        dictionary->close();
        return {object, id, object};
    }

    /// Takes a numbered service of the reinforcement family away.
    static void StopService(long number)
    {
        UnregisterService(GetObjectMaps(ZELTCONTEXT_REINF)->Num2Srv(number));
    }

    Host host;

private:
    static std::unique_ptr<ZelrObject> New(long kind, const ZelrPolygon& polygon)
    {
        std::unique_ptr<ZelrObject> object = ZelrObject::Create(kind);
        polygon.StoreIn(object.get());
        object->Update();
        return object;
    }

    KvDbDictionary* OpenDictionary(const wchar_t* name)
    {
        KvDbDictionary* root = nullptr;
        kvdbOpenKvDbObject(root, host.Drawing().namedObjectsDictionaryId(), KvDb::kForWrite);
        KvDbObject* dictionary = nullptr;
        if (root->getAt(name, dictionary, KvDb::kForWrite) != Kvad::eOk) {
            KvDbObjectId id;
            dictionary = new KvDbDictionary;
            root->setAt(name, dictionary, id);
        }
        root->close();
        return KvDbDictionary::cast(dictionary);
    }

    std::vector<std::unique_ptr<ZelrObject>> m_looseObjects;
    int m_entries = 0;
};
