#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// Names how a `KvArray` moves its elements. Every element is moved as its type prescribes,
/// whichever is named.
template <class Element>
struct KvArrayMemCopyReallocator;
template <class Element>
struct KvArrayObjectCopyReallocator;

/// The host's growable array, indexed by `int`. An index out of range throws `std::out_of_range`.
template <class Element, class Reallocator = KvArrayMemCopyReallocator<Element>>
class KvArray
{
public:
    using value_type = Element;
    using iterator = typename std::vector<Element>::iterator;
    using const_iterator = typename std::vector<Element>::const_iterator;

    KvArray() = default;
    /// An empty array with room for `physicalLength` elements.
    explicit KvArray(int physicalLength, int /*growLength*/ = 8) { m_elements.reserve(physicalLength); }
    KvArray(std::initializer_list<Element> elements) : m_elements(elements) {}

    int length() const { return static_cast<int>(m_elements.size()); }
    bool isEmpty() const { return m_elements.empty(); }

    Element& operator[](int index) { return m_elements.at(index); }
    const Element& operator[](int index) const { return m_elements.at(index); }
    Element& first() { return (*this)[0]; }
    const Element& first() const { return (*this)[0]; }
    Element& last() { return (*this)[length() - 1]; }
    const Element& last() const { return (*this)[length() - 1]; }

    iterator begin() { return m_elements.begin(); }
    iterator end() { return m_elements.end(); }
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

    bool contains(const Element& element) const { return std::find(begin(), end(), element) != end(); }

    /// Answers the new element's index.
    int append(Element element)
    {
        m_elements.push_back(std::move(element));
        return length() - 1;
    }

    /// `index` may be the length, to append.
    void insertAt(int index, Element element)
    {
        m_elements.insert(index == length() ? end() : positionOf(index), std::move(element));
    }

    void removeAt(int index) { m_elements.erase(positionOf(index)); }
    void removeAll() { m_elements.clear(); }

    friend bool operator==(const KvArray& left, const KvArray& right)
    {
        return left.m_elements == right.m_elements;
    }

private:
    iterator positionOf(int index) { return begin() + (&m_elements.at(index) - m_elements.data()); }

    std::vector<Element> m_elements;
};
