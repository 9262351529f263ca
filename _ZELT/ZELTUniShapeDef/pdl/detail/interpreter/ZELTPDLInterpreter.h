#pragma once

#include "KvArray.h"
#include "StackUse.h"
#include "ZELTPDLVariables.h"
#include "ZELTString.h"
#include "pdl/detail/NameTable.h"
#include "pdl/detail/ZELTPDLErrors.h"
#include "pdl/detail/builtins/ZELTPDLBuiltinTable.h"
#include "pdl/detail/tokens/ZELTPDLTokenReader.h"

#include <atomic>

class ZELTPDLContext;

struct ZELTPDLFunction
{
    /// Just after the "(" of the definition.
    ZELTPDLTokenReader::Position parameters = nullptr;

    /// What naming the parameters found, once it has succeeded: the position after their ")", and
    /// where their names stand among the interpreter's parameter names.
    ZELTPDLTokenReader::Position afterParameters = nullptr;
    std::uint32_t firstName = 0;
    std::uint32_t nameCount = 0;
    /// The layout of the frame before and after the last naming. A call that enters with the same
    /// layout, which has the same number of arguments, names the same slots again.
    ZELTPDLVariables::LayoutStep naming;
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

    /// Ends the run at its next check of the stack, as though the stack were spent: with a syntax error.
    /// Every pass of a loop and every call runs a body, which checks first, so this ends a text that loops
    /// or recurses without end, whatever has been read before. Safe in a handler of a signal on the thread
    /// of the run. The next run has the whole stack again.
    void endAtNextCheck() { m_lowestStack.store(ZeltPdl::kSpentBudget, std::memory_order_relaxed); }

private:
    using Token = ZELTPDLToken;
    using Error = ZELTPDLParserError;
    using Value = ZELTPDLValue;

    /// Raises a syntax error when the run has used more of the stack than it may. Every recursion that
    /// a text can drive (bodies, argument lists and expressions inside one another) passes here.
    void checkStackDepth() const
    {
        if (ZeltPdl::IsBeyondBudget(ZeltPdl::StackPosition(), m_lowestStack.load(std::memory_order_relaxed)))
            ZeltPdl::RaiseParserError(Error::kSyntax);
    }

    const Token& token() const { return m_reader.current(); }
    /// Raises the error unless the current token is `symbol`. The detail is measured only then.
    void require(wchar_t symbol, Error::Code error, const wchar_t* detail = nullptr) const
    {
        if (!token().is(symbol))
            ZeltPdl::RaiseParserError(error, ZeltPdl::ViewOf(detail));
    }

    /// False, with nothing executed, when `program` has no `main`.
    bool runMain(const wchar_t* program);
    void prescan();
    void recordIfFunction();

    // Calls.cpp
    void call(ZELTPDLFunction& function);
    std::size_t readCallArguments();
    /// Reads the list from the current position the first time it is met with a layout, and leaves the
    /// position after its ")".
    void nameParameters(ZELTPDLFunction& function);
    void readParameterNames(ZELTPDLFunction& function);

    // Statements.cpp
    void executeBody();
    void executeExpression();
    void executeKeyword(Token::Keyword keyword);
    void executeIf();
    void executeWhile();
    void executeDo();
    void executeFor();
    void readGlobalDeclaration();
    void readLocalDeclaration();
    /// Hands each name of the list to `declare`.
    template <class Declare>
    void readDeclaration(Declare declare);
    void skipBody();

    // Expressions.cpp
    /// Reads and evaluates an expression, and leaves the position before the token that ends it.
    Value evaluate();
    /// The same into `value`, which is cleared first. Nothing else may hold on to `value` meanwhile.
    void evaluate(Value& value);

