#pragma once

#include "platform/services/StoreProduct.h"

#include <string>
#include <vector>

namespace Quillaby::Platform
{
class JsonValue;
}

namespace Quillaby::Platform::Commerce::TestStoreCatalogue
{

// {"Products": [{"Id": ..., "Title": ..., "Price": ...}, ...]}: the titles and
// price texts the test store shows. An entry without a usable Id, Title or
// Price is skipped and named in `problems`.
std::vector<StoreProduct> Read(const JsonValue& root, std::vector<std::string>& problems);

} // namespace Quillaby::Platform::Commerce::TestStoreCatalogue
