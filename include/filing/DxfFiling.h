#pragma once

// Versioned DXF records: a subclass marker, the version, and the groups that the class states:
//
//     return Dxf::ReadOrderedRecord(filer, GetDxfName(), _version, Dxf::Group(Dxf::kReal, m_angle));
//
// A reader that does not stand at its marker reads nothing and answers the filer's status. A newer
// version answers `eNewerVersion`, a null filer `eNoFiler`. Each value is stored as soon as it is read.

#include "DxfGroups.h"

namespace Dxf {

/// What the two kinds of reader share: the start of a record, and how its reading ended.
class RecordReader
{
public:
    Kvad::ErrorStatus Status() const { return m_ended ? m_result : m_filer->filerStatus(); }

protected:
    RecordReader(KvDbDxfFiler* filer, const wchar_t* name, long newest, const wchar_t* noVersionMessage)
        : m_filer(filer)
    {
        long version = 0;
        if (!filer)
            End(Kvad::eNoFiler);
        else if (!filer->atSubclassData(name))
            End(filer->filerStatus());
        else if (Expect(kInt32, version, noVersionMessage) && version > newest)
            End(Kvad::eNewerVersion);
    }

    /// Reads the next group into `value`. Any other group is pushed back and reported with `message`.
    template <class Value>
    bool Expect(short code, Value& value, const wchar_t* message)
    {
        KvDbDxfGroup group;
        const bool wasRead = m_filer->readGroup(group) == Kvad::eOk;
        if (wasRead && group.code == code) {
            Load(group, value);
            return true;
        }
        if (wasRead)
            m_filer->pushBackGroup();
        m_filer->setError(Kvad::eInvalidDxfCode, message, code);
        End(m_filer->filerStatus());
        return false;
    }

    /// Ends the reading with `result`; nothing more is read then.
    void End(Kvad::ErrorStatus result)
    {
        m_ended = true;
        m_result = result;
    }

    bool HasEnded() const { return m_ended; }

    KvDbDxfFiler* m_filer;

private:
    bool m_ended = false;
    Kvad::ErrorStatus m_result = Kvad::eOk;
};

/// Reads groups that come in a fixed order. Its status on success is `eOk`.
class OrderedReader : public RecordReader
{
public:
    OrderedReader(KvDbDxfFiler* filer, const wchar_t* name, long newest)
        : RecordReader(filer, name, newest, kWrongGroupMessage)
    {}

    /// Reads the next groups; true when all came.
    template <class... Values>
    bool Read(Group<Values>... groups)
    {
        return !HasEnded() && (ReadOne(groups.code, groups.value) && ...);
    }

private:
    static constexpr const wchar_t* kWrongGroupMessage = L"\nError: expected group code %d";

    template <class Value>
    bool ReadOne(short code, Value& value)
    {
        return Expect(code, value, kWrongGroupMessage);
    }

    template <class Value, std::size_t kCount>
    bool ReadOne(short code, std::array<Value, kCount>& values)
    {
        for (Value& value : values) {
            if (!ReadOne(code, value))
                return false;
        }
        return true;
    }
};

/// Reads groups that come in any order, up to the first foreign one; of two with one code the later
/// holds. Its status on success is `eEndOfFile`, not `eOk`.
class CollectingReader : public RecordReader
{
public:
    CollectingReader(KvDbDxfFiler* filer, const wchar_t* name, long newest)
        : RecordReader(filer, name, newest, L"\nError: expected group code %d (version)")
    {}

    /// Reads the rest of the record; true when all groups came.
    template <class... Values>
    bool Read(Group<Values>... groups)
    {
        if (HasEnded())
            return false;
        return Collect(Wanted<Values>{groups}...);
    }

private:
    template <class Value>
    struct Wanted
    {
        Group<Value> group;
        bool found = false;

        bool Take(const KvDbDxfGroup& candidate)
        {
            if (candidate.code != group.code)
                return false;
            Load(candidate, group.value);
            found = true;
            return true;
        }
    };

    template <class... Values>
    bool Collect(Wanted<Values>... wanted)
    {
        KvDbDxfGroup group;
        Kvad::ErrorStatus status = m_filer->readGroup(group);
        while (status == Kvad::eOk && (wanted.Take(group) || ...))
            status = m_filer->readGroup(group);

        if (status == Kvad::eOk) {
            m_filer->pushBackGroup();
        } else if (status != Kvad::eEndOfFile) {
            End(Kvad::eInvalidResBuf);
            return false;
        }

        End(Kvad::eEndOfFile);
        return (Require(wanted) && ...);
    }

    template <class Value>
    bool Require(const Wanted<Value>& wanted)
    {
        if (!wanted.found) {
            m_filer->setError(Kvad::eMissingDxfField, L"\nMissing DXF group code: %d", wanted.group.code);
            End(Kvad::eMissingDxfField);
        }
        return wanted.found;
    }
};

/// Reads a whole record with an `OrderedReader`.
template <class... Values>
Kvad::ErrorStatus ReadOrderedRecord(KvDbDxfFiler* filer, const wchar_t* name, long newest,
                                    Group<Values>... groups)
{
    OrderedReader record(filer, name, newest);
    record.Read(groups...);
    return record.Status();
}

/// Reads a whole record with a `CollectingReader`.
template <class... Values>
Kvad::ErrorStatus ReadCollectedRecord(KvDbDxfFiler* filer, const wchar_t* name, long newest,
                                      Group<Values>... groups)
{
    CollectingReader record(filer, name, newest);
    record.Read(groups...);
    return record.Status();
}

template <class... Values>
Kvad::ErrorStatus WriteRecord(KvDbDxfFiler* filer, const wchar_t* name, long version, Group<Values>... groups)
{
    if (!filer)
        return Kvad::eNoFiler;
    filer->writeString(KvDb::kDxfSubclass, name);
    filer->writeInt32(kInt32, version);
    (Store(*filer, groups.code, groups.value), ...);
    return filer->filerStatus();
}

} // namespace Dxf
