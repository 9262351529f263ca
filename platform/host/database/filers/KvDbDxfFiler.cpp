#include "KvDbDxfFiler.h"

#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <utility>

namespace {

constexpr std::size_t kMaxMessageSize = 512;

double rounded(double value, int precision)
{
    if (precision == KvDbDxfFiler::kDefaultPrecision)
        return value;

    const double scale = std::pow(10.0, precision);
    return std::round(value * scale) / scale;
}

KvDbDxfGroup::Coordinates rounded(KvDbDxfGroup::Coordinates coordinates, int precision)
{
    for (double& coordinate : coordinates)
        coordinate = rounded(coordinate, precision);
    return coordinates;
}

} // namespace

bool KvDbDxfFiler::atSubclassData(const wchar_t* name)
{
    KvDbDxfGroup group;
    if (!name || readGroup(group) != Kvad::eOk)
        return false;
    if (group == KvDbDxfGroup{KvDb::kDxfSubclass, name})
        return true;

    pushBackGroup();
    return false;
}

Kvad::ErrorStatus KvDbDxfFiler::setError(Kvad::ErrorStatus status, const wchar_t* format, ...)
{
    if (filerStatus() != Kvad::eOk)
        return filerStatus();

    wchar_t message[kMaxMessageSize] = {};
    std::va_list values;
    va_start(values, format);
    std::vswprintf(message, kMaxMessageSize - 1, format, values);
    va_end(values);

    m_errorMessage = message;
    return setFilerStatus(status);
}

Kvad::ErrorStatus KvDbDxfFiler::writeString(short code, const wchar_t* text)
{
    return write(code, text ? text : L"");
}

Kvad::ErrorStatus KvDbDxfFiler::writeObjectId(short code, KvDbObjectId id)
{
    return write(code, id.handle());
}

Kvad::ErrorStatus KvDbDxfFiler::writeInt32(short code, long long value)
{
    if (!std::in_range<std::int32_t>(value))
        return setFilerStatus(Kvad::eOutOfRange);
    return write(code, static_cast<std::int32_t>(value));
}

Kvad::ErrorStatus KvDbDxfFiler::writeDouble(short code, double value, int precision)
{
    return write(code, rounded(value, precision));
}

Kvad::ErrorStatus KvDbDxfFiler::writePoint2d(short code, const KvGePoint2d& point, int precision)
{
    return write(code, rounded({point.x, point.y, 0.0}, precision));
}

Kvad::ErrorStatus KvDbDxfFiler::writePoint3d(short code, const KvGePoint3d& point, int precision)
{
    return write(code, rounded({point.x, point.y, point.z}, precision));
}

Kvad::ErrorStatus KvDbDxfFiler::writeVector3d(short code, const KvGeVector3d& vector, int precision)
{
    return write(code, rounded({vector.x, vector.y, vector.z}, precision));
}

Kvad::ErrorStatus KvDbDxfFiler::write(short code, KvDbDxfGroup::Value value)
{
    if (filerStatus() != Kvad::eOk)
        return filerStatus();
    return setFilerStatus(appendGroup({code, std::move(value)}));
}
