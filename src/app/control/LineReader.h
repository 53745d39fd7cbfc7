#pragma once
// Reads the control interface's request lines from a file descriptor without
// ever holding more than kMaxLineBytes of one line: the rest of a longer line
// is read and dropped up to its newline, so one huge line costs no memory and
// the next line is read as usual. A signal that interrupts the read is reported,
// so the caller can quit through the normal path.

#include <string>

namespace vs::control {

class LineReader {
public:
    enum class Result {
        Line,         ///< `line` holds the next line (without its newline)
        TooLong,      ///< the line was longer than kMaxLineBytes and was dropped
        End,          ///< end of input (a last line without newline came before)
        Interrupted,  ///< a signal arrived before a whole line
    };

    explicit LineReader(int fd) : m_Fd(fd) {}

    /// Reads the next line into `line`.
    Result Next(std::string& line);

private:
    int m_Fd;
    std::string m_Buffer;
    std::size_t m_Start = 0;
    bool m_Dropping = false;  // inside a line that is already too long
    bool m_AtEnd = false;
};

}  // namespace vs::control
