#include "KvDbHostApplicationServices.h"

KvDbHostApplicationServices* kvdbHostApplicationServices()
{
    // Never destroyed, for a database with static lifetime may go later.
    static auto* services = new KvDbHostApplicationServices;
    return services;
}
