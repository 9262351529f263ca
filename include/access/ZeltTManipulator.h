#pragma once

#include "ZeltTObjectClient.h"

#include <vector>

/// Holds opened objects, each with the accessor that opened it, and closes them when it goes.
template <class Database>
class ZEL_INTERFACE ZeltTBaseManipulator : public ZeltTObjectClient<Database>
{
public:
    ZeltTBaseManipulator() : ZeltTObjectClient<Database>(&m_id) {}
    ~ZeltTBaseManipulator() override { ZeltTBaseManipulator::CloseAll(); }

    /// Closes what is held, the last opened first.
    virtual void CloseAll()
    {
        for (; !m_held.empty(); m_held.pop_back())
            m_held.back().accessor->Close(m_held.back().object);
    }

protected:
    /// Opens through `accessor` and holds the object if it is an `Object`; any other is closed at once.
    template <class Object>
    Object* OpenAndHold(ZelxIObjectAccessor& accessor, KvDb::OpenMode mode)
    {
        KvDbObject* opened = accessor.Open(mode);
        auto* object = dynamic_cast<Object*>(opened);
        if (object)
            m_held.push_back({&accessor, opened});
        else if (opened)
            accessor.Close(opened);
        return object;
    }

    /// Closes what is held, then opens and holds the current accessor's object.
    template <class Object>
    Object* OpenAnew(KvDb::OpenMode mode)
    {
        CloseAll();
        return OpenAndHold<Object>(*this->GetAccessor(), mode);
    }

    /// The first held object that is an `Object`, or null.
    template <class Object>
    Object* FirstHeld() const
    {
        return FirstHeld<Object>([](const Object&) { return true; });
    }

    /// The first held object that is an `Object` and passes `test`, or null.
    template <class Object, class Test>
    Object* FirstHeld(Test test) const
    {
        for (const Held& held : m_held) {
            auto* object = dynamic_cast<Object*>(held.object);
            if (object && test(*object))
                return object;
        }
        return nullptr;
    }

private:
    struct Held
    {
        ZelxIObjectAccessor* accessor;
        KvDbObject* object;
    };

    KvDbObjectId m_id;
    std::vector<Held> m_held;
};

/// A manipulator for one object of the class `Object` at a time.
template <class Database, class Object>
class ZEL_INTERFACE ZeltTManipulator : public ZeltTBaseManipulator<Database>
{
public:
    /// Closes what is held and opens anew. Null when the object cannot be opened or is of another class.
    Object* Open(KvDb::OpenMode mode) { return this->template OpenAnew<Object>(mode); }
};
