#pragma once

#include "KvDbDxfGroup.h"
#include "KvDbFiler.h"

#include <string>

/// Files values as a list of groups. The writes answer the filer's status, and write nothing after a failure.
class KVDB_EXPORT KvDbDxfFiler : public KvDbFiler
{
public:
    /// The precision that keeps a number exactly. Any other is a count of decimals.
    static constexpr int kDefaultPrecision = -1;

    /// Reads the next group. At the end of the data it empties `group` and answers `eEndOfFile`, which is
    /// no failure of the filer.
    virtual Kvad::ErrorStatus readGroup(KvDbDxfGroup& group) = 0;

    /// Has the group just read come again. Does nothing when the last read gave none.
    virtual void pushBackGroup() = 0;

    /// True when the next group is the subclass marker `name`, which is then consumed.
    bool atSubclassData(const wchar_t* name);

    /// Records a failure, and a message made as by `wprintf`; the first report stays. Answers the filer's
    /// status.
    Kvad::ErrorStatus setError(Kvad::ErrorStatus status, const wchar_t* format, ...);
    const std::wstring& errorMessage() const { return m_errorMessage; }

    /// Null is written as the empty text.
    Kvad::ErrorStatus writeString(short code, const wchar_t* text);
    Kvad::ErrorStatus writeObjectId(short code, KvDbObjectId id);

    /// A value that does not fit 32 bits fails with `eOutOfRange`.
    Kvad::ErrorStatus writeInt32(short code, long long value);
    Kvad::ErrorStatus writeDouble(short code, double value, int precision = kDefaultPrecision);
    Kvad::ErrorStatus writePoint2d(short code, const KvGePoint2d& point, int precision = kDefaultPrecision);
    Kvad::ErrorStatus writePoint3d(short code, const KvGePoint3d& point, int precision = kDefaultPrecision);
    Kvad::ErrorStatus writeVector3d(short code, const KvGeVector3d& vector,
                                    int precision = kDefaultPrecision);

protected:
    virtual Kvad::ErrorStatus appendGroup(KvDbDxfGroup group) = 0;

private:
    Kvad::ErrorStatus write(short code, KvDbDxfGroup::Value value);

    std::wstring m_errorMessage;
};
