/*
 * Hands out lines from a buffer refilled by 64 KiB reads, with m_Start marking the first byte not
 * yet returned. Each pass looks for a newline before it reads, so several lines that arrived
 * together are returned without another read.
 */
#include "app/control/LineReader.h"

#include <unistd.h>

#include <cerrno>

#include "app/control/LineBounds.h"

namespace vs::control {

LineReader::Result LineReader::Next(std::string& line) {
    constexpr std::size_t kChunk = std::size_t{64} * 1024;
    for (;;) {
        const auto newline = m_Buffer.find('\n', m_Start);
        if (newline != std::string::npos) {
            // A line of exactly kMaxLineBytes passes. If its beginning was already discarded, even
            // a short remainder is TooLong.
            const bool dropped = m_Dropping || newline - m_Start > kMaxLineBytes;
            line.assign(m_Buffer, m_Start, dropped ? 0 : newline - m_Start);
            m_Start = newline + 1;
            m_Dropping = false;
            return dropped ? Result::TooLong : Result::Line;
        }
        // No newline yet: drop what cannot be part of a line within the limit.
        if (m_Buffer.size() - m_Start > kMaxLineBytes) {
            m_Dropping = true;
            m_Buffer.clear();
            m_Start = 0;
        } else if (m_Start > 0) {
            m_Buffer.erase(0, m_Start);
            m_Start = 0;
        }
        if (m_AtEnd) {
            if (m_Buffer.empty() && !m_Dropping) return Result::End;
            const bool dropped = m_Dropping;
            line = dropped ? std::string() : m_Buffer;
            m_Buffer.clear();
            m_Dropping = false;
            return dropped ? Result::TooLong : Result::Line;
        }
        const std::size_t old = m_Buffer.size();
        m_Buffer.resize(old + kChunk);
        const ssize_t got = ::read(m_Fd, m_Buffer.data() + old, kChunk);
        // Cuts the unread part of the chunk, also on failure, or its zero bytes would count as
        // input.
        m_Buffer.resize(old + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got == 0) {
            m_AtEnd = true;
        } else if (got < 0) {
            // Buffer and flags are kept, so the next call resumes the same line.
            if (errno == EINTR) return Result::Interrupted;
            m_AtEnd = true;
        }
    }
}

}  // namespace vs::control
