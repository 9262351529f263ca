#pragma once

// The constant tables in which the object templates are written down.

#include "DB_datatypes.h"

#include <initializer_list>
#include <span>

namespace ZeltTempl {
class Mngr;
}

namespace TemplateTable {

/// The data type of a parameter that has no default and whose values are never copied.
inline constexpr DATA_TYPE kUntyped{0};

struct ParamRow
{
    long number;
    DATA_TYPE type;
    long unitKind = 0;
    const wchar_t* defaultText = L"";
};

using Params = std::initializer_list<ParamRow>;

enum Multiplicity
{
    kSingle,
    kList,
};

struct AttributeRow
{
    long number;
    Multiplicity multiplicity;
    Params params;
};

struct ObjectRow
{
    long number;
    std::initializer_list<AttributeRow> attributes;
};

/// Builds the objects into `templates`, row by row in the order written, repeated numbers included.
void AddObjects(ZeltTempl::Mngr& templates, std::span<const ObjectRow> objects);

} // namespace TemplateTable
