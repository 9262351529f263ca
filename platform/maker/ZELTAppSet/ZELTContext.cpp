#include "ZELTContext.h"

namespace {

ZELTCONTEXT_TYPE currentContext = ZELTCONTEXT_COMMON;

} // namespace

ZELTCONTEXT_TYPE ZELTContext::GetContext() const
{
    return currentContext;
}

void ZELTContext::SetContext(long context)
{
    currentContext = static_cast<ZELTCONTEXT_TYPE>(context);
}
