#pragma once

#include <thread>

namespace powerball::ui {

// Reading fontconfig's configuration (its XML files and font caches) is the largest part of
// measuring the window's first text. It needs nothing from Qt, so a second thread reads it
// while the main thread connects to the display; Qt's font database then finds it read.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is read (at once when it already is).
    void wait();

private:
    std::thread m_reader;
};

} // namespace powerball::ui
