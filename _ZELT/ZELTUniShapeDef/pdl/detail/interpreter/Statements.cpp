// The statements. Loops run by moving the reading position back.

#include "ZELTPDLInterpreter.h"

using namespace ZeltPdl;

/// Executes a block in braces, or else a single statement. `return` and `end` stop this loop alone and
/// leave the position where it is, so an enclosing loop takes the rest of the body for its own.
void ZELTPDLInterpreter::executeBody()
{
    checkStackDepth();
    bool inBlock = false;
    do {
        const Token& first = m_reader.read();
        switch (first.kind) {
        case Token::kIdentifier:
            executeExpression();
            break;
        case Token::kBlock:
            if (first.is(L'}'))
                return;
            inBlock = true;
            break;
        case Token::kKeyword:
            if (first.keyword == Token::kEnd)
                return;
            if (first.keyword == Token::kReturn) {
                executeReturn();
                return;
            }
            executeKeyword(first.keyword);
            break;
        default:
            break;
        }
    } while (inBlock && !token().isEndOfText());
}

/// The value is kept apart until the expression is done: a call inside it sets the result too.
void ZELTPDLInterpreter::executeReturn()
{
    m_result = evaluate();
}

/// The ";" is left to be read as a statement of its own.
void ZELTPDLInterpreter::executeExpression()
{
    Value unused;
    evaluateAssignment(unused);
    m_reader.putBack();
    require(L';', Error::kSemicolonExpected);
}

void ZELTPDLInterpreter::executeKeyword(Token::Keyword keyword)
{
    switch (keyword) {
    case Token::kVar:
        return readLocalDeclaration();
    case Token::kIf:
        return executeIf();
    case Token::kElse:
        return skipBody();
    case Token::kWhile:
        return executeWhile();
    case Token::kDo:
        return executeDo();
    case Token::kFor:
        return executeFor();
    default:
        return;
    }
}

/// After a body that ran, the enclosing loop meets the `else` and skips it.
void ZELTPDLInterpreter::executeIf()
{
    if (evaluateCondition()) {
        executeBody();
        return;
    }

    skipBody();
    if (m_reader.read().keyword == Token::kElse)
        executeBody();
    else
        m_reader.putBack();
}

/// Makes one pass, after which the enclosing loop meets the keyword again.
void ZELTPDLInterpreter::executeWhile()
{
    const auto keyword = token().text.data();
    if (evaluateCondition()) {
        executeBody();
        m_reader.moveTo(keyword);
    } else {
        skipBody();
    }
}

/// Makes one pass, as `executeWhile` does.
void ZELTPDLInterpreter::executeDo()
{
    const auto keyword = token().text.data();
    executeBody();
    if (m_reader.read().keyword != Token::kWhile)
        RaiseParserError(Error::kWhileExpected, L"_T('do') without while");
    if (evaluateCondition())
        m_reader.moveTo(keyword);
}

void ZELTPDLInterpreter::executeFor()
{
    m_reader.read(); // Taken for the "(", whatever it is.
    evaluateForClause();
    const auto condition = m_reader.position();

    for (;;) {
        const bool goesOn = evaluateForClause();
        const auto increment = m_reader.position();
        m_reader.skipToClosingParenthesis();
        if (!goesOn)
            break;

        executeBody();
        m_reader.moveTo(increment);
        evaluateForEffect();
        m_reader.moveTo(condition);
    }
    skipBody();
}

bool ZELTPDLInterpreter::evaluateForClause()
{
    Value value;
    if (!m_reader.read().is(L';') && !token().isEmpty())
        evaluateAssignment(value);
    if (!token().is(L';')) {
        m_reader.putBack();
        RaiseParserError(Error::kSemicolonExpected);
    }
    return value.isTrue();
}

template <class Declare>
void ZELTPDLInterpreter::readDeclaration(Declare declare)
{
    do {
        if (!m_reader.read().isName())
            RaiseParserError(Error::kSemicolonExpected);
        declare();
    } while (m_reader.read().is(L','));
    require(L';', Error::kSemicolonExpected);
}

void ZELTPDLInterpreter::readGlobalDeclaration()
{
    readDeclaration([this] { m_variables.declareGlobal(token().text); });
}

/// A place that declares a local remembers the layout it led to.
void ZELTPDLInterpreter::readLocalDeclaration()
{
    readDeclaration([this] { m_variables.declareLocal(token().text, placeOfCurrentName().declaration); });
}

/// The first token is taken for a "{", so a body without braces is skipped with the rest of its block.
void ZELTPDLInterpreter::skipBody()
{
    m_reader.read();
    m_reader.skipToClosingBrace();
}
