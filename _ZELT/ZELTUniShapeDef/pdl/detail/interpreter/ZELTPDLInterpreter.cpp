// The run of a text: the prescan, the call of `main`, and the report of what ended it.

#include "ZELTPDLInterpreter.h"

#include "WinMessageBox.h"

using namespace ZeltPdl;

namespace {

/// Room for the places of names in most texts, taken at once and kept for the next run.
constexpr std::size_t kUsualNamePlaces = 128;

} // namespace

void ZELTPDLInterpreter::attachErrorList(KvArray<ZELTString>* errors)
{
    m_errors = errors;
    if (m_errors)
        m_errors->removeAll();
}

void ZELTPDLInterpreter::report(const ZELTString& message)
{
    if (m_errors)
        m_errors->append(message);
    else
        MessageBox(message.GetString(), L"ERROR!");
}

bool ZELTPDLInterpreter::run(const wchar_t* text)
{
    std::wstring wrapped; // The handlers below count lines in it.
    m_lowestStack.store(LowestWithinBudget(StackPosition()), std::memory_order_relaxed);
    try {
        if (runMain(text))
            return true;
        wrapped.append(L"main(){").append(text).append(L"}");
        return runMain(wrapped.c_str());
    } catch (const ZELTPDLParserError& error) {
        report(error.message(m_reader.line()));
        report(InternalErrorMessage(m_reader.line()));
    } catch (const ZELTPDLEvalError& error) {
        report(error.message(m_reader.line()));
    } catch (...) {
        report(InternalErrorMessage(m_reader.line()));
    }
    return false;
}

bool ZELTPDLInterpreter::runMain(const wchar_t* program)
{
    m_reader.start(program);
    m_namePlaces.clear();
    m_namePlaces.reserve(kUsualNamePlaces);
    m_variables.reset();
    prescan();

    ZELTPDLFunction* main = m_functions.find(L"main");
    if (!main)
        return false;

    // The definition's own parameter list serves as the argument list of this call.
    m_reader.moveTo(main->parameters - 1);
    call(*main);
    return true;
}

void ZELTPDLInterpreter::prescan()
{
    m_functions.clear();
    m_parameterNames.clear();
    while (!m_reader.read().isEndOfText()) {
        if (token().keyword == Token::kVar)
            readGlobalDeclaration();
        else if (token().kind == Token::kIdentifier)
            recordIfFunction();
        else if (token().is(L'{'))
            m_reader.skipToClosingBrace();
    }
}

void ZELTPDLInterpreter::recordIfFunction()
{
    const std::wstring_view name = token().text;
    if (m_reader.read().is(L'(')) {
        ZELTPDLFunction function;
        function.parameters = m_reader.position();
        m_functions.add(name, function);
        m_reader.jumpPastParenthesis();
    } else {
        m_reader.putBack();
    }
}
