#include "detail/ParamTable.h"
#include "ZELTString.h"

#include <string>

namespace {

/// Whether a table can be made with a member of this type.
template <class Member>
concept TableTakes = requires(Member& member)
{
    ParamTable(Param{1, member});
};

// No getter or setter reaches these: a lookup for a `long` or a `double` would pass them over.
static_assert(!TableTakes<int>);
static_assert(!TableTakes<unsigned long>);
static_assert(!TableTakes<float>);
static_assert(!TableTakes<const short>);
static_assert(!TableTakes<std::wstring>);

static_assert(TableTakes<long>);
static_assert(TableTakes<const double>);
static_assert(TableTakes<ZELTString>);
static_assert(TableTakes<bool>);

} // namespace
