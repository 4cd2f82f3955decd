/*
 * Turns a parsed JSON catalogue into store products, in list order, and collects a message for
 * what it refuses. A bad entry costs only itself, while a root without a usable list yields no
 * products at all. Messages are appended, so earlier ones in the vector stay.
 */
#include "platform/services/TestStoreCatalogue.h"

#include "platform/resources/JsonValue.h"

namespace Quillaby::Platform::Commerce::TestStoreCatalogue
{

namespace
{

// A missing field, a value AsString gives no text for and an empty string all come back as
// nullopt, so the caller has one case to test.
std::optional<std::string> Text(const JsonValue& entry, std::string_view field)
{
    const JsonValue* value = entry.Find(field);
    auto text = value ? value->AsString() : std::nullopt;
    return text && !text->empty() ? text : std::nullopt;
}

} // namespace

std::vector<StoreProduct> Read(const JsonValue& root, std::vector<std::string>& problems)
{
    std::vector<StoreProduct> products;
    const JsonValue* list = root.IsObject() ? root.Find("Products") : nullptr;
    if (!list || !list->IsArray())
    {
        problems.push_back(root.Path() + ": no Products list");
        return products;
    }
    for (const JsonValue& entry : list->Elements())
    {
        auto id = entry.IsObject() ? Text(entry, "Id") : std::nullopt;
        auto title = entry.IsObject() ? Text(entry, "Title") : std::nullopt;
        auto price = entry.IsObject() ? Text(entry, "Price") : std::nullopt;
        // Repeated Ids are not looked for: two entries with the same Id both pass.
        if (id && id->find_first_of(" \r\n") == std::string::npos && title && price)
            products.push_back({*id, *title, *price});
        else
            problems.push_back(entry.Path() + ": needs an Id without spaces, a Title and a Price");
    }
    return products;
}

} // namespace Quillaby::Platform::Commerce::TestStoreCatalogue
