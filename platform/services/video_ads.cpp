#include "platform/services/video_ads.h"

#include <algorithm>
#include <vector>

namespace VideoAds {

namespace {

IVideoAdService* registered = nullptr;
std::vector<IVideoAdListener*> listeners;

}  // namespace

void SetService(IVideoAdService* service) {
    registered = service;
}

IVideoAdService* Service() {
    return registered;
}

void AddListener(IVideoAdListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end())
        listeners.push_back(&listener);
}

void RemoveListener(const IVideoAdListener& listener) {
    std::erase(listeners, &listener);
}

// On a copy: a listener may remove itself (or close its dialog) while it hears the news.
void NotifyVideoEnded(std::string_view placement, ShowResult result) {
    const std::vector<IVideoAdListener*> current = listeners;
    for (IVideoAdListener* listener : current)
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            listener->OnVideoEnded(placement, result);
}

}  // namespace VideoAds
