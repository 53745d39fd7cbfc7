#pragma once
// The in-memory cache of sprite textures at the window's scale. A sprite is
// named by its path below assets/sprites without the extension
// ("ui/button_blue"); its picture comes from the disk cache or librsvg.
// Changing the scale drops the textures; they are made again when next drawn.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/window/RasterCache.h"
#include "platform/window/ScreenQuad.h"


namespace vs {

class SpriteTextures final : public TextureStretcher {
    /// Hashing that lets the name maps be searched with a string_view, so a frame's
    /// lookups of sprites already made build no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <typename Value>
    using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

public:
    struct Entry {
        SDL_Texture* texture = nullptr;  ///< nullptr for a sprite that failed to load
        int pixelWidth = 0;
        int pixelHeight = 0;
        float width = 0.0f;   ///< size in reference pixels
        float height = 0.0f;
        bool opaque = false;  ///< every pixel fully opaque (drawn without blending when untinted)
    };
    struct Stats {
        int loaded = 0;
        int failed = 0;
        double loadMs = 0.0;  ///< disk reads, rasterising and texture uploads
    };

    /// Draws with `renderer` (not owned); pictures come from `spritesRoot` through `cache`.
    SpriteTextures(SDL_Renderer* renderer, std::filesystem::path spritesRoot, std::filesystem::path cacheFolder);
    ~SpriteTextures() override;
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// Sets the ratio of screen pixels to reference pixels (quantised); a new
    /// value frees every texture.
    void SetScale(double scale);
    [[nodiscard]] double scale() const { return m_Scale; }

    /// The texture of `sprite` ("ui/button_blue", or a bare "button_blue" found in
    /// any folder), made on first use. A sprite that cannot be read
    /// gives an entry without texture (logged once).
    const Entry& Get(std::string_view sprite);

    /// Gets `sprites` ready without waiting, so that drawing one later never waits on
    /// librsvg: workers rasterise into the disk cache the pictures it lacks (with a
    /// warm cache they read nothing). Only a drawn sprite holds a texture: Get of a
    /// sprite still on its way takes the worker's picture as soon as it is there (or
    /// makes it itself when no worker has started on it yet). Without a disk cache the
    /// workers' pictures are kept as textures instead, since nothing else would keep them.
    void PreloadInBackground(const std::vector<std::string>& sprites);
    /// Lets go of the pictures the background workers have finished (uploads them
    /// without a disk cache), and of stretched copies no recent frame drew. Call once a frame.
    void TakeReady();
    /// A sprite texture's `part` stretched to `width` x `height`, made the second frame
    /// in a row that asks for it (a size met once, as a growing label's, is stretched
    /// on the draw) and kept while frames draw it. Nullptr for a texture of another owner.
    SDL_Texture* Stretched(SDL_Texture* texture, const SDL_Rect& part, int width, int height) override;
    /// While on, Get of a sprite that must be rasterised (its picture is not in the
    /// disk cache yet) answers an entry without texture and notes the sprite, so that a
    /// frame meeting many new pictures (a first start's first frames of a scene) makes
    /// them together with MakeDeferred rather than one after another. A picture the disk
    /// cache holds is read at once, as without it.
    void DeferNewSprites(bool on);
    /// Makes the sprites Get left out while deferring, several at a time on helper
    /// threads (the background workers hold off meanwhile; uploads stay on this thread).
    /// True when there were any: the frame that met them must be drawn again.
    bool MakeDeferred();
    /// Every sprite name below the sprites folder.
    [[nodiscard]] std::vector<std::string> AllSprites() const;

    [[nodiscard]] const Stats& stats() const { return m_Stats; }
    /// Changes whenever textures are freed (a new scale): a texture of another
    /// generation may have the address of one of this.
    [[nodiscard]] std::uint64_t generation() const { return m_Generation; }
    /// How many stretched copies are kept (for tests and the profile).
    [[nodiscard]] std::size_t stretchedCopies() const;

private:
    /// A picture on its way from a background worker.
    struct Pending {
        enum State : int { kWaiting, kLoading, kDone, kTakenByGet };
        std::string name;
        std::filesystem::path file;
        std::atomic<int> state{kWaiting};
        SurfacePtr surface;  // written by the worker before state becomes kDone; empty when already on disk
    };
    /// Uploads a pending picture the workers finished (waiting while one is at work on
    /// it), read from the disk cache when the worker found it there.
    void Collect(Pending& pending);
    /// Whether Get leaves `key` out for MakeDeferred (noting it) rather than making it now.
    bool Defers(const std::string& key);
    /// Waits for the background workers and forgets what they had not handed over.
    void StopBackground();

    Entry Upload(std::string_view sprite, SurfacePtr surface);
    [[nodiscard]] std::filesystem::path FileOf(std::string_view sprite) const;
    void Clear();

    SDL_Renderer* m_Renderer;
    std::filesystem::path m_Root;
    std::filesystem::path m_CacheFolder;
    RasterCache m_Cache;
    double m_Scale = 0.5;
    bool m_Software = false;  ///< drawing with SDL's software renderer
    ByName<Entry> m_Entries;
    mutable std::unordered_map<std::string, std::string> m_ByStem;  // "coin" -> "icons/coin"
    Stats m_Stats;
    std::uint64_t m_Generation = 0;
    /// A stretched copy, by its source texture, part and size.
    struct StretchKey {
        SDL_Texture* texture;
        int x, y, w, h, width, height;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& k) const;
    };
    struct StretchCopy {
        SDL_Texture* texture = nullptr;  ///< nullptr until a second frame asks
        std::uint64_t lastFrame = 0;
    };
    /// Frees the stretched copies no frame drew for a while (or all of them).
    void DropStretched(bool all);
    std::unordered_map<StretchKey, StretchCopy, StretchKeyHash> m_Stretched;
    std::unordered_set<SDL_Texture*> m_Owned;  // the entries' textures
    std::uint64_t m_Frame = 1;
    std::vector<std::unique_ptr<Pending>> m_Pending;
    ByName<Pending*> m_PendingByName;
    std::vector<std::thread> m_Workers;
    std::chrono::steady_clock::time_point m_BackgroundStart;
    bool m_Deferring = false;
    std::vector<std::string> m_Deferred;
    /// Set while MakeDeferred's helpers work: the background workers take nothing new,
    /// so that the cores (and the memory rasterising holds) go to what is drawn now.
    std::atomic<bool> m_ForegroundBusy{false};
};

}  // namespace vs
