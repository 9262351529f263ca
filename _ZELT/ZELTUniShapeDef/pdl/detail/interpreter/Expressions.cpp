// The evaluation of expressions, by recursive descent.

#include "ZELTPDLInterpreter.h"

#include "pdl/detail/ZELTPDLContext.h"
#include "pdl/detail/builtins/ZELTPDLBuiltinTable.h"
#include "pdl/detail/values/Numbers.h"
#include "pdl/detail/values/Operators.h"

#include <exception>

using namespace ZeltPdl;

ZELTPDLValue ZELTPDLInterpreter::evaluate()
{
    if (m_reader.read().isEmpty())
        return Value(L"");
    if (token().is(L';'))
        return {};

    const Value value = evaluateAssignment();
    m_reader.putBack();
    return value;
}

ZELTPDLValue ZELTPDLInterpreter::evaluateAssignment()
{
    const NestingLevel level(m_nestingDepth);
    const std::wstring_view name = token().text;
    if (!skipToAssignedValue())
        return evaluateRelation();

    const Value value = evaluateAssignment();
    assign(name, value);
    return value;
}

/// Reads past a known name and the "=" after it. Where there are none, the current token stays.
bool ZELTPDLInterpreter::skipToAssignedValue()
{
    const Token target = token();
    if (target.kind != Token::kIdentifier || m_reader.isBeforePunctuation())
        return false;
    if (!m_variables.find(target.text) && !m_owner.constants().find(target.text))
        return false;

    if (m_reader.read().is(L'=')) {
        m_reader.read();
        return true;
    }
    m_reader.putBack();
    m_reader.restore(target);
    return false;
}

void ZELTPDLInterpreter::assign(std::wstring_view name, const Value& value)
{
    if (Value* variable = m_variables.find(name))
        *variable = value;
    else
        report(L"Can't assign to constant!");
}

/// Takes one operator at most. The empty token counts as one that drops its right operand.
ZELTPDLValue ZELTPDLInterpreter::evaluateRelation()
{
    Value value = evaluateSum();
    if (token().isRelation()) {
        const auto relation = static_cast<Token::Relation>(token().symbol);
        m_reader.read();
        value = Relate(value, relation, evaluateSum());
    } else if (token().isEmpty()) {
        m_reader.read();
        evaluateSum();
    }
    return value;
}

ZELTPDLValue ZELTPDLInterpreter::evaluateSum()
{
    Value sum = evaluateProduct();
    while (token().is(L'+') || token().is(L'-')) {
        const wchar_t symbol = token().symbol;
        m_reader.read();
        sum = Calculate(sum, symbol, evaluateProduct());
    }
    return sum;
}

ZELTPDLValue ZELTPDLInterpreter::evaluateProduct()
{
    Value product = evaluateSigned();
    while (token().is(L'*') || token().is(L'/') || token().is(L'%')) {
        const wchar_t symbol = token().symbol;
        m_reader.read();
        product = Calculate(product, symbol, evaluateSigned());
    }
    return product;
}

ZELTPDLValue ZELTPDLInterpreter::evaluateSigned()
{
    const bool isNegated = token().is(L'-');
    if (isNegated || token().is(L'+'))
        m_reader.read();
    return isNegated ? Negate(evaluateOperand()) : evaluateOperand();
}

/// Before a ")" the operand is empty, which is what makes "f()" work.
ZELTPDLValue ZELTPDLInterpreter::evaluateOperand()
{
    if (token().is(L')'))
        return {};

    const Value value = token().is(L'(') ? evaluateParenthesised() : evaluateAtom();
    m_reader.read();
    return value;
}

ZELTPDLValue ZELTPDLInterpreter::evaluateParenthesised()
{
    m_reader.read();
    const Value value = evaluateAssignment();
    require(L')', Error::kParenthesesExpected);
    return value;
}

ZELTPDLValue ZELTPDLInterpreter::evaluateAtom()
{
    switch (token().kind) {
    case Token::kIdentifier:
        return evaluateName(token().text);
    case Token::kNumber:
        return Value(ValueOfLiteral(token().text));
    case Token::kString:
        return Value(token().text);
    default:
        require(L'\'', Error::kSyntax);
        return Value(static_cast<double>(m_reader.readCharacterLiteral()));
    }
}

/// A variable is read as a number, whatever it holds. Only a user function can yield a string.
ZELTPDLValue ZELTPDLInterpreter::evaluateName(std::wstring_view name)
{
    try {
        if (const ZELTPDLBuiltin builtin = ZELTPDLBuiltinTable::find(name))
            return Value(builtin(m_owner));
        if (const ZELTPDLFunction* function = m_functions.find(name)) {
            call(*function);
            return m_result;
        }
    } catch (const std::exception&) {
        RaiseParserError(Error::kSyntax);
    }

    if (const Value* variable = m_variables.find(name))
        return Value(variable->toNumber());
    if (const double* constant = m_owner.constants().find(name))
        return Value(*constant);
    RaiseParserError(Error::kNotAVariable, name);
}
