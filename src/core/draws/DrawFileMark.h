#pragma once

#include "base/FileStamp.h"
#include "draws/DrawHistory.h"

#include <cstdint>
#include <filesystem>

namespace powerball {

// How the draw file stood when a view last read it: this process's count of draw file
// writes and the file's stamp. A write of this process changes the count even where the
// stamp cannot tell (a draw replaced within one tick of a coarse clock); another program's
// write changes the stamp.
struct DrawFileMark {
    std::uint64_t writes = 0;
    FileStamp stamp;

    static DrawFileMark of(const std::filesystem::path& file) {
        return {DrawHistory::writeCount(), FileStamp::of(file)};
    }
    bool operator==(const DrawFileMark&) const = default;
};

} // namespace powerball
