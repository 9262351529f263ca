#pragma once

#include "ZELTPDLToken.h"

/// Reads the tokens of a borrowed, terminated program text. What it reads depends on the text and the
/// position alone. A malformed token raises a parser error, with the position on its first character.
class ZELTPDLTokenReader
{
public:
    using Position = const wchar_t*;

    /// Moves to the first character of `program`, from which lines are counted.
    void start(const wchar_t* program) { m_program = m_position = program; }

    Position position() const { return m_position; }
    void moveTo(Position position) { m_position = position; }

    /// A line feed at the position already counts, and one that begins the program never does.
    int line() const;

    /// Reads the next token, which becomes the current one.
    const ZELTPDLToken& read();
    const ZELTPDLToken& current() const { return m_token; }
    void restore(const ZELTPDLToken& token) { m_token = token; }

    /// Moves back by the length of the current token's text. For a string that is two characters short.
    void putBack() { m_position -= m_token.text.size(); }

    /// A cheap look ahead. When true, the next token is not "=", and reading it and putting it back
    /// would change nothing.
    bool isBeforePunctuation() const;

    /// Reads the rest of a character literal after its opening quote, and answers the character.
    wchar_t readCharacterLiteral();

    /// Read tokens up to and including the one that closes a brace or a parenthesis that is open.
    void skipToClosingBrace();
    void skipToClosingParenthesis();

    /// Moves by characters past the next ")" outside a string, whatever was opened before it.
    void jumpPastParenthesis();

private:
    void skipWhiteSpace();
    /// False when what follows the comment is left for the next read.
    bool skipComment();
    void readAtPosition();
    void readRelation();
    void readString();
    void readWord();
    void takeSymbol(wchar_t symbol, std::size_t length = 1);
    /// False when the text ends first.
    bool skipNested(wchar_t opening, wchar_t closing);

    Position m_program = L"";
    Position m_position = m_program;
    ZELTPDLToken m_token;
};
