#include "core/ConfigReader.h"

#include "core/JsonReader.h"

#include <fmt/format.h>

namespace Quillaby
{

template <> struct RecordFields<ResolutionOverride>
{
    static const std::vector<RecordField<ResolutionOverride>>& Get()
    {
        static const std::vector<RecordField<ResolutionOverride>> fields{
            MemberField("Name", &ResolutionOverride::Name),
            MemberField("Width", &ResolutionOverride::Width),
            MemberField("Height", &ResolutionOverride::Height),
            MemberField("ZoomLevel", &ResolutionOverride::ZoomLevel),
            MemberField("CanvasScalingMatch", &ResolutionOverride::CanvasScalingMatch),
        };
        return fields;
    }
};

template <> struct RecordFields<IapItem>
{
    static const std::vector<RecordField<IapItem>>& Get()
    {
        static const std::vector<RecordField<IapItem>> fields{
            MemberField("StoreId", &IapItem::StoreId),
            MemberField("NumCoins", &IapItem::NumCoins),
            MemberField("Discount", &IapItem::Discount),
            MemberField("MostPopular", &IapItem::MostPopular),
            MemberField("BestValue", &IapItem::BestValue),
            MemberField("CoinIcon", &IapItem::CoinIcon),
        };
        return fields;
    }
};

template <> struct RecordFields<GameConfiguration>
{
    static const std::vector<RecordField<GameConfiguration>>& Get()
    {
        using C = GameConfiguration;
        static const std::vector<RecordField<GameConfiguration>> fields{
            MemberField("DefaultTileScore", &C::DefaultTileScore),
            MemberField("MaxLives", &C::MaxLives),
            MemberField("TimeToNextLife", &C::TimeToNextLife),
            MemberField("LivesRefillCost", &C::LivesRefillCost),
            MemberField("InitialCoins", &C::InitialCoins),
            MemberField("NumTilesNeededForRegularBooster", &C::NumTilesNeededForRegularBooster),
            MemberField("NumTilesNeededForCrossBooster", &C::NumTilesNeededForCrossBooster),
            MemberField("NumTilesNeededForStarBooster", &C::NumTilesNeededForStarBooster),
            MemberField("CrusherPowerupAmount", &C::CrusherPowerupAmount),
            MemberField("CrusherPowerupPrice", &C::CrusherPowerupPrice),
            MemberField("BombPowerupAmount", &C::BombPowerupAmount),
            MemberField("BombPowerupPrice", &C::BombPowerupPrice),
            MemberField("SwapPowerupAmount", &C::SwapPowerupAmount),
            MemberField("SwapPowerupPrice", &C::SwapPowerupPrice),
            MemberField("ColorBombPowerupAmount", &C::ColorBombPowerupAmount),
            MemberField("ColorBombPowerupPrice", &C::ColorBombPowerupPrice),
            MemberField("NumExtraMoves", &C::NumExtraMoves),
            MemberField("ExtraMovesCost", &C::ExtraMovesCost),
            MemberField("DefaultZoomLevel", &C::DefaultZoomLevel),
            MemberField("DefaultCanvasScalingMatch", &C::DefaultCanvasScalingMatch),
            MemberField("ResolutionOverrides", &C::ResolutionOverrides),
            MemberField("RewardedAdCoins", &C::RewardedAdCoins),
            MemberField("IapItems", &C::IapItems),
        };
        return fields;
    }
};

namespace ConfigReader
{

// A zoom of 0 or less would give the camera no visible area.
std::string Validate(const GameConfiguration& config)
{
    if (config.DefaultZoomLevel <= 0.0f)
    {
        return fmt::format("DefaultZoomLevel: is {}, must be above 0", config.DefaultZoomLevel);
    }
    for (std::size_t i = 0; i < config.ResolutionOverrides.size(); ++i)
    {
        if (const auto zoom = config.ResolutionOverrides[i].ZoomLevel; zoom <= 0.0f)
        {
            return fmt::format("ResolutionOverrides[{}].ZoomLevel: is {}, must be above 0", i,
                               zoom);
        }
    }
    if (config.MaxLives < 1)
    {
        return fmt::format("MaxLives: is {}, must be at least 1", config.MaxLives);
    }
    if (config.TimeToNextLife < 1)
    {
        return fmt::format("TimeToNextLife: is {}, must be at least 1", config.TimeToNextLife);
    }
    return {};
}

LoadResult<GameConfiguration> Parse(std::string_view text, std::string_view source)
{
    JsonReader reader{std::string(source)};
    GameConfiguration config;
    if (const auto document = reader.ParseDocument(text))
    {
        reader.Read(*document, config);
    }
    return reader.Finish(std::move(config), Validate);
}

} // namespace ConfigReader

} // namespace Quillaby
