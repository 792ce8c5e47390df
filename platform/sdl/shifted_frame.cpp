// A frame whose calls past the kept picture draw what the last frame's drew moved by whole
// pixels, under one clip over one colour (the pages of a list swiped by a finger), is the last
// picture moved: the pixels are moved in the window, and only where something came, went or
// was cut differently by the clip is drawn again.
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/call_bounds.h"
#include "platform/sdl/canvas.h"

namespace Sdl {
namespace {

struct Move {
    int dx = 0;
    int dy = 0;

    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// A drawing call and the pixels it changes.
struct Call {
    std::size_t index = 0;
    SDL_Rect pixels{0, 0, 0, 0};  // exact for a rectangle, else with a pixel to spare
    // An upright rectangle: the renderer fills or copies the whole pixels it cuts its corner
    // and size down to, so that two alike on pixels a move apart draw the same pixels moved.
    bool rectangle = false;
    // Reaches out of the window: a scaled copy is then scaled whole before it is copied.
    bool outside = false;
    bool scaled = false;  // a copy of another size than its texture (known in this frame only)
    // A fill, an unscaled copy or one scaled whole first: a clip cuts it off pixel by pixel
    // and leaves the rest as it was. A scaled copy inside the window that a clip cuts is
    // scaled from the part left inside, which differs.
    bool cutExactly = false;
};

bool Empty(const SDL_Rect& rect) {
    return rect.w <= 0 || rect.h <= 0;
}

SDL_Rect Moved(SDL_Rect rect, Move move) {
    rect.x += move.dx;
    rect.y += move.dy;
    return rect;
}

// Textures of the last frame may be gone: only this frame's are looked at.
Call Describe(const DrawList& list, std::size_t index, const SDL_Rect& window, bool texturesAlive) {
    const DrawCommand& command = list[index];
    Call call;
    call.index = index;
    call.pixels = CommandBounds(list, command, window);
    if (command.kind != DrawKind::Geometry) return call;
    const bool textured = command.texture != nullptr;
    const auto rectangle =
        UprightRectangle(list.Vertices(command), list.Indices(command), textured);
    const float limit = 1e6f;
    if (!rectangle || !(std::abs(rectangle->x) < limit && std::abs(rectangle->y) < limit &&
                        rectangle->w < limit && rectangle->h < limit))
        return call;
    const auto pixels = RectanglePixels(*rectangle);
    if (!pixels) return call;
    call.pixels = *pixels;
    call.rectangle = true;
    call.outside = !Contains(window, *pixels);
    call.scaled = textured && texturesAlive &&
                  (command.texture->Width() != pixels->w || command.texture->Height() != pixels->h);
    call.cutExactly = !textured || (texturesAlive && (!call.scaled || call.outside));
    return call;
}

SDL_Rect ClipArea(const std::optional<Rect>& clip, const SDL_Rect& window) {
    return clip ? Intersection(ClipPixels(*clip), window) : window;
}

// The drawing calls from..to, all under the clip; none when one is drawn under another clip
// or clears the window.
std::optional<std::vector<Call>> CallsUnder(const DrawList& list, std::size_t from, std::size_t to,
                                            const std::optional<Rect>& clip, const SDL_Rect& window,
                                            bool texturesAlive) {
    std::vector<Call> calls;
    std::optional<Rect> current = clip;
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& command = list[i];
        if (command.kind == DrawKind::Clip) {
            current = command.clip;
            continue;
        }
        if (command.kind == DrawKind::Clear || current != clip) return std::nullopt;
        calls.push_back(Describe(list, i, window, texturesAlive));
    }
    return calls;
}

// The part of the area that the first calls leave one colour: each fills all of it with one
// colour or draws nothing in it. None when a call draws anything else into the area.
std::optional<SDL_Rect> OneColour(const DrawList& list, std::size_t to, const SDL_Rect& area,
                                  const SDL_Rect& window) {
    SDL_Rect plain = area;
    SDL_Rect clip = window;
    for (std::size_t i = 0; i < to; ++i) {
        const DrawCommand& command = list[i];
        if (command.kind == DrawKind::Clip) {
            clip = ClipArea(command.clip, window);
            continue;
        }
        if (command.kind == DrawKind::Clear) continue;  // the whole window, whatever the clip
        const Call call = Describe(list, i, window, true);
        const SDL_Rect drawn = Intersection(Intersection(call.pixels, clip), area);
        if (Empty(drawn)) continue;
        if (!call.rectangle || command.texture != nullptr) return std::nullopt;
        // What it leaves out of the area no longer matches the rest.
        plain = Intersection(plain, drawn);
        if (Empty(plain)) return std::nullopt;
    }
    return plain;
}

// Whether any of the calls from..to draws into the area.
bool DrawsInto(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& area,
               const SDL_Rect& window) {
    SDL_Rect clip = ClipArea(list.ClipAt(from), window);
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& command = list[i];
        if (command.kind == DrawKind::Clip) {
            clip = ClipArea(command.clip, window);
        } else if (command.kind == DrawKind::Clear ||
                   Overlap(Intersection(Describe(list, i, window, true).pixels, clip), area)) {
            return true;
        }
    }
    return false;
}

// Whether the call draws what the last frame's call drew, moved.
bool Alike(const DrawList& list, const Call& call, const DrawList& last, const Call& lastCall,
           Move move) {
    if (!call.rectangle || !lastCall.rectangle || call.pixels.w != lastCall.pixels.w ||
        call.pixels.h != lastCall.pixels.h || call.pixels.x != lastCall.pixels.x + move.dx ||
        call.pixels.y != lastCall.pixels.y + move.dy)
        return false;
    const DrawCommand& mine = list[call.index];
    const DrawCommand& theirs = last[lastCall.index];
    return mine.kind == theirs.kind && mine.textureId == theirs.textureId &&
           (mine.texture == nullptr) == (theirs.texture == nullptr) &&
           list.Vertices(mine)[0].colour == last.Vertices(theirs)[0].colour;
}

struct Matching {
    Move move;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  // this frame's, the last's
    std::vector<std::size_t> fresh;                          // drawn only in this frame
    std::vector<std::size_t> gone;                           // drawn only in the last
};

// Pairs the calls in order, each with the next alike call of the last frame not too far on:
// calls come and go as things enter and leave the window.
Matching Match(const DrawList& list, const std::vector<Call>& calls, const DrawList& last,
               const std::vector<Call>& lastCalls, Move move) {
    constexpr std::size_t kLookAhead = 128;
    Matching matching;
    matching.move = move;
    std::size_t next = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        std::size_t found = lastCalls.size();
        for (std::size_t k = next; k < std::min(lastCalls.size(), next + kLookAhead); ++k) {
            if (Alike(list, calls[i], last, lastCalls[k], move)) {
                found = k;
                break;
            }
        }
        if (found == lastCalls.size()) {
            matching.fresh.push_back(i);
            continue;
        }
        for (; next < found; ++next) matching.gone.push_back(next);
        matching.pairs.emplace_back(i, found);
        next = found + 1;
    }
    for (; next < lastCalls.size(); ++next) matching.gone.push_back(next);
    return matching;
}

