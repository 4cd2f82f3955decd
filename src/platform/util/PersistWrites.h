#pragma once

namespace Quillaby::Platform
{

// Called after a durable write to the player's data (the store, the purchase
// ledger): on the desktop the write is already on disk; in the browser the
// data folder lives in memory and this copies it to IndexedDB, in the
// background, so it survives a reload or a closed tab.
void PersistWrites();

} // namespace Quillaby::Platform
