#pragma once

#include "pdl/detail/values/ZELTPDLValue.h"

#include <cstdint>
#include <vector>

template <class Name>
struct ZELTPDLVariable
{
    ZELTPDLVariable(const Name& name, const ZELTPDLValue& value) : name(name), value(value) {}

    Name name;
    ZELTPDLValue value;
};

/// The global slots, and the stack of local slots with a frame for each active call.
/// What would exceed a limit raises a parser error.
class ZELTPDLVariables
{
public:
    /// Declarations start again at the first slot. Every global slot keeps its name and its value.
    void reset();

    /// Names the next global slot, and leaves its value as it is.
    void declareGlobal(std::wstring_view name);
    /// Takes the next local slot, which has no value yet.
    void declareLocal(std::wstring_view name);

    /// Holds an argument until its call is entered. The calls within an argument list hold theirs on top.
    void holdArgument(const ZELTPDLValue& argument) { m_heldArguments.push_back(argument); }
    /// Opens a frame of the last `argumentCount` arguments held, as unnamed slots with the first on top.
    void enterCall(std::size_t argumentCount);
    /// Names an argument of the call just entered.
    void nameArgument(std::size_t index, std::wstring_view name);
    void leaveCall();

    /// The latest local of the current call with this name, or else the first global, or else null.
    /// Valid until the next declaration, and across calls: the locals never move.
    ZELTPDLValue* find(std::wstring_view name);

    /// Stands for the names that `find` sees now. Whenever they may have changed it is another, except
    /// that the end of a call brings back the one from before the call.
    using Layout = std::uint64_t;
    static constexpr Layout kNoLayout = 0;
    Layout layout() const { return m_layout; }

private:
    void pushLocal(std::wstring_view name, const ZELTPDLValue& value);
    struct Frame
    {
        std::size_t base;
        Layout callerLayout;
    };

    std::size_t frameBase() const { return m_frames.empty() ? 0 : m_frames.back().base; }
    void changeLayout() { m_layout = ++m_lastLayout; }

    /// Every slot that any run has named.
    std::vector<ZELTPDLVariable<ZeltPdl::Name>> m_globals;
    std::size_t m_globalCount = 0;
    /// A local ends with the run, so its name can stay in the program text.
    std::vector<ZELTPDLVariable<std::wstring_view>> m_locals;
    std::vector<Frame> m_frames;
    std::vector<ZELTPDLValue> m_heldArguments;
    Layout m_layout = kNoLayout;
    Layout m_lastLayout = kNoLayout;
};
