// The default-kinds text of the configuration row: any text yields only real
// kinds, and writing them back as the cache does reads back the same list.
#include "data/CostEntityNames.h"
#include "data/UserConfig.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    UserConfig config;
    config.DefaultCostFactsheet.assign(reinterpret_cast<const char *>(data), size);
    const std::vector<CostEntityType> kinds = config.DefaultCostItemsToString();

    std::string written;
    for (CostEntityType kind : kinds) {
        const std::string_view name = CostEntityNames::ToName(kind);
        if (name.empty() || kind == CostEntityType::None)
            std::abort();
        written += name;
        written += ',';
    }
    if (kinds.size() > size / 5 + 1) // no name is shorter than five characters
        std::abort();

    UserConfig reread;
    reread.DefaultCostFactsheet = written;
    if (reread.DefaultCostItemsToString() != kinds)
        std::abort();
    return 0;
}
