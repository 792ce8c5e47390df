#pragma once
// What the game needs of the video advertising beyond asking for a rewarded video: whether a
// video is ready, playing one with its outcome, and hearing about every video that ends. The
// advertising registers its implementation and reports each ending through NotifyVideoEnded;
// while none is registered no video is ready, none plays and nothing is ever paid.
#include <functional>
#include <string_view>

namespace VideoAds {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

inline constexpr std::string_view RewardedPlacement = "rewardedVideo";

class IVideoAdService {
public:
    virtual ~IVideoAdService() = default;

    [[nodiscard]] virtual bool IsReady(std::string_view placement) const = 0;
    // done runs once, when the video ends or could not play.
    virtual void Show(std::string_view placement, std::function<void(ShowResult)> done) = 0;

protected:
    IVideoAdService() = default;
    IVideoAdService(const IVideoAdService&) = default;
    IVideoAdService& operator=(const IVideoAdService&) = default;
};

class IVideoAdListener {
public:
    virtual ~IVideoAdListener() = default;

    virtual void OnVideoEnded(std::string_view placement, ShowResult result) = 0;

protected:
    IVideoAdListener() = default;
    IVideoAdListener(const IVideoAdListener&) = default;
    IVideoAdListener& operator=(const IVideoAdListener&) = default;
};

// Not owned; none detaches.
void SetService(IVideoAdService* service);
[[nodiscard]] IVideoAdService* Service();

// A listener must remove itself before it goes.
void AddListener(IVideoAdListener& listener);
void RemoveListener(const IVideoAdListener& listener);
void NotifyVideoEnded(std::string_view placement, ShowResult result);

}  // namespace VideoAds