// The move that pairs the most calls, tried from the first calls of both frames.
Matching BestMatch(const DrawList& list, const std::vector<Call>& calls, const DrawList& last,
                   const std::vector<Call>& lastCalls) {
    constexpr std::size_t kTried = 6;
    std::vector<Move> tried;
    Matching best;
    for (std::size_t i = 0; i < std::min(kTried, calls.size()); ++i) {
        for (std::size_t k = 0; k < std::min(kTried, lastCalls.size()); ++k) {
            const Move move{calls[i].pixels.x - lastCalls[k].pixels.x,
                            calls[i].pixels.y - lastCalls[k].pixels.y};
            if (std::ranges::find(tried, move) != tried.end() ||
                !Alike(list, calls[i], last, lastCalls[k], move))
                continue;
            tried.push_back(move);
            Matching matching = Match(list, calls, last, lastCalls, move);
            if (matching.pairs.size() > best.pairs.size()) best = std::move(matching);
        }
    }
    return best;
}

// Where the moved picture is wrong: the strips the move uncovers, what came, what went, and
// scaled copies the clip cuts in either frame; grown until every call that a clip would cut
// differently lies wholly inside or outside each.
std::vector<SDL_Rect> Uncovered(const std::vector<Call>& calls, const std::vector<Call>& lastCalls,
                                const Matching& matching, const SDL_Rect& area,
                                const SDL_Rect& plain) {
    std::vector<SDL_Rect> dirty;
    auto add = [&](const SDL_Rect& rect) {
        const SDL_Rect inside = Intersection(rect, area);
        if (!Empty(inside)) dirty.push_back(inside);
    };
    // Only the plain part is moved: the rest of the clip is drawn again every frame.
    add({area.x, area.y, plain.x - area.x, area.h});
    add({plain.x + plain.w, area.y, area.x + area.w - plain.x - plain.w, area.h});
    add({area.x, area.y, area.w, plain.y - area.y});
    add({area.x, plain.y + plain.h, area.w, area.y + area.h - plain.y - plain.h});
    const Move move = matching.move;
    if (move.dx > 0) add({plain.x, plain.y, move.dx, plain.h});
    if (move.dx < 0) add({plain.x + plain.w + move.dx, plain.y, -move.dx, plain.h});
    if (move.dy > 0) add({plain.x, plain.y, plain.w, move.dy});
    if (move.dy < 0) add({plain.x, plain.y + plain.h + move.dy, plain.w, -move.dy});
    for (const std::size_t fresh : matching.fresh) add(calls[fresh].pixels);
    for (const std::size_t gone : matching.gone)
        add(Moved(Intersection(lastCalls[gone].pixels, area), move));
    // A scaled copy draws other pixels once it crosses the window's edge (scaled whole, then
    // blended as an unscaled copy), and inside it the clip changes its scaling.
    for (const auto& [mine, theirs] : matching.pairs) {
        const Call& call = calls[mine];
        const Call& lastCall = lastCalls[theirs];
        if (call.scaled &&
            (call.outside != lastCall.outside ||
             (!call.outside && (!Contains(area, call.pixels) || !Contains(area, lastCall.pixels)))))
            add(call.pixels);
    }
    std::vector<SDL_Rect> fragile;
    for (const Call& call : calls)
        if (!call.cutExactly) fragile.push_back(Intersection(call.pixels, area));
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& rect : dirty) {
            for (const SDL_Rect& call : fragile) {
                if (Overlap(call, rect) && !Contains(rect, call)) {
                    SDL_UnionRect(&rect, &call, &rect);
                    grown = true;
                }
            }
        }
        for (std::size_t i = 0; i < dirty.size(); ++i) {
            for (std::size_t k = i + 1; k < dirty.size();) {
                if (Overlap(dirty[i], dirty[k])) {
                    SDL_UnionRect(&dirty[i], &dirty[k], &dirty[i]);
                    dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(k));
                    grown = true;
                } else {
                    ++k;
                }
            }
        }
    }
    return dirty;
}

