/*
 * Tells a show callback whether its video failed, was skipped or finished.
 */
#pragma once

namespace Quillaby::Platform::Commerce
{

enum class AdShowResult
{
    Failed,
    Skipped,
    Finished,
};

} // namespace Quillaby::Platform::Commerce
