// The evaluation of expressions, by recursive descent.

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

void ZELTPDLInterpreter::evaluate(Value& value)
{
    value.clear();
    if (m_reader.read().isEmpty()) {
        value.set(L"");
    } else if (!token().is(L';')) {
        evaluateAssignment(value);
        m_reader.putBack();
    }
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
    if (const std::optional<Target> target = skipToAssignedValue()) {
        evaluateAssignment(value);
        assign(*target, value);
    } else {
        evaluateRelation(value);
    }
}

/// A token read before answers for certain; reading one only to find out could raise an error here that
/// belongs to a later place.
inline bool ZELTPDLInterpreter::mayBeBeforeEquals() const
{
    if (const Token* next = m_reader.knownNext())
        return next->is(L'=');
    return !m_reader.isBeforePunctuation();
}

/// Reads past a known name and the "=" after it. Where there are none, the current token stays.
/// The value that follows cannot change what the name stands for: its calls open frames of their own.
std::optional<ZELTPDLInterpreter::Target> ZELTPDLInterpreter::skipToAssignedValue()
{
    if (token().kind != Token::kIdentifier || !mayBeBeforeEquals())
        return std::nullopt;
    const NamePlace& place = resolveCurrentName();
    const Target target{m_variables.at(place.variable)};
    if (!target.variable && !place.constant)
        return std::nullopt;
    if (!m_reader.readIf(L'='))
        return std::nullopt;

    m_reader.read();
    return target;
}

void ZELTPDLInterpreter::assign(Target target, const Value& value)
{
    if (target.variable)
        *target.variable = value;
    else
        report(L"Can't assign to constant!");
}

/// Takes one operator at most. The empty token counts as one that drops its right operand.
inline void ZELTPDLInterpreter::evaluateRelation(Value& value)
{
    evaluateSum(value);
    if (token().isRelation() || token().isEmpty())
        relateToRightOperand(value);
}

void ZELTPDLInterpreter::relateToRightOperand(Value& value)
{
    const bool isRelation = token().isRelation();
    const auto relation = static_cast<Token::Relation>(token().symbol);
    m_reader.read();
    Value right;
    evaluateSum(right);
    if (isRelation)
        Relate(value, relation, right);
}

template <ZELTPDLInterpreter::Level EvaluateRight>
void ZELTPDLInterpreter::applyArithmetic(Value& left)
{
    const wchar_t symbol = token().symbol;
    m_reader.read();
    Value right;
    (this->*EvaluateRight)(right);
    Calculate(left, symbol, right);
}

inline void ZELTPDLInterpreter::evaluateSum(Value& sum)
{
    evaluateProduct(sum);
    while (token().is(L'+') || token().is(L'-'))
        applyArithmetic<&ZELTPDLInterpreter::evaluateProduct>(sum);
}

inline void ZELTPDLInterpreter::evaluateProduct(Value& product)
{
    evaluateSigned(product);
    while (token().is(L'*') || token().is(L'/') || token().is(L'%'))
        applyArithmetic<&ZELTPDLInterpreter::evaluateSigned>(product);
}

inline void ZELTPDLInterpreter::evaluateSigned(Value& value)
{
    const bool isNegated = token().is(L'-');
    if (isNegated || token().is(L'+'))
        m_reader.read();
    evaluateOperand(value);
    if (isNegated)
        Negate(value);
}

/// Before a ")" the operand is empty, which is what makes "f()" work.
inline void ZELTPDLInterpreter::evaluateOperand(Value& value)
{
    if (token().is(L')'))
        return;

    if (token().is(L'('))
        evaluateParenthesised(value);
    else
        evaluateAtom(value);
    m_reader.read();
}

void ZELTPDLInterpreter::evaluateParenthesised(Value& value)
{
    m_reader.read();
    evaluateAssignment(value);
    require(L')', Error::kParenthesesExpected);
}

void ZELTPDLInterpreter::evaluateAtom(Value& value)
{
    switch (token().kind) {
    case Token::kIdentifier:
        return evaluateName(token().text, value);
    case Token::kNumber:
        return value.set(token().number);
    case Token::kString:
        return value.set(token().text);
    default:
        require(L'\'', Error::kSyntax);
        return value.set(static_cast<double>(m_reader.readCharacterLiteral()));
    }
}

/// A variable is read as a number, whatever it holds. Only a user function can yield a string.
void ZELTPDLInterpreter::evaluateName(std::wstring_view name, Value& value)
{
    const NamePlace& place = placeOfCurrentName();
    const ZELTPDLBuiltin builtin = place.builtin;
    const ZELTPDLFunction* function = place.function;
    try {
        if (builtin)
            return value.set(builtin(m_owner));
        if (function) {
            call(*function);
            value = m_result;
            return;
        }
    } catch (const std::exception&) {
        RaiseParserError(Error::kSyntax);
    }

    const NamePlace& resolved = resolveCurrentName();
    if (const Value* variable = m_variables.at(resolved.variable))
        value.set(variable->toNumber());
    else if (resolved.constant)
        value.set(*resolved.constant);
    else
        RaiseParserError(Error::kNotAVariable, name);
}
