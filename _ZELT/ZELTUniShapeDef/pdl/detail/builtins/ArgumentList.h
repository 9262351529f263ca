#pragma once

#include "pdl/detail/ZELTPDLContext.h"

namespace ZeltPdl {

/// Reads the arguments of a built-in, in order, into numbers, integers or strings.
/// An argument that is missing or has no value is not taken.
class ArgumentList
{
public:
    /// Reads the "(".
    explicit ArgumentList(ZELTPDLContext& context) : m_interpreter(context.interpreter())
    {
        m_interpreter.beginArguments();
    }

    /// False at the first that is not taken. The built-in then answers 0 and leaves the rest of its
    /// list, ")" included, to the caller.
    template <class... Targets>
    [[nodiscard]] bool readRequired(Targets&... targets)
    {
        return (take(targets) && ...);
    }

    /// A target keeps its default when its argument is not taken.
    template <class... Targets>
    void readOptional(Targets&... targets)
    {
        (take(targets), ...);
    }

    /// Reads the ")".
    void close() { m_interpreter.endArguments(); }

private:
    template <class Target>
    bool take(Target& target)
    {
        ZELTPDLValue argument;
        const bool isMissing = m_interpreter.nextArgument(argument);
        if (isMissing || !argument.hasValue())
            return false;
        convert(argument, target);
        return true;
    }

    static void convert(const ZELTPDLValue& argument, double& number) { number = argument.toNumber(); }
    static void convert(const ZELTPDLValue& argument, int& integer) { integer = argument.toInteger(); }
    static void convert(const ZELTPDLValue& argument, String& text) { text = argument.toText(); }

    ZELTPDLInterpreter& m_interpreter;
};

/// Reads a whole list that has required arguments only.
template <class... Targets>
[[nodiscard]] bool ReadArguments(ZELTPDLContext& context, Targets&... targets)
{
    ArgumentList arguments(context);
    if (!arguments.readRequired(targets...))
        return false;
    arguments.close();
    return true;
}

} // namespace ZeltPdl
