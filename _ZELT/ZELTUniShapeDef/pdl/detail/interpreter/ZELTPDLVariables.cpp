#include "ZELTPDLVariables.h"

#include "pdl/detail/ZELTPDLErrors.h"

using namespace ZeltPdl;
using Error = ZELTPDLParserError;

namespace {

constexpr std::size_t kMaxGlobals = 100;
constexpr std::size_t kMaxLocals = 200;
constexpr std::size_t kMaxCalls = 100;
/// Room for the globals of most texts, taken at once and kept for the next run.
constexpr std::size_t kUsualGlobals = 16;

} // namespace

void ZELTPDLVariables::reset()
{
    m_globalCount = 0;
    m_globals.reserve(kUsualGlobals);
    m_locals.clear();
    m_locals.reserve(kMaxLocals);
    m_frames.clear();
    m_frameBase = 0;
    m_heldArguments.clear();
    makeLayout();
}

void ZELTPDLVariables::declareGlobal(std::wstring_view name)
{
    if (m_globalCount == kMaxGlobals)
        RaiseParserError(Error::kSyntax, L"Too many global variables");
    if (m_globalCount == m_globals.size())
        m_globals.push_back({Name(), ZELTPDLValue()});
    m_globals[m_globalCount++].name = Name(name);
    makeLayout();
}

void ZELTPDLVariables::declareLocal(std::wstring_view name, LayoutStep& step)
{
    pushLocal(name, ZELTPDLValue());
    take(step);
}

void ZELTPDLVariables::pushLocal(std::wstring_view name, const ZELTPDLValue& value)
{
    if (m_locals.size() == kMaxLocals)
        RaiseParserError(Error::kTooManyLocals);
    m_locals.emplace_back(name, value);
}

/// A layout made here is new, so it stands for nothing but the steps that led to it.
void ZELTPDLVariables::take(LayoutStep& step)
{
    if (step.from != m_layout)
        step = {m_layout, ++m_lastLayout};
    m_layout = step.to;
}

void ZELTPDLVariables::enterCall(std::size_t argumentCount)
{
    const Frame frame{m_locals.size(), m_layout};
    if (m_locals.size() + argumentCount > kMaxLocals)
        RaiseParserError(Error::kTooManyLocals);
    const auto firstHeld = m_heldArguments.end() - static_cast<std::ptrdiff_t>(argumentCount);
    for (auto held = m_heldArguments.end(); held != firstHeld;)
        m_locals.emplace_back(std::wstring_view(), *--held);
    m_heldArguments.erase(firstHeld, m_heldArguments.end());
    if (m_frames.size() == kMaxCalls)
        RaiseParserError(Error::kTooManyCalls);
    m_frames.push_back(frame);
    m_frameBase = frame.base;
    m_layout = layoutOfEntry(m_locals.size() - frame.base);
}

void ZELTPDLVariables::nameArgument(std::size_t index, std::wstring_view name, LayoutStep& step)
{
    if (index >= m_locals.size() - m_frameBase)
        RaiseParserError(Error::kParameter);
    m_locals[m_locals.size() - 1 - index].name = name;
    take(step);
}

void ZELTPDLVariables::nameArguments(std::span<const std::wstring_view> names, Layout layout)
{
    auto slot = m_locals.end();
    for (const std::wstring_view name : names)
        (--slot)->name = name;
    m_layout = layout;
}

void ZELTPDLVariables::leaveCall()
{
    m_locals.erase(m_locals.begin() + static_cast<std::ptrdiff_t>(m_frameBase), m_locals.end());
    m_layout = m_frames.back().callerLayout;
    m_frames.pop_back();
    m_frameBase = m_frames.empty() ? 0 : m_frames.back().base;
}

ZELTPDLVariables::Slot ZELTPDLVariables::locate(std::wstring_view name) const
{
    for (std::size_t index = m_locals.size(); index > m_frameBase; --index) {
        if (IsSameName(m_locals[index - 1].name, name))
            return {Slot::kLocal, static_cast<std::uint32_t>(index - 1 - m_frameBase)};
    }
    for (std::size_t index = 0; index < m_globals.size(); ++index) {
        if (IsSameName(m_globals[index].name.view(), name))
            return {Slot::kGlobal, static_cast<std::uint32_t>(index)};
    }
    return {};
}
