#pragma once

// Versioned DWG records and counted lists. A class states only its own fields (see DwgFields.h):
//
//     return Dwg::ReadRecord(filer, m_version, m_point, Dwg::List<std::int16_t>(m_segments));
//
// Every operation answers `eNoFiler` for a null filer, `eNewerVersion` for a record that is newer than
// its class, the status of the first nested record that fails, and otherwise the filer's status.
// In the first three cases no further field is touched. A stored version of 0 or below is an old one.
//
// A derived class files its base class's part first, and its own only when that part succeeded:
//
//     return Dwg::ReadRecord(filer, Dwg::BasePart{ZelxFeature::dwgInFields(filer)}, m_version, m_shape);

#include "DwgFields.h"

#include <utility>

namespace Dwg {

/// How the base class's part of a record was filed. A part that failed ends the record with its status,
/// even where the filer is null.
struct BasePart
{
    Kvad::ErrorStatus status;
};

/// Reads a record step by step, for a class whose fields depend on the stored version or on each other.
class RecordReader
{
public:
    /// For a record without a version.
    explicit RecordReader(KvDbDwgFiler* filer) : m_filer(filer), m_failure(filer ? Kvad::eOk : Kvad::eNoFiler)
    {}

    /// Reads the stored version, in the width of `newest`, the version of the class.
    template <class VersionNumber>
    RecordReader(KvDbDwgFiler* filer, VersionNumber newest) : RecordReader(filer)
    {
        ReadVersion(newest);
    }

    /// As above, after the part of the record that the base class has read.
    template <class VersionNumber>
    RecordReader(KvDbDwgFiler* filer, BasePart base, VersionNumber newest) : RecordReader(filer)
    {
        if (base.status != Kvad::eOk)
            m_failure = base.status;
        ReadVersion(newest);
    }

    long Version() const { return m_version; }
    Kvad::ErrorStatus Status() const { return m_failure != Kvad::eOk ? m_failure : m_filer->filerStatus(); }

    /// Reads the next fields, and answers the status so far.
    template <class... Fields>
    Kvad::ErrorStatus Read(Fields&&... fields)
    {
        (ReadOne(fields), ...);
        return Status();
    }

    /// As `Read`, for fields that came with `version`: in an older record they keep their values.
    template <class... Fields>
    Kvad::ErrorStatus ReadSince(long version, Fields&&... fields)
    {
        return m_version >= version ? Read(fields...) : Status();
    }

private:
    template <class VersionNumber>
    void ReadVersion(VersionNumber newest)
    {
        VersionNumber stored = 0;
        Read(stored);
        m_version = stored;
        if (stored > newest)
            m_failure = Kvad::eNewerVersion;
    }

    template <class Field>
    void ReadOne(Field& field)
    {
        if (m_failure != Kvad::eOk)
            return;
        if constexpr (requires { field.dwgInFields(m_filer); })
            m_failure = field.dwgInFields(m_filer);
        else
            ReadField(*m_filer, field);
    }

    KvDbDwgFiler* m_filer;
    Kvad::ErrorStatus m_failure;
    long m_version = 0;
};

/// Writes a record step by step, for a class whose fields depend on each other.
class RecordWriter
{
public:
    explicit RecordWriter(KvDbDwgFiler* filer) : m_filer(filer), m_failure(filer ? Kvad::eOk : Kvad::eNoFiler)
    {}

    /// For the part of a record that follows the base class's part.
    RecordWriter(KvDbDwgFiler* filer, BasePart base) : RecordWriter(filer)
    {
        if (base.status != Kvad::eOk)
            m_failure = base.status;
    }

    Kvad::ErrorStatus Status() const { return m_failure != Kvad::eOk ? m_failure : m_filer->filerStatus(); }

    /// Writes the next fields, of which a version is one, and answers the status so far.
    template <class... Fields>
    Kvad::ErrorStatus Write(const Fields&... fields)
    {
        (WriteOne(fields), ...);
        return Status();
    }

private:
    template <class Field>
    void WriteOne(const Field& field)
    {
        if (m_failure != Kvad::eOk)
            return;
        if constexpr (requires { field.dwgOutFields(m_filer); })
            m_failure = field.dwgOutFields(m_filer);
        else
            WriteField(*m_filer, field);
    }

    KvDbDwgFiler* m_filer;
    Kvad::ErrorStatus m_failure;
};

/// Reads a record without a version.
template <class... Fields>
Kvad::ErrorStatus ReadFields(KvDbDwgFiler* filer, Fields&&... fields)
{
    return RecordReader(filer).Read(fields...);
}

template <class... Fields>
Kvad::ErrorStatus WriteFields(KvDbDwgFiler* filer, const Fields&... fields)
{
    return RecordWriter(filer).Write(fields...);
}

/// Reads a version, in the width of `newest`, and then fields that every version has.
template <class VersionNumber, class... Fields>
Kvad::ErrorStatus ReadRecord(KvDbDwgFiler* filer, VersionNumber newest, Fields&&... fields)
{
    return RecordReader(filer, newest).Read(fields...);
}

template <class VersionNumber, class... Fields>
Kvad::ErrorStatus WriteRecord(KvDbDwgFiler* filer, VersionNumber version, const Fields&... fields)
{
    return WriteFields(filer, version, fields...);
}

/// As `ReadRecord`, after the part of the record that the base class has read.
template <class VersionNumber, class... Fields>
Kvad::ErrorStatus ReadRecord(KvDbDwgFiler* filer, BasePart base, VersionNumber newest, Fields&&... fields)
{
    return RecordReader(filer, base, newest).Read(fields...);
}

template <class VersionNumber, class... Fields>
Kvad::ErrorStatus WriteRecord(KvDbDwgFiler* filer, BasePart base, VersionNumber version,
                              const Fields&... fields)
{
    return RecordWriter(filer, base).Write(version, fields...);
}

/// A vector filed as a `Count` followed by each element's record. Made by `List` and `ReusedList`.
template <class Count, class Vector>
class CountedList
{
public:
    CountedList(Vector& elements, bool reuseElements) : m_elements(elements), m_reuseElements(reuseElements)
    {}

    /// A negative count gives an empty list. The list grows only as its elements are read, so that a
    /// damaged count allocates nothing; after a failure it holds those that were read whole.
    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) const
    {
        if (!m_reuseElements)
            m_elements.clear();

        RecordReader record(filer);
        Count count = 0;
        record.Read(count);

        std::size_t numRead = 0;
        while (std::cmp_less(numRead, count) && record.Read(ElementAt(numRead)) == Kvad::eOk)
            ++numRead;
        m_elements.resize(numRead);
        return record.Status();
    }

    /// A list that is too long for its count is not written, and fails the filer with `eOutOfRange`.
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const
    {
        if (filer && !std::in_range<Count>(m_elements.size()))
            return filer->setFilerStatus(Kvad::eOutOfRange);

        RecordWriter record(filer);
        record.Write(static_cast<Count>(m_elements.size()));
        for (const auto& element : m_elements)
            record.Write(element);
        return record.Status();
    }

private:
    auto& ElementAt(std::size_t index) const
    {
        return index < m_elements.size() ? m_elements[index] : m_elements.emplace_back();
    }

    Vector& m_elements;
    bool m_reuseElements;
};

/// A counted list that is read into new elements.
template <class Count, class Vector>
CountedList<Count, Vector> List(Vector& elements)
{
    return {elements, false};
}

/// A counted list whose present elements read their records in place, and keep what those lack.
template <class Count, class Vector>
CountedList<Count, Vector> ReusedList(Vector& elements)
{
    return {elements, true};
}

} // namespace Dwg
