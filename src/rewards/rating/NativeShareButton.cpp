/*
 * Shares a picture of the screen through a routine that spans several frames. Share starts it, and
 * the routine makes the folder, starts the screen grab, waits for the file and passes its URL to
 * the system's opener. isSharing stays set throughout, so each way out has to clear it, directly
 * or through Fail, or the button would stay dead.
 */
#include "rewards/rating/NativeShareButton.h"

#include <filesystem>
#include <system_error>

#include "core/game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/services/Services.h"
#include "ui/menu/MenuText.h"

namespace vs {

void NativeShareButton::Start() {
    m_Subject = menu::Localize("sharing_subject");
    m_Text = menu::Localize("sharing_text");
}

void NativeShareButton::Share() {
    if (isSharing) return;
    isSharing = true;
    StartRoutine(ShareScreenshot());
}

void NativeShareButton::Fail(std::string_view why) {
    log::Warning("SHARE", "the share failed: {}", why);
    if (GameManager* manager = GameManager::Instance.Get()) manager->Alert("share_failed");
    isSharing = false;
}

Routine NativeShareButton::ShareScreenshot() {
    co_await EndOfFrame{};  // the frame is fully drawn
    const std::filesystem::path folder = Resources::TemporaryCachePath();
    const std::filesystem::path file = folder / kFileName;
    log::Info("SHARE", "file path : {}", file.string());
    std::error_code error;
    // The error_code form reports failure without throwing, and a folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Fail("the cache folder " + folder.string() + " cannot be made: " + error.message());
        co_return;
    }
    if (!Services::Screen().Begin(file)) {
        Fail("no picture of the screen");
        co_return;
    }
    // The picture is still being written after Begin returns; opening it earlier could hand over
    // an incomplete file.
    co_await WaitUntil([] { return Services::Screen().State() != IScreenGrabber::Progress::Writing; });
    if (Services::Screen().State() != IScreenGrabber::Progress::Written) {
        Fail(file.string() + " cannot be written");
        co_return;
    }
    log::Info("SHARE", "sharing {} ({}): \"{}\" / \"{}\"", file.string(), kMimeType, m_Subject, m_Text);
    // A failed open is only logged, with no alert.
    if (!Services::Opener().Open(FileUrl(file))) log::Warning("SHARE", "the system could not open {}", file.string());
    isSharing = false;
}

}  // namespace vs
