#pragma once

#include "KvArray.h"
#include "ZELTPDLVariables.h"
#include "ZELTString.h"
#include "pdl/detail/NameTable.h"
#include "pdl/detail/ZELTPDLErrors.h"
#include "pdl/detail/tokens/ZELTPDLTokenReader.h"

class ZELTPDLContext;

struct ZELTPDLFunction
{
    /// Just after the "(" of the definition.
    ZELTPDLTokenReader::Position parameters;
};

/// Runs PDL straight from its characters. The global slots and the result cell outlive a run.
class ZELTPDLInterpreter
{
public:
    /// `owner` has the constants, and is handed to the built-ins.
    explicit ZELTPDLInterpreter(ZELTPDLContext& owner) : m_owner(owner) {}

    /// Empties the list. Null detaches it.
    void attachErrorList(KvArray<ZELTString>* errors);
    /// Appends to the error list, or shows a message box when there is none.
    void report(const ZELTString& message);

    /// Calls `main`; a text without one is run as its body. False when an error, which is reported,
    /// ended the run. Not re-entrant.
    bool run(const wchar_t* text);

    /// The built-ins read their own argument lists.
    void beginArguments();
    /// Answers true when the argument is MISSING. An expression is evaluated even then.
    bool nextArgument(ZELTPDLValue& argument);
    void endArguments();

private:
    using Token = ZELTPDLToken;
    using Error = ZELTPDLParserError;
    using Value = ZELTPDLValue;
    using Declare = void (ZELTPDLVariables::*)(std::wstring_view);

    /// One level of the recursion that a text can drive: a body, an argument list or an expression.
    /// Their number is limited to what the stack holds.
    class NestingLevel
    {
    public:
        explicit NestingLevel(int& depth);
        NestingLevel(const NestingLevel&) = delete;
        NestingLevel& operator=(const NestingLevel&) = delete;
        ~NestingLevel() { --m_depth; }

    private:
        int& m_depth;
    };

    const Token& token() const { return m_reader.current(); }
    /// Raises the error unless the current token is `symbol`.
    void require(wchar_t symbol, Error::Code error, std::wstring_view detail = {}) const;

    /// False, with nothing executed, when `program` has no `main`.
    bool runMain(const wchar_t* program);
    void prescan();
    void recordIfFunction();

    // Calls.cpp
    void call(const ZELTPDLFunction& function);
    std::size_t readCallArguments();
    void nameParameters();

    // Statements.cpp
    void executeBody();
    void executeExpression();
    void executeKeyword(Token::Keyword keyword);
    void executeIf();
    void executeWhile();
    void executeDo();
    void executeFor();
    Value evaluateForClause();
    void readDeclaration(Declare declare);
    void skipBody();

    // Expressions.cpp
    /// Reads and evaluates an expression, and leaves the position before the token that ends it.
    Value evaluate();
    /// The levels of precedence, lowest first. Each starts at the current token, reads one beyond its end
    /// and fills a fresh value. Values are large, and returning them would double the stack that is needed.
    void evaluateAssignment(Value& value);
    void evaluateRelation(Value& value);
    void evaluateSum(Value& sum);
    void evaluateProduct(Value& product);
    void evaluateSigned(Value& value);
    void evaluateOperand(Value& value);
    void evaluateParenthesised(Value& value);
    void evaluateAtom(Value& value);
    void evaluateName(std::wstring_view name, Value& value);

    bool skipToAssignedValue();
    void assign(std::wstring_view name, const Value& value);

    ZELTPDLContext& m_owner;
    ZELTPDLTokenReader m_reader;
    ZELTPDLVariables m_variables;
    ZeltPdl::NameTable<ZELTPDLFunction> m_functions;
    /// The value of the last `return`, which is the value of every call.
    Value m_result;
    bool m_atFirstArgument = false;
    int m_nestingDepth = 0;
    KvArray<ZELTString>* m_errors = nullptr;
};
