#pragma once

#include "core/IRestartable.h"

#include <string_view>

namespace Quillaby
{

// The score display as the score system sees it, at "ScoreCanvas/ScoreWidget".
class IScoreDisplay : public IRestartable
{
public:
    static constexpr std::string_view ScenePath = "ScoreCanvas/ScoreWidget";

    virtual void UpdateScore(int score) = 0;
};

} // namespace Quillaby
