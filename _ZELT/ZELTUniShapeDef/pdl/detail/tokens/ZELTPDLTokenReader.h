#pragma once

#include "ZELTPDLToken.h"

#include <cstdint>
#include <vector>

/// Reads the tokens of a borrowed, terminated program text. What it reads depends on the text and the
/// position alone, so each position is read once and what it gave is remembered until the next start.
/// A malformed token raises a parser error, with the position on its first character.
class ZELTPDLTokenReader
{
public:
    using Position = const wchar_t*;

private:
    /// A token with the position after it.
    struct Reading
    {
        ZELTPDLToken token;
        Position end;
        std::uint32_t note = 0;
    };
    /// The index of a reading. The first reading, 0, is the empty token before the first read, which
    /// no position gives.
    using ReadingLink = std::uint32_t;
    static constexpr ReadingLink kNotRead = 0;

public:
    /// Moves to the first character of `program`, from which lines are counted, and forgets what was
    /// read before. The memory for what is remembered is kept for the next text.
    void start(const wchar_t* program);

    Position position() const { return m_position; }
    void moveTo(Position position) { m_position = position; }

    /// A line feed at the position already counts, and one that begins the program never does.
    int line() const;

    ZELTPDLTokenReader()
    {
        m_readings.push_back({{}, m_program});
        makeCurrent(kNotRead);
    }
    ZELTPDLTokenReader(const ZELTPDLTokenReader&) = delete;
    ZELTPDLTokenReader& operator=(const ZELTPDLTokenReader&) = delete;

    /// Reads the next token, which becomes the current one.
    const ZELTPDLToken& read()
    {
        ReadingLink& link = m_known[offset()].reading;
        if (link == kNotRead)
            return readAndRemember(link);
        makeCurrent(link);
        m_position = m_current->end;
        return m_current->token;
    }
    /// Stays valid until the next read, skip or start; a read may also move it.
    const ZELTPDLToken& current() const { return m_current->token; }

    /// Free for the reader's user, to keep what it has found out about the current token until the next
    /// start. 0 until it is set. Only for a token that has been read.
    std::uint32_t& note() { return m_current->note; }

    /// Reads the next token when it is `symbol`. Otherwise the position is put back to the start of that
    /// token, and the current token stays.
    bool readIf(wchar_t symbol)
    {
        const ReadingLink link = m_known[offset()].reading;
        if (link == kNotRead)
            return readNewIf(symbol);
        const Reading& next = m_readings[link];
        if (!next.token.is(symbol)) {
            m_position = next.end - next.token.text.size();
            return false;
        }
        makeCurrent(link);
        m_position = next.end;
        return true;
    }

    /// Moves back by the length of the current token's text. For a string that is two characters short.
    void putBack() { m_position -= current().text.size(); }

    /// What the next read will give, when it has been read before; else null.
    const ZELTPDLToken* knownNext() const
    {
        const ReadingLink link = m_known[offset()].reading;
        return link == kNotRead ? nullptr : &m_readings[link].token;
    }

    /// A cheap look ahead. When true, the next token is not "=", and reading it and putting it back
    /// would change nothing.
    bool isBeforePunctuation() const;

    /// Reads the rest of a character literal after its opening quote, and answers the character.
    wchar_t readCharacterLiteral();

    /// Read tokens up to and including the one that closes a brace or a parenthesis that is open.
    void skipToClosingBrace()
    {
        if (!skipToKnownClosing(L'}'))
            skipToNewClosingBrace();
    }
    void skipToClosingParenthesis()
    {
        if (!skipToKnownClosing(L')'))
            skipToNewClosingParenthesis();
    }

    /// Moves by characters past the next ")" outside a string, whatever was opened before it.
    void jumpPastParenthesis();

private:
    void makeCurrent(ReadingLink link) { m_current = &m_readings[link]; }
    ReadingLink currentLink() const { return static_cast<ReadingLink>(m_current - m_readings.data()); }
    /// Reads from the text, and sets `link` to what it read.
    const ZELTPDLToken& readAndRemember(ReadingLink& link);
    /// `readIf` where the next token has not been read before.
    bool readNewIf(wchar_t symbol);
    void readFromText(ZELTPDLToken& token);
    void skipWhiteSpace();
    /// False when what follows the comment is left for the next read.
    bool skipComment();
    void readAtPosition(ZELTPDLToken& token);
    void readRelation(ZELTPDLToken& token);
    void readString(ZELTPDLToken& token);
    void readWord(ZELTPDLToken& token);
    void takeSymbol(ZELTPDLToken& token, wchar_t symbol, std::size_t length = 1);
    /// False when the text ends first.
    bool skipNested(wchar_t opening, wchar_t closing);
    /// False, with nothing read, when no skip from the position has yet ended at `closing`.
    bool skipToKnownClosing(wchar_t closing)
    {
        const ReadingLink known = m_known[offset()].closing;
        if (known == kNotRead || !m_readings[known].token.is(closing))
            return false;
        makeCurrent(known);
        m_position = m_current->end;
        return true;
    }
    void skipToNewClosingBrace();
    void skipToNewClosingParenthesis();

    /// What is known of a position: the token that a read from there gives, and the closing token that
    /// a skip to a closing brace or parenthesis from there ends at.
    struct KnownPosition
    {
        ReadingLink reading = kNotRead;
        ReadingLink closing = kNotRead;
    };

    std::size_t offset() const { return static_cast<std::size_t>(m_position - m_program); }

    Position m_program = L"";
    Position m_position = m_program;
    /// By offset.
    std::vector<KnownPosition> m_known;
    std::vector<Reading> m_readings;
    Reading* m_current = nullptr;
};
