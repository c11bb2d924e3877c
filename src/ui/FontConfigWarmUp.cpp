#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace powerball::ui {

// fontconfig guards its one configuration itself: should Qt ask for it before this thread is
// done, one of the two readings is kept and the other dropped.
FontConfigWarmUp::FontConfigWarmUp() : m_reader([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
    wait();
}

void FontConfigWarmUp::wait() {
    if (m_reader.joinable())
        m_reader.join();
}

} // namespace powerball::ui