// Moves the pixels of the area inside itself; false when the window's pixels cannot be had.
bool MovePixels(SDL_Surface& screen, const SDL_Rect& area, Move move) {
    const SDL_Rect to = Intersection(area, Moved(area, move));
    if (Empty(to)) return true;
    if (SDL_MUSTLOCK(&screen) && SDL_LockSurface(&screen) != 0) return false;
    auto* const pixels = static_cast<Uint8*>(screen.pixels);
    const std::size_t pitch = static_cast<std::size_t>(screen.pitch);
    const std::size_t bytes = static_cast<std::size_t>(to.w) * 4;
    auto row = [&](int y) {
        Uint8* const line = pixels + static_cast<std::size_t>(to.y + y) * pitch;
        Uint8* const from = pixels + static_cast<std::size_t>(to.y + y - move.dy) * pitch;
        std::memmove(line + static_cast<std::size_t>(to.x) * 4,
                     from + static_cast<std::size_t>(to.x - move.dx) * 4, bytes);
    };
    // Rows are read before they are written over.
    if (move.dy > 0) {
        for (int y = to.h - 1; y >= 0; --y) row(y);
    } else {
        for (int y = 0; y < to.h; ++y) row(y);
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
    return true;
}

}  // namespace

bool Canvas::DrawShifted(std::size_t difference, int width, int height) {
    if (!kept_ || keptCalls_ != difference || !pictureIsLast_) return false;
    const SDL_Rect window{0, 0, width, height};
    const std::optional<Rect> clip = noted_.ClipAt(difference);
    const SDL_Rect area = ClipArea(clip, window);
    if (Empty(area)) return false;
    const std::optional<SDL_Rect> plain = OneColour(noted_, difference, area, window);
    if (!plain) return false;
    // The calls that end both frames alike must stay out of the area: they are not moved.
    std::size_t same = noted_.SameEnd(last_, difference);
    if (same > 0 && noted_.ClipAt(noted_.Size() - same) != last_.ClipAt(last_.Size() - same))
        same = 0;
    const std::size_t end = noted_.Size() - same;
    if (DrawsInto(noted_, end, noted_.Size(), area, window)) return false;
    const auto calls = CallsUnder(noted_, difference, end, clip, window, true);
    const auto lastCalls = CallsUnder(last_, difference, last_.Size() - same, clip, window, false);
    if (!calls || !lastCalls) return false;
    const Matching matching = BestMatch(noted_, *calls, last_, *lastCalls);
    if (matching.pairs.empty()) return false;
    const std::vector<SDL_Rect> dirty = Uncovered(*calls, *lastCalls, matching, area, *plain);
    // Mostly drawn again anyway: the plain way is as quick.
    long dirtyPixels = 0;
    for (const SDL_Rect& rect : dirty) dirtyPixels += static_cast<long>(rect.w) * rect.h;
    if (dirtyPixels * 4 > static_cast<long>(area.w) * area.h * 3) return false;
    // The renderer draws into the window's pixels when it runs what it was given.
    SDL_Surface* const screen = SDL_GetWindowSurface(SDL_RenderGetWindow(&renderer_));
    if (screen == nullptr || screen->w != width || screen->h != height ||
        screen->format->BytesPerPixel != 4 || SDL_RenderFlush(&renderer_) != 0 ||
        !MovePixels(*screen, *plain, matching.move))
        return false;
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    for (const SDL_Rect& rect : dirty) {
        SetClipNow(std::nullopt);
        SDL_RenderCopy(&renderer_, kept_.get(), &rect, &rect);
        // Inside the area the clip cuts nothing more than the frame's own clip does, save
        // pixel by pixel what lies partly outside.
        SetClipNow(Rect{static_cast<float>(rect.x), static_cast<float>(rect.y),
                        static_cast<float>(rect.w), static_cast<float>(rect.h)});
        for (const Call& call : *calls)
            if (Overlap(call.pixels, rect)) Run(noted_, call.index, call.index + 1);
    }
    SetClipNow(noted_.ClipAt(noted_.Size()));
    ++movedFrames_;
    return true;
}

}  // namespace Sdl
