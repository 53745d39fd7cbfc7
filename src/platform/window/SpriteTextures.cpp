#include "platform/window/SpriteTextures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <thread>

#include <SDL.h>

#include "platform/log/Log.h"

namespace vs {

namespace fs = std::filesystem;

namespace {

/// Frames a stretched copy no frame draws is kept (through a short pause, a menu over
/// the stage for a moment); the copies are looked over once in as many frames.
constexpr std::uint64_t kStretchKeepFrames = 30;

/// Whether every pixel of an ARGB8888 surface has full alpha.
bool FullyOpaque(const SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&surface)) return false;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, fs::path spritesRoot, fs::path cacheFolder)
    : m_Renderer(renderer), m_Root(std::move(spritesRoot)), m_CacheFolder(cacheFolder), m_Cache(std::move(cacheFolder)) {
    SDL_RendererInfo info;
    m_Software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SpriteTextures::~SpriteTextures() { Clear(); }

void SpriteTextures::Clear() {
    StopBackground();
    DropStretched(true);
    m_Owned.clear();
    m_Deferred.clear();  // noted at the old scale
    for (auto& [name, entry] : m_Entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    m_Entries.clear();
    ++m_Generation;
}

void SpriteTextures::SetScale(double scale) {
    const double q = QuantizeScale(scale);
    if (q == m_Scale) return;
    m_Scale = q;
    Clear();
}

fs::path SpriteTextures::FileOf(std::string_view sprite) const {
    std::string name(sprite);
    if (name.find('/') == std::string::npos) {
        // A bare name ("coin") is looked up among every folder's sprites.
        if (m_ByStem.empty()) {
            for (const auto& full : AllSprites()) m_ByStem.emplace(fs::path(full).filename().string(), full);
        }
        if (auto it = m_ByStem.find(fs::path(name).stem().string()); it != m_ByStem.end()) name = it->second;
    }
    fs::path file = m_Root / fs::path(name);
    if (file.extension() != ".svg") file += ".svg";
    return file;
}

SpriteTextures::Entry SpriteTextures::Upload(std::string_view sprite, SurfacePtr surface) {
    Entry entry;
    if (!surface) {
        ++m_Stats.failed;
        log::Warning("ART", "The sprite \"{}\" is missing; it is left out of the picture", sprite);
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(m_Renderer, surface.get());
    if (!entry.texture) {
        ++m_Stats.failed;
        log::Warning("ART", "Cannot upload the sprite \"{}\": {}", sprite, SDL_GetError());
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    m_Owned.insert(entry.texture);
    // Linear filtering: sprites are drawn near their own scale but seldom exactly at it.
    // The software renderer stretches a blended picture linearly through temporary
    // copies on every draw; it samples the nearest texel instead, as its triangle
    // filler always did.
    SDL_SetTextureScaleMode(entry.texture, m_Software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    entry.opaque = FullyOpaque(*surface.get());
    entry.pixelWidth = surface.get()->w;
    entry.pixelHeight = surface.get()->h;
    entry.width = static_cast<float>(entry.pixelWidth / m_Scale);
    entry.height = static_cast<float>(entry.pixelHeight / m_Scale);
    ++m_Stats.loaded;
    return entry;
}

const SpriteTextures::Entry& SpriteTextures::Get(std::string_view sprite) {
    if (auto it = m_Entries.find(sprite); it != m_Entries.end()) return it->second;
    const std::string key(sprite);
    if (m_Deferring && Defers(key)) {
        static const Entry kNotYet;
        return kNotYet;
    }
    if (auto it = m_PendingByName.find(key); it != m_PendingByName.end()) {
        Pending& pending = *it->second;
        int waiting = Pending::kWaiting;
        if (!pending.state.compare_exchange_strong(waiting, Pending::kTakenByGet)) {
            Collect(pending);
            return m_Entries[key];
        }
        // No worker has started on it: read it here rather than wait for the queue.
        m_PendingByName.erase(it);
    }
    // Names come from data files: nothing may reach outside the sprites folder.
    const fs::path rel(key);
    if (rel.is_absolute() || std::find(rel.begin(), rel.end(), fs::path("..")) != rel.end()) {
        log::Warning("ART", "The sprite name \"{}\" leaves the sprites folder; refused", key);
        ++m_Stats.failed;
        return m_Entries[key] = Entry{};
    }
    const auto start = std::chrono::steady_clock::now();
    Entry entry = Upload(sprite, m_Cache.Load(FileOf(sprite), m_Scale));
    m_Stats.loadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return m_Entries[key] = entry;
}

std::size_t SpriteTextures::StretchKeyHash::operator()(const StretchKey& k) const {
    std::size_t hash = std::hash<const void*>{}(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) hash = hash * 1000003U ^ static_cast<std::size_t>(v);
    return hash;
}

std::size_t SpriteTextures::stretchedCopies() const {
    return static_cast<std::size_t>(
        std::count_if(m_Stretched.begin(), m_Stretched.end(), [](const auto& kept) { return kept.second.texture; }));
}

void SpriteTextures::DropStretched(bool all) {
    std::erase_if(m_Stretched, [&](auto& kept) {
        if (!all && kept.second.lastFrame + kStretchKeepFrames >= m_Frame) return false;
        if (kept.second.texture) SDL_DestroyTexture(kept.second.texture);
        return true;
    });
}

SDL_Texture* SpriteTextures::Stretched(SDL_Texture* texture, const SDL_Rect& part, int width, int height) {
    // Other renderers stretch on the card, and filter as they stretch.
    if (!m_Software || width <= 0 || height <= 0 || !m_Owned.contains(texture)) return nullptr;
    auto [kept, added] = m_Stretched.try_emplace(StretchKey{texture, part.x, part.y, part.w, part.h, width, height});
    StretchCopy& copy = kept->second;
    const bool askedBefore = !added && copy.lastFrame < m_Frame;
    copy.lastFrame = m_Frame;
    if (copy.texture || !askedBefore) return copy.texture;

    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    copy.texture = SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy.texture) return nullptr;
    // Stretched straight (every texel as it is, alpha and all) by the renderer's own
    // nearest-texel stretch; the caller blends the copy as it would have the texture.
    SDL_Texture* target = SDL_GetRenderTarget(m_Renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_Renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(m_Renderer) == SDL_TRUE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (SDL_SetRenderTarget(m_Renderer, copy.texture) == 0) {
        SDL_RenderCopy(m_Renderer, texture, &part, nullptr);
    } else {
        SDL_DestroyTexture(copy.texture);
        copy.texture = nullptr;
    }
    SDL_SetRenderTarget(m_Renderer, target);
    SDL_RenderSetClipRect(m_Renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    return copy.texture;
}

void SpriteTextures::DeferNewSprites(bool on) { m_Deferring = on; }

bool SpriteTextures::Defers(const std::string& key) {
    if (std::find(m_Deferred.begin(), m_Deferred.end(), key) != m_Deferred.end()) return true;
    const fs::path rel(key);
    if (rel.is_absolute() || std::find(rel.begin(), rel.end(), fs::path("..")) != rel.end()) return false;  // refused now
    fs::path file;
    if (auto it = m_PendingByName.find(key); it != m_PendingByName.end()) {
        const int state = it->second->state.load();
        if (state == Pending::kDone) return false;  // the worker's picture costs no more than a read
        if (state == Pending::kWaiting) file = it->second->file;
    } else {
        file = FileOf(key);
    }
    // A picture in the disk cache is read now: a read costs less than drawing the frame again.
    std::error_code ec;
    if (!file.empty() && !m_CacheFolder.empty() && fs::exists(m_Cache.CacheFileFor(file, m_Scale), ec)) return false;
    m_Deferred.push_back(key);
    return true;
}

bool SpriteTextures::MakeDeferred() {
    if (m_Deferred.empty()) return false;
    const auto start = std::chrono::steady_clock::now();
    struct Job {
        std::string name;
        fs::path file;
        Pending* pending = nullptr;  // a background worker's, collected once it is done
        SurfacePtr surface;
    };
    std::vector<Job> jobs;
    jobs.reserve(m_Deferred.size());
    for (std::string& name : m_Deferred) {
        if (m_Entries.contains(name)) continue;
        Job job;
        if (auto it = m_PendingByName.find(name); it != m_PendingByName.end()) {
            int waiting = Pending::kWaiting;
            if (!it->second->state.compare_exchange_strong(waiting, Pending::kTakenByGet)) {
                job.pending = it->second;  // at work or done: the worker's picture is taken below
            } else {
                job.file = it->second->file;
                m_PendingByName.erase(it);
            }
        } else {
            // Names come from data files: nothing may reach outside the sprites folder.
            const fs::path rel(name);
            if (rel.is_absolute() || std::find(rel.begin(), rel.end(), fs::path("..")) != rel.end()) {
                log::Warning("ART", "The sprite name \"{}\" leaves the sprites folder; refused", name);
                ++m_Stats.failed;
                m_Entries[name] = Entry{};
                continue;
            }
            job.file = FileOf(name);
        }
        job.name = std::move(name);
        jobs.push_back(std::move(job));
    }
    m_Deferred.clear();
    if (jobs.empty()) return true;

    // Pictures are uploaded (and their pixels freed) in order as they come, and the
    // helpers keep only a few ahead of the uploads: the frame's new pictures are never
    // all held in memory at once.
    enum : int { kWaiting, kDone };
    const std::size_t count = jobs.size();
    std::unique_ptr<std::atomic<int>[]> states(new std::atomic<int>[count]);
    for (std::size_t i = 0; i < count; ++i) states[i] = jobs[i].pending ? kDone : kWaiting;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> uploaded{0};
    const double scale = m_Scale;
    // Few helpers: each rasterising thread holds librsvg's full-size layers of its
    // picture, and a first start's peak memory grows with them.
    constexpr unsigned kMostHelpers = 3;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>({count - 1, cores - 1, kMostHelpers}));
    const std::size_t ahead = 4 * static_cast<std::size_t>(helpers + 1);
    // Takes the next picture, unless it is too far ahead of the uploads; false when
    // there is none to take now.
    const auto loadNext = [&](RasterCache& cache) {
        std::size_t i = next.load();
        while (i < count && i < uploaded.load() + ahead) {
            if (next.compare_exchange_weak(i, i + 1)) {
                if (states[i].load() == kWaiting) {
                    jobs[i].surface = cache.Load(jobs[i].file, scale);
                    states[i] = kDone;
                }
                return true;
            }
        }
        return false;
    };
    m_ForegroundBusy = helpers > 0;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (unsigned h = 0; h < helpers; ++h) {
        threads.emplace_back([&] {
            RasterCache cache(m_CacheFolder);
            while (next.load() < count) {
                if (!loadNext(cache)) std::this_thread::yield();
            }
            SDL_TLSCleanup();  // SDL keeps per-thread error text; a plain thread must free it
        });
    }
    // This thread uploads in order as the pictures come, and rasterises while none is ready.
    while (uploaded.load() < count) {
        const std::size_t i = uploaded.load();
        if (states[i].load() != kDone) {
            if (!loadNext(m_Cache)) std::this_thread::yield();
            continue;
        }
        if (jobs[i].pending) {
            Collect(*jobs[i].pending);
        } else {
            m_Entries[jobs[i].name] = Upload(jobs[i].name, std::move(jobs[i].surface));
        }
        uploaded = i + 1;
    }
    for (auto& thread : threads) thread.join();
    m_ForegroundBusy = false;
    m_Stats.loadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

void SpriteTextures::PreloadInBackground(const std::vector<std::string>& sprites) {
    StopBackground();
    for (const auto& name : sprites) {
        if (m_Entries.contains(name) || m_PendingByName.contains(name)) continue;
        auto pending = std::make_unique<Pending>();
        pending->name = name;
        pending->file = FileOf(name);  // resolved here: the name index is not shared with the workers
        m_PendingByName[name] = pending.get();
        m_Pending.push_back(std::move(pending));
    }
    if (m_Pending.empty()) return;
    m_BackgroundStart = std::chrono::steady_clock::now();
    const double scale = m_Scale;
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    // Leaves a core to the main thread, which goes on drawing meanwhile. Few: each
    // rasterising worker holds librsvg's full-size layers of its picture (several
    // megabytes for a background), and a cold start's peak memory grows with them.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 3u) - 1;
    for (unsigned w = 0; w < workers; ++w) {
        m_Workers.emplace_back([this, next, scale] {
            RasterCache cache(m_CacheFolder);
            for (std::size_t i = (*next)++; i < m_Pending.size(); i = (*next)++) {
                while (m_ForegroundBusy.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Pending& pending = *m_Pending[i];
                int waiting = Pending::kWaiting;
                if (!pending.state.compare_exchange_strong(waiting, Pending::kLoading)) continue;  // Get took it
                pending.surface = cache.Warm(pending.file, scale);
                pending.state = Pending::kDone;
            }
            SDL_TLSCleanup();  // SDL keeps per-thread error text; a plain thread must free it
        });
    }
}

void SpriteTextures::Collect(Pending& pending) {
    while (pending.state.load() == Pending::kLoading) std::this_thread::yield();
    if (pending.state.load() != Pending::kDone) return;
    SurfacePtr surface = pending.surface ? std::move(pending.surface) : m_Cache.Load(pending.file, m_Scale);
    m_Entries[pending.name] = Upload(pending.name, std::move(surface));
    pending.state = Pending::kTakenByGet;
    m_PendingByName.erase(pending.name);
}

void SpriteTextures::TakeReady() {
    if (++m_Frame % kStretchKeepFrames == 0) DropStretched(false);
    if (m_Pending.empty()) return;
    const bool keep = m_CacheFolder.empty();
    for (auto& pending : m_Pending) {
        if (pending->state.load() != Pending::kDone) continue;
        if (keep) {
            Collect(*pending);
            continue;
        }
        // On disk now: a sprite nobody draws holds no memory; Get reads it when it is drawn.
        pending->surface = SurfacePtr{};
        pending->state = Pending::kTakenByGet;
        m_PendingByName.erase(pending->name);
    }
    if (!m_PendingByName.empty()) return;
    StopBackground();  // every picture is in: the workers are done
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_BackgroundStart).count();
    log::Info("ART", "Sprites ready at scale {:.4f} in {:.0f} ms (in the background)", m_Scale, ms);
}

void SpriteTextures::StopBackground() {
    for (auto& worker : m_Workers) worker.join();
    m_Workers.clear();
    m_Pending.clear();
    m_PendingByName.clear();
}

std::vector<std::string> SpriteTextures::AllSprites() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_Root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() != ".svg") continue;
        fs::path rel = it->path().lexically_relative(m_Root);  // the walk's paths start with the root
        rel.replace_extension();
        names.push_back(rel.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vs
