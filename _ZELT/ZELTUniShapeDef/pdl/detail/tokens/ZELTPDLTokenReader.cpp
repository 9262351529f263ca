#include "ZELTPDLTokenReader.h"

#include "WinText.h"
#include "pdl/detail/ZELTPDLErrors.h"
#include "pdl/detail/ZELTPDLText.h"
#include "pdl/detail/values/Numbers.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string_view>

using namespace ZeltPdl;
using Token = ZELTPDLToken;
using Error = ZELTPDLParserError;

namespace {

constexpr wchar_t kCtrlZ = 26;

/// About what the texts of sections have, with their indents and comments: room for the tokens of most
/// texts is then taken at once, and seldom much more than they need.
constexpr std::size_t kCharactersPerToken = 3;

/// A set of the characters with codes below 64, among which is all the punctuation that matters here.
class LowCharacters
{
public:
    constexpr explicit LowCharacters(std::wstring_view characters)
    {
        for (const wchar_t character : characters)
            m_bits |= std::uint64_t{1} << character;
    }

    constexpr bool contains(wchar_t character) const
    {
        return static_cast<std::uint32_t>(character) < kSize && (m_bits >> character & 1) != 0;
    }

private:
    static constexpr std::uint32_t kSize = 64;
    std::uint64_t m_bits = 0;
};

constexpr LowCharacters kBlanks(L" \t\r");

/// Braces and double quotes do not end a word: "else{" is one name. The end of the text does.
class WordEnds
{
public:
    constexpr WordEnds()
    {
        using namespace std::string_view_literals;
        for (const wchar_t character : L" !;,+-<>'/*%=()^\t\n\r\0"sv)
            m_ends[character] = true;
    }

    /// Told by a table, as the characters of every word pass by here.
    constexpr bool contains(wchar_t character) const
    {
        return static_cast<std::uint32_t>(character) < kSize && m_ends[character];
    }

private:
    static constexpr std::uint32_t kSize = 128;
    std::array<bool, kSize> m_ends{};
};

constexpr WordEnds kWordEnds;

/// The keywords are few and short, so the first letter leaves one or two to compare with.
Token::Keyword KeywordOf(std::wstring_view word)
{
    const auto keywordIf = [word](std::wstring_view keyword, Token::Keyword value) {
        return IsSameName(word, keyword) ? value : Token::kNoKeyword;
    };
    switch (word.front()) {
    case L'd':
        return keywordIf(L"do", Token::kDo);
    case L'e':
        return word.size() == 3 ? keywordIf(L"end", Token::kEnd) : keywordIf(L"else", Token::kElse);
    case L'f':
        return keywordIf(L"for", Token::kFor);
    case L'i':
        return keywordIf(L"if", Token::kIf);
    case L'r':
        return keywordIf(L"return", Token::kReturn);
    case L'v':
        return keywordIf(L"var", Token::kVar);
    case L'w':
        return keywordIf(L"while", Token::kWhile);
    default:
        return Token::kNoKeyword;
    }
}

bool EndsText(wchar_t character)
{
    return character == L'\0' || character == kCtrlZ;
}

/// The lower-case letters begin most names, and are told without a call.
bool IsLetter(wchar_t character)
{
    return (character >= L'a' && character <= L'z') || IsCharAlpha(character);
}

bool IsBrace(wchar_t character)
{
    return character == L'{' || character == L'}';
}

Token::Binding BindingOfSymbol(wchar_t symbol)
{
    switch (symbol) {
    case L'+':
    case L'-':
        return Token::kSum;
    case L'*':
    case L'/':
    case L'%':
        return Token::kProduct;
    default:
        return symbol >= Token::kLess && symbol <= Token::kShiftRight ? Token::kComparison
                                                                      : Token::kNotBinary;
    }
}

const wchar_t* SkipBlanks(const wchar_t* text)
{
    while (kBlanks.contains(*text))
        ++text;
    return text;
}

/// The closing quote of the string that opens at `quote`, or else the end of its line or of the text.
const wchar_t* EndOfString(const wchar_t* quote)
{
    return quote + 1 + std::wcscspn(quote + 1, L"\"\n");
}

} // namespace

int ZELTPDLTokenReader::line() const
{
    return 1 + static_cast<int>(std::count(m_program + 1, m_position + 1, L'\n'));
}

void ZELTPDLTokenReader::start(const wchar_t* program)
{
    m_program = m_position = program;
    const std::size_t positionCount = std::wcslen(program) + 1;
    m_known.assign(positionCount, {});
    m_readings.clear();
    m_readings.reserve(positionCount / kCharactersPerToken + 1);
    m_readings.push_back({{}, program});
    makeCurrent(kNotRead);
}

/// The token is read in its place among the readings.
const Token& ZELTPDLTokenReader::readAndRemember(ReadingLink& link)
{
    Reading& reading = m_readings.emplace_back();
    readFromText(reading.token);
    reading.end = m_position;
    link = static_cast<ReadingLink>(m_readings.size() - 1);
    m_current = &reading;
    return reading.token;
}

bool ZELTPDLTokenReader::readNewIf(wchar_t symbol)
{
    const ReadingLink previous = currentLink();
    if (read().is(symbol))
        return true;
    putBack();
    makeCurrent(previous);
    return false;
}

/// A token binds as the empty one until it is read as something else.
inline void ZELTPDLTokenReader::readFromText(Token& token)
{
    token.binding = Token::kComparison;
    skipWhiteSpace();
    const bool atComment = m_position[0] == L'/' && m_position[1] == L'*';
    if (!atComment || skipComment())
        readAtPosition(token);
}

