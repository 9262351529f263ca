// Calls of user functions, and the argument lists of the built-ins.

#include "ZELTPDLInterpreter.h"

using namespace ZeltPdl;

namespace {

constexpr std::size_t kMaxArguments = 31;

} // namespace

void ZELTPDLInterpreter::call(ZELTPDLFunction& function)
{
    // The arguments are evaluated before the new frame opens, so their names mean what they mean
    // to the caller. In `f(1, g(2))`, `g` enters with a count of 1 while the 1 for `f` is still
    // held.
    m_variables.enterCall(readCallArguments());
    const auto afterCall = m_reader.position();

    m_reader.moveTo(function.parameters);
    nameParameters(function);
    executeBody();

    // The body moved the reader elsewhere; the caller goes on just after its own argument list.
    m_reader.moveTo(afterCall);
    m_variables.leaveCall();
}

/// An empty list is one argument without a value. Whatever token ends the list is taken for its ")".
std::size_t ZELTPDLInterpreter::readCallArguments()
{
    checkStackDepth();
    m_reader.read();
    require(L'(', Error::kParenthesesExpected, L"Missed _T('(')");

    std::size_t count = 0;
    do {
        // Counted before evaluation, so a 32nd argument raises the error without being evaluated.
        if (++count > kMaxArguments)
            RaiseParserError(Error::kParameter, L"Too many arguments");
        m_variables.holdArgument(evaluate());
    } while (m_reader.read().is(L','));
    return count;
}

/// The list is the same tokens every time, so a naming that succeeded from a layout does the same again.
void ZELTPDLInterpreter::nameParameters(ZELTPDLFunction& function)
{
    if (function.naming.from == m_variables.layout()) {
        const auto first = m_parameterNames.begin() + function.firstName;
        m_variables.nameArguments({first, first + function.nameCount}, function.naming.to);
        m_reader.moveTo(function.afterParameters);
        return;
    }

    // Taken first, because naming can change the layout. An error while reading leaves `naming` as
    // it was.
    const ZELTPDLVariables::Layout entry = m_variables.layout();
    readParameterNames(function);
    function.naming = {entry, m_variables.layout()};
}

void ZELTPDLInterpreter::readParameterNames(ZELTPDLFunction& function)
{
    const bool isFirstNaming = !function.afterParameters;
    const auto firstName = static_cast<std::uint32_t>(m_parameterNames.size());
    for (std::size_t index = 0; !m_reader.read().is(L')'); ++index) {
        m_variables.nameArgument(index, token().text, placeOfCurrentName().declaration);
        if (isFirstNaming)
            m_parameterNames.push_back(token().text);
        if (!m_reader.read().is(L','))
            break;
    }
    require(L')', Error::kParenthesesExpected, L"Missed_T(')')");

    // Recorded only once the list has proved complete. With 3 names already stored, `f(a, b)` gets
    // `firstName` 3 and `nameCount` 5 - 3 = 2.
    if (isFirstNaming) {
        function.afterParameters = m_reader.position();
        function.firstName = firstName;
        function.nameCount = static_cast<std::uint32_t>(m_parameterNames.size()) - firstName;
    }
}

void ZELTPDLInterpreter::beginArguments()
{
    m_atFirstArgument = true;
    m_reader.read();
    require(L'(', Error::kParenthesesExpected, L"Missed '('");
}

bool ZELTPDLInterpreter::nextArgument(ZELTPDLValue& argument)
{
    checkStackDepth();
    // In `f(1)`, asking for a second argument meets the ")" and puts it back, so the evaluation
    // yields an empty value and `endArguments` still finds the ")".
    const bool isMissing = !m_atFirstArgument && !m_reader.read().is(L',');
    m_atFirstArgument = false;
    if (isMissing)
        m_reader.putBack();
    evaluate(argument);
    return isMissing;
}

void ZELTPDLInterpreter::endArguments()
{
    m_reader.read();
    require(L')', Error::kParenthesesExpected, L"Missed ')'");
    // A nested built-in that read no arguments would otherwise leave the flag set, and the outer
    // one would not read its next comma.
    m_atFirstArgument = false;
}
