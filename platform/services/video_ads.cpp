#include "platform/services/video_ads.h"

#include <algorithm>

namespace VideoAds {

void VideoEndings::Add(IVideoAdListener& listener) {
    if (std::ranges::find(listeners_, &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void VideoEndings::Remove(const IVideoAdListener& listener) {
    std::erase(listeners_, &listener);
}

// On a copy: a listener may remove itself (or close its dialog) while it hears the news.
void VideoEndings::Notify(std::string_view placement, ShowResult result) {
    const std::vector<IVideoAdListener*> current = listeners_;
    for (IVideoAdListener* listener : current)
        if (std::ranges::find(listeners_, listener) != listeners_.end())
            listener->OnVideoEnded(placement, result);
}

}  // namespace VideoAds