inline void ZELTPDLTokenReader::skipWhiteSpace()
{
    m_position = SkipBlanks(m_position);
    if (*m_position == L'\n')
        m_position = SkipBlanks(m_position + 1);
}

bool ZELTPDLTokenReader::skipComment()
{
    const wchar_t* closing = std::wcsstr(m_position + 2, L"*/");
    if (!closing)
        RaiseParserError(Error::kSyntax, L"Comment not closed");

    m_position = closing + 2;
    return !kBlanks.contains(*m_position) && !IsBrace(*m_position) && !EndsText(*m_position);
}

inline void ZELTPDLTokenReader::readAtPosition(Token& token)
{
    switch (*m_position) {
    case L'\n':
        return;
    case L'\0':
    case kCtrlZ:
        token.keyword = Token::kEndOfText;
        return;
    case L'{':
    case L'}':
        token.kind = Token::kBlock;
        return takeSymbol(token, *m_position);
    case L'!':
    case L'<':
    case L'>':
    case L'=':
        return readRelation(token);
    case L'+':
    case L'-':
    case L'*':
    case L'^':
    case L'/':
    case L'%':
    case L';':
    case L'(':
    case L')':
    case L',':
    case L'\'':
        return takeSymbol(token, *m_position);
    case L'"':
        return readString(token);
    default:
        return readWord(token);
    }
}

void ZELTPDLTokenReader::readRelation(Token& token)
{
    const bool beforeEquals = m_position[1] == L'=';
    const bool doubled = m_position[1] == m_position[0];
    switch (*m_position) {
    case L'<':
        if (beforeEquals || doubled)
            return takeSymbol(token, doubled ? Token::kShiftLeft : Token::kLessOrEqual, 2);
        return takeSymbol(token, Token::kLess);
    case L'>':
        if (beforeEquals || doubled)
            return takeSymbol(token, doubled ? Token::kShiftRight : Token::kGreaterOrEqual, 2);
        return takeSymbol(token, Token::kGreater);
    case L'=':
        return doubled ? takeSymbol(token, Token::kEqual, 2) : takeSymbol(token, L'=');
    default:
        if (!beforeEquals)
            RaiseParserError(Error::kSyntax);
        return takeSymbol(token, Token::kNotEqual, 2);
    }
}

void ZELTPDLTokenReader::readString(Token& token)
{
    const wchar_t* end = EndOfString(m_position);
    if (*end != L'"')
        RaiseParserError(Error::kSyntax,
                         *end == L'\n' ? L"Line feed inside string constant" : L"String not closed");

    token.kind = Token::kString;
    token.binding = Token::kNotBinary;
    token.text = {m_position + 1, end};
    if (token.text.size() > kMaxTokenLength)
        RaiseParserError(Error::kSyntax, L"String too long");
    m_position = end + 1;
}

void ZELTPDLTokenReader::readWord(Token& token)
{
    const bool isNumber = IsDigit(*m_position);
    if (!isNumber && !IsLetter(*m_position))
        RaiseParserError(Error::kSyntax);

    const wchar_t* end = m_position + 1;
    while (!kWordEnds.contains(*end))
        ++end;
    token.text = {m_position, end};
    if (token.text.size() > (isNumber ? kMaxTokenLength : kMaxNameLength))
        RaiseParserError(Error::kSyntax, isNumber ? L"Number too long" : L"Name too long");

    m_position = end;
    token.binding = Token::kNotBinary;
    if (isNumber) {
        token.kind = Token::kNumber;
        token.number = ValueOfLiteral(token.text);
    } else {
        token.keyword = KeywordOf(token.text);
        token.kind = token.keyword == Token::kNoKeyword ? Token::kIdentifier : Token::kKeyword;
    }
}

void ZELTPDLTokenReader::takeSymbol(Token& token, wchar_t symbol, std::size_t length)
{
    token.symbol = symbol;
    token.binding = BindingOfSymbol(symbol);
    token.text = {m_position, length};
    m_position += length;
}

bool ZELTPDLTokenReader::isBeforePunctuation() const
{
    constexpr LowCharacters kPunctuation(L"+-*%;(),<>");
    return kPunctuation.contains(*SkipBlanks(m_position));
}

wchar_t ZELTPDLTokenReader::readCharacterLiteral()
{
    const wchar_t character = m_position[0];
    if (character == L'\0' || m_position[1] != L'\'')
        RaiseParserError(Error::kQuoteExpected);
    m_position += 2;
    return character;
}

void ZELTPDLTokenReader::skipToNewClosingBrace()
{
    if (!skipNested(L'{', L'}'))
        RaiseParserError(Error::kUnbalancedBraces);
}

void ZELTPDLTokenReader::skipToNewClosingParenthesis()
{
    if (!skipNested(L'(', L')'))
        RaiseParserError(Error::kUnbalancedParentheses);
}

bool ZELTPDLTokenReader::skipNested(wchar_t opening, wchar_t closing)
{
    ReadingLink& known = m_known[offset()].closing;
    for (int depth = 1; depth > 0;) {
        if (read().isEndOfText())
            return false;
        if (current().is(opening))
            ++depth;
        else if (current().is(closing))
            --depth;
    }
    known = currentLink();
    return true;
}

void ZELTPDLTokenReader::jumpPastParenthesis()
{
    for (; *m_position != L')'; ++m_position) {
        if (EndsText(*m_position))
            RaiseParserError(Error::kUnbalancedParentheses);
        // A quote without a partner on its line, such as an inch mark in a comment, opens nothing.
        if (*m_position == L'"' && *EndOfString(m_position) == L'"')
            m_position = EndOfString(m_position);
    }
    ++m_position;
}
