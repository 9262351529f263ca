#include "KvDbBlockTable.h"
#include "KvDbDatabase.h"

#include <gtest/gtest.h>

namespace {

class KvDbBlockTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_database.getSymbolTable(m_table, KvDb::kForWrite), Kvad::eOk);
        m_record->setName(L"Frame");
        ASSERT_EQ(m_table->add(m_record), Kvad::eOk);
    }

    KvDbDatabase m_database;
    KvDbBlockTable* m_table = nullptr;
    KvDbBlockTableRecord* m_record = new KvDbBlockTableRecord;
};

TEST_F(KvDbBlockTableTest, ANameIsTakenUntilItsRecordIsErased)
{
    KvDbBlockTableRecord other;
    other.setName(L"Frame");
    EXPECT_EQ(m_table->add(&other), Kvad::eInvalidInput);

    KvDbBlockTableRecord* found = nullptr;
    EXPECT_EQ(m_table->getAt(L"Frame", found, KvDb::kForRead), Kvad::eOpenForWrite);
    m_record->erase();
    EXPECT_EQ(m_table->getAt(L"Frame", found, KvDb::kForRead), Kvad::eKeyNotFound);
    m_table->close();
    EXPECT_EQ(m_table->add(&other), Kvad::eNotOpenForWrite);
}

TEST_F(KvDbBlockTableTest, AWalkSkipsErasedEntitiesInEitherDirection)
{
    std::vector<KvDbEntity*> entities;
    for (const bool isErased : {true, false, true, false}) {
        ASSERT_EQ(m_record->appendKvDbEntity(entities.emplace_back(new KvDbEntity)), Kvad::eOk);
        entities.back()->erase(isErased);
        entities.back()->close();
    }
    const auto walk = [&](bool forward) {
        KvDbBlockTableRecordIterator* iterator = nullptr;
        m_record->newIterator(iterator, forward);
        std::vector<KvDbEntity*> met;
        for (; !iterator->done(); iterator->step(forward))
            iterator->getEntity(met.emplace_back(), KvDb::kForRead);
        delete iterator;
        return met;
    };
    EXPECT_EQ(walk(true), (std::vector{entities[1], entities[3]}));
    EXPECT_EQ(walk(false), (std::vector{entities[3], entities[1]}));
}

} // namespace
