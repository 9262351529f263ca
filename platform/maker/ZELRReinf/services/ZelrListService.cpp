#include "ZelrListService.h"

#include "ZelrObject.h"
#include "ZelrTAssociationIdIterator.h"

namespace {

struct Listing : ZelrObject
{
    Listing() : ZelrObject(ZELR_OBJ_LISTING) {}
};

} // namespace

std::unique_ptr<ZelrITypeIterator<KvDbObjectId>> ZelrListService::CreateIterator() const
{
    return std::make_unique<ZelrTAssociationIdIterator<Listing>>();
}

std::unique_ptr<ZelrDataAccessor> ZelrListService::CreateAccessor(int /*flags*/) const
{
    return std::make_unique<ZelrDataAccessor>();
}
