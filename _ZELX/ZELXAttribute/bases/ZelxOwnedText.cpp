/*
 * Gives a text its own host buffer. Copying and assigning both end in the assignment from a raw
 * text, where kvutUpdString replaces the buffer, and the destructor releases it. A new object's
 * buffer starts as null, so the copy constructor can assign at once.
 */
#include "ZelxOwnedText.h"

#include "KvutText.h"

ZelxOwnedText::ZelxOwnedText(const ZelxOwnedText& other)
{
    *this = other.m_buffer;
}

ZelxOwnedText& ZelxOwnedText::operator=(const ZelxOwnedText& other)
{
    if (this != &other)
        *this = other.m_buffer;
    return *this;
}

ZelxOwnedText::~ZelxOwnedText()
{
    kvutDelBuffer(m_buffer);
}

ZelxOwnedText& ZelxOwnedText::operator=(const wchar_t* text)
{
    kvutUpdString(text, m_buffer);
    return *this;
}
