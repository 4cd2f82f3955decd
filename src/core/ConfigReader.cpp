/*
 * Reads the game configuration from JSON text and checks its values against fixed limits. The
 * field lists tie each name in the text to a member of a record, and the range tables set the
 * limits for those members. Parse fills a configuration through the lists and hands Validate on to
 * the reader for the final result. Powerup amounts and prices come from the Powerups table in both
 * halves, so an entry there brings its fields and its checks with it.
 */
#include "core/ConfigReader.h"

#include "core/JsonReader.h"
#include "core/PowerupFacts.h"
#include "core/ValueRange.h"

#include <fmt/format.h>

namespace Quillaby
{

// Like the other specialisations here, it has to be declared before anything uses the field list
// of its type.
template <> struct RecordFields<ResolutionOverride>
{
    static const std::vector<RecordField<ResolutionOverride>>& Get()
    {
        // Built on the first call and shared by later ones, so the returned reference stays valid.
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
        // The powerup fields are missing from this list because WithPowerupFields adds them. A new
        // member needs its line here to be read and, if it has limits, an entry in a range table
        // below.
        static const std::vector<RecordField<GameConfiguration>> fields = WithPowerupFields({
            MemberField("DefaultTileScore", &C::DefaultTileScore),
            MemberField("MaxLives", &C::MaxLives),
            MemberField("TimeToNextLife", &C::TimeToNextLife),
            MemberField("LivesRefillCost", &C::LivesRefillCost),
            MemberField("InitialCoins", &C::InitialCoins),
            MemberField("NumTilesNeededForRegularBooster", &C::NumTilesNeededForRegularBooster),
            MemberField("NumTilesNeededForCrossBooster", &C::NumTilesNeededForCrossBooster),
            MemberField("NumTilesNeededForStarBooster", &C::NumTilesNeededForStarBooster),
            MemberField("NumExtraMoves", &C::NumExtraMoves),
            MemberField("ExtraMovesCost", &C::ExtraMovesCost),
            MemberField("DefaultZoomLevel", &C::DefaultZoomLevel),
            MemberField("DefaultCanvasScalingMatch", &C::DefaultCanvasScalingMatch),
            MemberField("ResolutionOverrides", &C::ResolutionOverrides),
            MemberField("RewardedAdCoins", &C::RewardedAdCoins),
            MemberField("IapItems", &C::IapItems),
            MemberField("AdvertisingGameId", &C::AdvertisingGameId),
        });
        return fields;
    }

private:
    static std::vector<RecordField<GameConfiguration>>
    WithPowerupFields(std::vector<RecordField<GameConfiguration>> fields)
    {
        std::vector<RecordField<GameConfiguration>> packs;
        for (const PowerupFacts& powerup : Powerups)
        {
            // Amount comes before price for each powerup, the order in which CheckPowerupPacks
            // checks them. Two powerups give four fields.
            packs.push_back(MemberField(powerup.AmountField, powerup.Amount));
            packs.push_back(MemberField(powerup.PriceField, powerup.Price));
        }
        // The name must match a field in the list above. The packs land between
        // NumTilesNeededForStarBooster and NumExtraMoves, the same place their check has in
        // Validate.
        return InsertedBefore(std::move(fields), "NumExtraMoves", packs);
    }
};

namespace ConfigReader
{

namespace
{

using C = GameConfiguration;

// Caps the coin prices, and also the coins a player starts with or earns from an advert.
constexpr std::int32_t MaxPrice = 1'000'000;

// Costs and thresholds start at 1, while InitialCoins may be 0.
constexpr ValueRange<C, std::int32_t> CountRanges[] = {
    // Larger tile scores would carry a long play's score past the integer range.
    {"DefaultTileScore", &C::DefaultTileScore, 1, 10'000},
    {"MaxLives", &C::MaxLives, 1, 99},
    // Seconds: at most a week.
    {"TimeToNextLife", &C::TimeToNextLife, 1, 604'800},
    {"LivesRefillCost", &C::LivesRefillCost, 1, MaxPrice},
    {"InitialCoins", &C::InitialCoins, 0, MaxPrice},
    // A chain is never longer than the largest board.
    {"NumTilesNeededForRegularBooster", &C::NumTilesNeededForRegularBooster, 1, 256},
    {"NumTilesNeededForCrossBooster", &C::NumTilesNeededForCrossBooster, 1, 256},
    {"NumTilesNeededForStarBooster", &C::NumTilesNeededForStarBooster, 1, 256},
};

// Checked after CountRanges and before ShopRanges, the record's order.
std::string CheckPowerupPacks(const C& config)
{
    // The first problem ends the search, so later powerups are not looked at.
    for (const PowerupFacts& powerup : Powerups)
    {
        // Built anew for each powerup, because names and members come from its entry in the table.
        const ValueRange<C, std::int32_t> pack[] = {
            {powerup.AmountField, powerup.Amount, 1, 999},
            {powerup.PriceField, powerup.Price, 1, MaxPrice}};
        if (auto problem = CheckRanges(config, pack); !problem.empty())
            return problem;
    }
    return {};
}

// Kept apart from CountRanges so that the powerup packs can be checked between the two.
constexpr ValueRange<C, std::int32_t> ShopRanges[] = {
    {"NumExtraMoves", &C::NumExtraMoves, 1, 999},
    {"ExtraMovesCost", &C::ExtraMovesCost, 1, MaxPrice},
    {"RewardedAdCoins", &C::RewardedAdCoins, 0, MaxPrice},
};

// Outside these zooms the board is too small to touch or larger than the screen.
constexpr float MinZoom = 0.1f;
constexpr float MaxZoom = 50.0f;

// The member type is part of ValueRange, so float limits cannot share a table with the integer
// ones.
constexpr ValueRange<C, float> ScaleRanges[] = {
    {"DefaultZoomLevel", &C::DefaultZoomLevel, MinZoom, MaxZoom},
    {"DefaultCanvasScalingMatch", &C::DefaultCanvasScalingMatch, 0.0f, 1.0f},
};

constexpr ValueRange<ResolutionOverride, std::int32_t> ScreenRanges[] = {
    {"Width", &ResolutionOverride::Width, 1, 16'384},
    {"Height", &ResolutionOverride::Height, 1, 16'384},
};

// The same limits as the two defaults in ScaleRanges, so an override cannot reach a zoom the
// default could not; change them together.
constexpr ValueRange<ResolutionOverride, float> OverrideScaleRanges[] = {
    {"ZoomLevel", &ResolutionOverride::ZoomLevel, MinZoom, MaxZoom},
    {"CanvasScalingMatch", &ResolutionOverride::CanvasScalingMatch, 0.0f, 1.0f},
};

// Coins in a pack have their own limit, ten times MaxPrice. A discount may be 0 but stops short of
// 100.
constexpr ValueRange<IapItem, std::int32_t> PackRanges[] = {
    {"NumCoins", &IapItem::NumCoins, 1, 10'000'000},
    {"Discount", &IapItem::Discount, 0, 99},
};

std::string CheckOverrides(const std::vector<ResolutionOverride>& overrides)
{
    for (std::size_t i = 0; i < overrides.size(); ++i)
    {
        // The index counts from zero, so a problem in the second override is reported with the
        // prefix "ResolutionOverrides[1].".
        const auto prefix = fmt::format("ResolutionOverrides[{}].", i);
        auto problem = CheckRanges(overrides[i], ScreenRanges, prefix);
        // The scales are looked at only once the screen size has passed, so one override yields
        // one problem at most.
        if (problem.empty())
        {
            problem = CheckRanges(overrides[i], OverrideScaleRanges, prefix);
        }
        if (!problem.empty())
        {
            return problem;
        }
    }
    return {};
}

} // namespace

std::string Validate(const GameConfiguration& config)
{
    // The braces run all six checks from left to right before the loop starts, so a later check
    // also runs on a configuration an earlier one has refused. The order decides which problem is
    // reported: with a bad MaxLives and a bad IapItems entry, it is MaxLives. An empty string
    // means no problem.
    for (auto problem : {CheckRanges(config, CountRanges), CheckPowerupPacks(config),
                         CheckRanges(config, ShopRanges), CheckRanges(config, ScaleRanges),
                         CheckOverrides(config.ResolutionOverrides),
                         CheckEachRanges(config.IapItems, "IapItems", PackRanges)})
    {
        if (!problem.empty())
        {
            return problem;
        }
    }
    return {};
}

LoadResult<GameConfiguration> Parse(std::string_view text, std::string_view source)
{
    JsonReader reader{std::string(source)};
    GameConfiguration config;
    // Without a document nothing is read and config keeps its initial values; Finish is still
    // called, with the same reader.
    if (const auto document = reader.ParseDocument(text))
    {
        reader.Read(*document, config);
    }
    // Validate is passed as a function, not called here, and config is moved from, so it must not
    // be used afterwards.
    return reader.Finish(std::move(config), Validate);
}

} // namespace ConfigReader

} // namespace Quillaby
