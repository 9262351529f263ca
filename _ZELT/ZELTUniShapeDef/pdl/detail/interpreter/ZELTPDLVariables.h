#pragma once

#include "pdl/detail/values/ZELTPDLValue.h"

#include <cstdint>
#include <span>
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
    /// Stands for the names that `locate` sees now. Two frames of one layout see the same names in the same
    /// slots of their own. The end of a call brings back the layout from before the call.
    using Layout = std::uint64_t;
    static constexpr Layout kNoLayout = 0;
    Layout layout() const { return m_layout; }

    /// What a place in the text that declares or names a local keeps for the next time it is met: the
    /// layout it last led from and the one it led to. The same step from the same layout leads to the
    /// same layout again.
    struct LayoutStep
    {
        Layout from = kNoLayout;
        Layout to = kNoLayout;
    };

    /// Where `locate` finds a name: a local by its place in the current frame, which holds in every frame
    /// of the same layout, or a global.
    struct Slot
    {
        enum Area : std::uint8_t
        {
            kNowhere,
            kLocal,
            kGlobal
        };
        Area area = kNowhere;
        std::uint32_t index = 0;
    };

    /// Declarations start again at the first slot. Every global slot keeps its name and its value.
    void reset();

    /// Names the next global slot, and leaves its value as it is.
    void declareGlobal(std::wstring_view name);
    /// Takes the next local slot, which has no value yet.
    void declareLocal(std::wstring_view name, LayoutStep& step);

    /// Holds an argument until its call is entered. The calls within an argument list hold theirs on top.
    void holdArgument(const ZELTPDLValue& argument) { m_heldArguments.push_back(argument); }
    /// Opens a frame of the last `argumentCount` arguments held, as unnamed slots with the first on top.
    void enterCall(std::size_t argumentCount);
    /// Names an argument of the call just entered.
    void nameArgument(std::size_t index, std::wstring_view name, LayoutStep& step);
    /// Names the arguments of the call just entered from the top, as a naming that led to `layout` did
    /// before. There must be no more names than arguments.
    void nameArguments(std::span<const std::wstring_view> names, Layout layout);
    void leaveCall();

    /// The latest local of the current call with this name, or else the first global, or else nowhere.
    Slot locate(std::wstring_view name) const;
    /// Null for nowhere. Valid until the next declaration, and across calls: the locals never move.
    ZELTPDLValue* at(Slot slot)
    {
        switch (slot.area) {
        case Slot::kLocal:
            return &m_locals[m_frameBase + slot.index].value;
        case Slot::kGlobal:
            return &m_globals[slot.index].value;
        default:
            return nullptr;
        }
    }

private:
    void pushLocal(std::wstring_view name, const ZELTPDLValue& value);
    void makeLayout() { m_layout = ++m_lastLayout; }
    void take(LayoutStep& step);
    /// One past the layouts of a frame just entered, which have the number of its arguments alone.
    static constexpr Layout kFirstMadeLayout = Layout{1} << 32;
    static Layout layoutOfEntry(std::size_t argumentCount) { return argumentCount + 1; }

    struct Frame
    {
        std::size_t base;
        Layout callerLayout;
    };

    /// Every slot that any run has named.
    std::vector<ZELTPDLVariable<ZeltPdl::Name>> m_globals;
    std::size_t m_globalCount = 0;
    /// A local ends with the run, so its name can stay in the program text.
    std::vector<ZELTPDLVariable<std::wstring_view>> m_locals;
    std::vector<Frame> m_frames;
    /// Where the current call's frame begins.
    std::size_t m_frameBase = 0;
    std::vector<ZELTPDLValue> m_heldArguments;
    Layout m_layout = kNoLayout;
    Layout m_lastLayout = kFirstMadeLayout;
};
