#pragma once

#include <string_view>

class ZELTPDLContext;

/// Reads its own arguments through the context's interpreter, and answers the value of the call.
using ZELTPDLBuiltin = double (*)(ZELTPDLContext& context);

namespace ZELTPDLBuiltinTable {

/// Null when no built-in has this name.
ZELTPDLBuiltin find(std::wstring_view name);

} // namespace ZELTPDLBuiltinTable
