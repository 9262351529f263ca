#include "ZELTPDLVariables.h"

#include "pdl/detail/ZELTPDLErrors.h"

using namespace ZeltPdl;
using Error = ZELTPDLParserError;

namespace {

constexpr std::size_t kMaxGlobals = 100;
constexpr std::size_t kMaxLocals = 200;
constexpr std::size_t kMaxCalls = 100;

} // namespace

void ZELTPDLVariables::reset()
{
    m_globalCount = 0;
    m_locals.clear();
    m_locals.reserve(kMaxLocals);
    m_frames.clear();
    m_heldArguments.clear();
    changeLayout();
}

void ZELTPDLVariables::declareGlobal(std::wstring_view name)
{
    if (m_globalCount == kMaxGlobals)
        RaiseParserError(Error::kSyntax, L"Too many global variables");
    if (m_globalCount == m_globals.size())
        m_globals.push_back({Name(), ZELTPDLValue()});
    m_globals[m_globalCount++].name = Name(name);
    changeLayout();
}

void ZELTPDLVariables::declareLocal(std::wstring_view name)
{
    pushLocal(name, ZELTPDLValue());
}

void ZELTPDLVariables::pushLocal(std::wstring_view name, const ZELTPDLValue& value)
{
    if (m_locals.size() == kMaxLocals)
        RaiseParserError(Error::kTooManyLocals);
    m_locals.emplace_back(name, value);
    changeLayout();
}

void ZELTPDLVariables::enterCall(std::size_t argumentCount)
{
    const Frame frame{m_locals.size(), m_layout};
    for (; argumentCount > 0; --argumentCount) {
        pushLocal({}, m_heldArguments.back());
        m_heldArguments.pop_back();
    }
    if (m_frames.size() == kMaxCalls)
        RaiseParserError(Error::kTooManyCalls);
    m_frames.push_back(frame);
    changeLayout();
}

void ZELTPDLVariables::nameArgument(std::size_t index, std::wstring_view name)
{
    if (index >= m_locals.size() - frameBase())
        RaiseParserError(Error::kParameter);
    m_locals[m_locals.size() - 1 - index].name = name;
    changeLayout();
}

void ZELTPDLVariables::leaveCall()
{
    m_locals.erase(m_locals.begin() + static_cast<std::ptrdiff_t>(frameBase()), m_locals.end());
    m_layout = m_frames.back().callerLayout;
    m_frames.pop_back();
}

ZELTPDLValue* ZELTPDLVariables::find(std::wstring_view name)
{
    const auto frameEnd = m_locals.rend() - static_cast<std::ptrdiff_t>(frameBase());
    for (auto local = m_locals.rbegin(); local != frameEnd; ++local) {
        if (IsSameName(local->name, name))
            return &local->value;
    }
    for (auto& global : m_globals) {
        if (IsSameName(global.name.view(), name))
            return &global.value;
    }
    return nullptr;
}