    /// The assignment, the loosest level of precedence. It and each level below start at the current
    /// token, read one beyond their end and fill a fresh value. They take the value to fill, as returning
    /// one would need more stack.
    void evaluateAssignment(Value& value);
    /// The operand at the current token with the operators after it that bind more tightly than `floor`,
    /// climbed in one loop: a lone operand, the commonest expression, costs one step.
    [[gnu::always_inline]] void evaluateOperations(Value& value, Token::Binding floor);
    [[gnu::always_inline]] void evaluateSigned(Value& value);
    void evaluateSignedOperand(Value& value);
    [[gnu::always_inline]] void evaluateOperand(Value& value);
    [[gnu::always_inline]] void evaluateName(Value& value);
    void evaluateParenthesised(Value& value);
    void evaluateOtherAtom(Value& value);
    /// A call of a built-in or of a user function, whose value is that of the name at the current token.
    [[gnu::noinline]] void evaluateCall(ZELTPDLBuiltin builtin, ZELTPDLFunction* function, Value& value);

    // The steps that need a value of their own. They stay out of line, so that the frames of the
    // recursion that passes by them, which may be thousands deep, hold no values.
    [[gnu::noinline]] void executeReturn();
    [[gnu::noinline]] bool evaluateCondition();
    [[gnu::noinline]] void evaluateForEffect();
    /// An expression, which may be empty, and its ";". True when it has a value that is true.
    [[gnu::noinline]] bool evaluateForClause();
    /// Reads the comparison or shift at the current token and the operand after it, and applies it.
    [[gnu::noinline]] void relateToRightOperand(Value& value);
    /// Reads the arithmetic operator at the current token and the operand after it, and applies it.
    [[gnu::noinline]] void applyArithmetic(Value& left);

    /// What is known of a name at one place in the text: what it calls among the built-ins and the
    /// functions, if anything; the variable or the constant it stood for in the layout of the variables
    /// when it was last met; and, where it declares or names a local, the step that took.
    struct NamePlace
    {
        ZELTPDLBuiltin builtin = nullptr;
        ZELTPDLFunction* function = nullptr;
        ZELTPDLVariables::Layout layout = ZELTPDLVariables::kNoLayout;
        ZELTPDLVariables::Slot variable;
        /// Only where there is no variable. The constants do not change while a text runs.
        const double* constant = nullptr;
        ZELTPDLVariables::LayoutStep declaration;
    };
    static constexpr std::uint32_t kNotLookedUp = 0;
    /// For the current token, which is a name. Valid until the next read.
    NamePlace& placeOfCurrentName();
    /// Kept out of line, so that a name looked up before costs next to nothing.
    [[gnu::noinline]] void lookUpCallee(std::uint32_t& note);
    /// The place of the current token, which is a name, with what it stands for in the layout of now.
    NamePlace& resolveCurrentName();
    [[gnu::noinline]] void resolve(NamePlace& place);

    /// Whether the current token may be a name that is assigned to.
    bool mayBeAssignment() const;
    /// Evaluates the assignment to the name at the current token and answers true. Where that name is
    /// not assigned to, nothing is read and the answer is false.
    [[gnu::noinline]] bool evaluateIfAssignment(Value& value);

    ZELTPDLContext& m_owner;
    ZELTPDLTokenReader m_reader;
    ZELTPDLVariables m_variables;
    ZeltPdl::NameTable<ZELTPDLFunction> m_functions;
    /// The parameters of the functions named so far, each function's together.
    std::vector<std::wstring_view> m_parameterNames;
    /// By the note of a name's token, less one.
    std::vector<NamePlace> m_namePlaces;
    /// The value of the last `return`, which is the value of every call.
    Value m_result;
    bool m_atFirstArgument = false;
    /// The lowest position within the budget around where the stack stood when the run began. Atomic,
    /// for `endAtNextCheck`; loading it costs no more than a plain load.
    std::atomic<std::uintptr_t> m_lowestStack = 0;
    KvArray<ZELTString>* m_errors = nullptr;
};

/// What a name calls is looked up once for each place in the text: the functions do not change while
/// a text runs.
inline ZELTPDLInterpreter::NamePlace& ZELTPDLInterpreter::placeOfCurrentName()
{
    std::uint32_t& note = m_reader.note();
    if (note == kNotLookedUp)
        lookUpCallee(note);
    return m_namePlaces[note - 1];
}

inline void ZELTPDLInterpreter::evaluate(Value& value)
{
    value.clear();
    if (m_reader.read().isEmpty()) {
        value.set(L"");
    } else if (!token().is(L';')) {
        evaluateAssignment(value);
        m_reader.putBack();
    }
}
