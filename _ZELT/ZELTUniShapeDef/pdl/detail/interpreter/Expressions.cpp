// The evaluation of expressions: assignments by recursion, and the operators by how tightly they bind.

#include "ZELTPDLInterpreter.h"

#include "pdl/detail/ZELTPDLContext.h"
#include "pdl/detail/builtins/ZELTPDLBuiltinTable.h"
#include "pdl/detail/values/Numbers.h"
#include "pdl/detail/values/Operators.h"

#include <exception>

using namespace ZeltPdl;

/// A parameter list may hold any token, even the empty one, which calls nothing.
void ZELTPDLInterpreter::lookUpCallee(std::uint32_t& note)
{
    const std::wstring_view name = token().text;
    NamePlace& place = m_namePlaces.emplace_back();
    if (!name.empty()) {
        place.builtin = ZELTPDLBuiltinTable::find(name);
        place.function = m_functions.find(name);
    }
    note = static_cast<std::uint32_t>(m_namePlaces.size());
}

/// A place remembers what it found until the layout of the variables changes: a loop finds each of its
/// variables once, and so does a function called again and again.
inline ZELTPDLInterpreter::NamePlace& ZELTPDLInterpreter::resolveCurrentName()
{
    NamePlace& place = placeOfCurrentName();
    if (place.layout != m_variables.layout())
        resolve(place);
    return place;
}

void ZELTPDLInterpreter::resolve(NamePlace& place)
{
    const std::wstring_view name = token().text;
    place.variable = m_variables.locate(name);
    place.constant =
        place.variable.area == ZELTPDLVariables::Slot::kNowhere ? m_owner.constants().find(name) : nullptr;
    place.layout = m_variables.layout();
}

ZELTPDLValue ZELTPDLInterpreter::evaluate()
{
    Value value;
    evaluate(value);
    return value;
}

bool ZELTPDLInterpreter::evaluateCondition()
{
    return evaluate().isTrue();
}

void ZELTPDLInterpreter::evaluateForEffect()
{
    evaluate();
}

void ZELTPDLInterpreter::evaluateAssignment(Value& value)
{
    checkStackDepth();
    if (!mayBeAssignment() || !evaluateIfAssignment(value))
        evaluateOperations(value, Token::kNotBinary);
}

/// A token read before answers for certain; reading one only to find out could raise an error here that
/// belongs to a later place.
inline bool ZELTPDLInterpreter::mayBeAssignment() const
{
    if (token().kind != Token::kIdentifier)
        return false;
    if (const Token* next = m_reader.knownNext())
        return next->is(L'=');
    return !m_reader.isBeforePunctuation();
}

/// The value cannot change what the name stands for: its calls open frames of their own.
bool ZELTPDLInterpreter::evaluateIfAssignment(Value& value)
{
    const NamePlace& place = resolveCurrentName();
    Value* const variable = m_variables.at(place.variable);
    if (!variable && !place.constant)
        return false;
    if (!m_reader.readIf(L'='))
        return false;

    m_reader.read();
    evaluateAssignment(value);
    if (variable)
        *variable = value;
    else
        report(L"Can't assign to constant!");
    return true;
}

/// A comparison or shift is taken once at most; one after it is left to the caller.
inline void ZELTPDLInterpreter::evaluateOperations(Value& value, Token::Binding floor)
{
    evaluateSigned(value);
    while (token().binding > floor) {
        if (token().binding == Token::kComparison) {
            relateToRightOperand(value);
            return;
        }
        applyArithmetic(value);
    }
}

/// The empty token counts as an operator that drops its right operand.
void ZELTPDLInterpreter::relateToRightOperand(Value& value)
{
    const bool isRelation = token().isRelation();
    const auto relation = static_cast<Token::Relation>(token().symbol);
    m_reader.read();
    Value right;
    evaluateOperations(right, Token::kComparison);
    if (isRelation)
        Relate(value, relation, right);
}

void ZELTPDLInterpreter::applyArithmetic(Value& left)
{
    const wchar_t symbol = token().symbol;
    const Token::Binding binding = token().binding;
    m_reader.read();
    Value right;
    evaluateOperations(right, binding);
    Calculate(left, symbol, right);
}

/// The signs are the operators of a sum.
inline void ZELTPDLInterpreter::evaluateSigned(Value& value)
{
    if (token().binding == Token::kSum)
        evaluateSignedOperand(value);
    else
        evaluateOperand(value);
}

void ZELTPDLInterpreter::evaluateSignedOperand(Value& value)
{
    const bool isNegated = token().is(L'-');
    m_reader.read();
    evaluateOperand(value);
    if (isNegated)
        Negate(value);
}

/// Before a ")" the operand is empty, which is what makes "f()" work.
inline void ZELTPDLInterpreter::evaluateOperand(Value& value)
{
    if (token().kind == Token::kIdentifier)
        evaluateName(value);
    else if (token().kind == Token::kNumber)
        value.set(token().number);
    else if (token().is(L')'))
        return;
    else if (token().is(L'('))
        evaluateParenthesised(value);
    else
        evaluateOtherAtom(value);
    m_reader.read();
}

void ZELTPDLInterpreter::evaluateParenthesised(Value& value)
{
    m_reader.read();
    evaluateAssignment(value);
    require(L')', Error::kParenthesesExpected);
}

void ZELTPDLInterpreter::evaluateOtherAtom(Value& value)
{
    if (token().kind == Token::kString)
        return value.set(token().text);
    require(L'\'', Error::kSyntax);
    value.set(static_cast<double>(m_reader.readCharacterLiteral()));
}

/// A variable is read as a number, whatever it holds. Only a user function can yield a string.
inline void ZELTPDLInterpreter::evaluateName(Value& value)
{
    NamePlace& place = placeOfCurrentName();
    if (place.builtin || place.function)
        return evaluateCall(place.builtin, place.function, value);

    if (place.layout != m_variables.layout())
        resolve(place);
    if (const Value* variable = m_variables.at(place.variable))
        value.set(variable->toNumber());
    else if (place.constant)
        value.set(*place.constant);
    else
        RaiseParserError(Error::kNotAVariable, token().text);
}

void ZELTPDLInterpreter::evaluateCall(ZELTPDLBuiltin builtin, ZELTPDLFunction* function, Value& value)
{
    try {
        if (builtin)
            return value.set(builtin(m_owner));
        call(*function);
        value = m_result;
    } catch (const std::exception&) {
        RaiseParserError(Error::kSyntax);
    }
}
