// Calls of user functions, and the argument lists of the built-ins.

#include "ZELTPDLInterpreter.h"

using namespace ZeltPdl;

namespace {

constexpr std::size_t kMaxArguments = 31;

} // namespace

void ZELTPDLInterpreter::call(const ZELTPDLFunction& function)
{
    m_variables.enterCall(readCallArguments());
    const auto afterCall = m_reader.position();

    m_reader.moveTo(function.parameters);
    nameParameters();
    executeBody();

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
        if (++count > kMaxArguments)
            RaiseParserError(Error::kParameter, L"Too many arguments");
        m_variables.holdArgument(evaluate());
    } while (m_reader.read().is(L','));
    return count;
}

void ZELTPDLInterpreter::nameParameters()
{
    for (std::size_t index = 0; !m_reader.read().is(L')'); ++index) {
        m_variables.nameArgument(index, token().text, placeOfCurrentName().declaration);
        if (!m_reader.read().is(L','))
            break;
    }
    require(L')', Error::kParenthesesExpected, L"Missed_T(')')");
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
    m_atFirstArgument = false;
}
