/*
 * Maps the names that a text can call to functions of one common signature, which take the context
 * and answer a number. Templates wrap drawing actions and plain maths functions into that
 * signature, so that an entry needs no adapter written by hand. The wrappers read their own
 * arguments from the interpreter, and answer 0 without calling the maths function when a required
 * argument is not taken.
 */
#include "ZELTPDLBuiltinTable.h"

#include "ArgumentList.h"
#include "DrawingBuiltins.h"
#include "KvGeAngles.h"
#include "pdl/detail/NameTable.h"
#include "pdl/detail/values/Numbers.h"

#include <cmath>

using namespace ZeltPdl;

namespace {

/// The built-in that does something and answers 0.
template <void (*Action)(ZELTPDLContext&)>
double Procedure(ZELTPDLContext& context)
{
    Action(context);
    return 0.0;
}

// The function is a template argument of a fixed type, which also picks the double overload of
// names such as std::sin.
template <double (*Function)(double)>
double OfOneNumber(ZELTPDLContext& context)
{
    double number = 0.0;
    return ReadArguments(context, number) ? Function(number) : 0.0;
}

template <double (*Function)(double, double)>
double OfTwoNumbers(ZELTPDLContext& context)
{
    double first = 0.0;
    double second = 0.0;
    return ReadArguments(context, first, second) ? Function(first, second) : 0.0;
}

// Takes a list of any length: nextArgument answers true once no argument is left, which ends the
// loop. An empty list gives 0.
double Sum(ZELTPDLContext& context)
{
    ZELTPDLInterpreter& interpreter = context.interpreter();
    double sum = 0.0;
    interpreter.beginArguments();
    for (ZELTPDLValue term; !interpreter.nextArgument(term);)
        sum += term.toNumber();
    interpreter.endArguments();
    return sum;
}

// The text is held in a String, so at most 32 characters are reported.
void PutText(ZELTPDLContext& context)
{
    String text;
    if (ReadArguments(context, text))
        context.interpreter().report(text.c_str());
}

/// As `atan2`, but a point within 1e-6 of the y axis lies on it.
double DirectionOf(double y, double x)
{
    constexpr double kNearZero = 1e-6;
    const bool isOnYAxis = std::abs(x) < kNearZero;
    if (!isOnYAxis)
        return std::atan2(y, x);
    // With x = 5e-7, y = 2 gives a quarter turn, while y = 5e-7 counts as the origin and gives 0.
    if (std::abs(y) < kNearZero)
        return 0.0;
    return y > 0.0 ? KvGe::kHalfPi : -KvGe::kHalfPi;
}

double IntegerPart(double number)
{
    return Truncate(number);
}

double ToDegrees(double radians)
{
    return radians * KvGe::kDegreesPerRadian;
}

double ToRadians(double degrees)
{
    return degrees * KvGe::kRadiansPerDegree;
}

// Names match exactly, upper and lower case included. Of two entries with the same name the first
// would win, as add keeps the earlier one.
const NameTable<ZELTPDLBuiltin> kBuiltins = {
    {L"Axis", Procedure<Axis>},
    {L"Thickness", Procedure<Thickness>},
    {L"Point", Procedure<Point>},
    {L"DimLine", Procedure<DimLine>},
    {L"Face", Procedure<Face>},
    {L"StartGroup", Procedure<StartSection>},
    {L"StartSection", Procedure<StartSection>},
    {L"StartContour", Procedure<StartContour>},
    {L"LineTo", Procedure<LineTo>},
    {L"ArcTo", Procedure<ArcTo>},
    {L"Circle", Procedure<Circle>},
    {L"Sum", Sum},
    {L"_putts", Procedure<PutText>},
    {L"sin", OfOneNumber<std::sin>},
    {L"cos", OfOneNumber<std::cos>},
    {L"tan", OfOneNumber<std::tan>},
    {L"asin", OfOneNumber<std::asin>},
    {L"acos", OfOneNumber<std::acos>},
    {L"atan", OfOneNumber<std::atan>},
    {L"atan2", OfTwoNumbers<DirectionOf>},
    {L"sinh", OfOneNumber<std::sinh>},
    {L"cosh", OfOneNumber<std::cosh>},
    {L"tanh", OfOneNumber<std::tanh>},
    {L"exp", OfOneNumber<std::exp>},
    {L"log", OfOneNumber<std::log>},
    {L"log10", OfOneNumber<std::log10>},
    {L"sqrt", OfOneNumber<std::sqrt>},
    {L"floor", OfOneNumber<std::floor>},
    {L"ceil", OfOneNumber<std::ceil>},
    {L"int", OfOneNumber<IntegerPart>},
    {L"abs", OfOneNumber<std::fabs>},
    {L"hypot", OfTwoNumbers<std::hypot>},
    {L"todeg", OfOneNumber<ToDegrees>},
    {L"torad", OfOneNumber<ToRadians>},
};

} // namespace

// Null for an unknown name. The name must not be empty, since the table's hash reads its first and
// last characters.
ZELTPDLBuiltin ZELTPDLBuiltinTable::find(std::wstring_view name)
{
    const ZELTPDLBuiltin* builtin = kBuiltins.find(name);
    return builtin ? *builtin : nullptr;
}
