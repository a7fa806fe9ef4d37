/*
 * Joins paths and sets damaged files aside under numbered names. MoveAside lists the file's
 * folder, lets CopyNumber pick out the earlier copies, renames the file to a free higher number
 * and then deletes the lowest numbers beyond the limit. The rename comes before the deletions, so
 * a failed move costs no old copy.
 */
#include "platform/services/DataFolder.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"

namespace rt {

std::string DataFolder::PathCombine(std::string_view a, std::string_view b) {
    if (a.empty() || (!b.empty() && b.front() == '/')) {
        return std::string(b);
    }
    std::string out(a);
    while (!b.empty() && b.front() == '/') {
        b.remove_prefix(1);
    }
    // Both "a" and "a/" joined with "b" give "a/b"; an empty b leaves "a/".
    if (out.back() != '/') {
        out += '/';
    }
    out += b;
    return out;
}

namespace {

constexpr std::string_view DamagedMarker = ".damaged-";

// The n of "<name>.damaged-<n>", or 0 for any other name.
std::uint64_t CopyNumber(std::string_view candidate, std::string_view name) {
    if (candidate.size() <= name.size() + DamagedMarker.size() || candidate.substr(0, name.size()) != name ||
        candidate.substr(name.size(), DamagedMarker.size()) != DamagedMarker)
        return 0;
    const std::string_view digits = candidate.substr(name.size() + DamagedMarker.size());
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The digits must fill the rest of the name and fit 64 bits: "12x" or an overflowing number
    // gives 0, which MoveAside takes as no copy.
    return ec == std::errc() && end == digits.data() + digits.size() ? n : 0;
}

}  // namespace

std::string DataFolder::MoveAside(const std::string& path, std::size_t keep) {
    const std::size_t slash = path.rfind('/');
    // A file directly under the root keeps "/" as its folder, not an empty string.
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    std::vector<std::uint64_t> copies;
    for (const std::string& file : FileNames(folder))
        if (const std::uint64_t n = CopyNumber(file, name)) copies.push_back(n);
    std::sort(copies.begin(), copies.end());
    std::uint64_t next = copies.empty() ? 1 : copies.back() + 1;

    // Never over a copy, nor over a file made under that name since the folder was listed.
    std::string aside = path + std::string(DamagedMarker) + std::to_string(next);
    while (!RenameNoReplace(path, aside)) aside = path + std::string(DamagedMarker) + std::to_string(++next);
    // The new number exceeds every listed one, so the list stays sorted for the trimming below.
    // With copies 3 to 7 and keep 5, the new one is 8 and copy 3 is removed.
    copies.push_back(next);

    // The newest copies are the highest numbers; older ones go, so damage that repeats cannot fill the folder.
    const std::size_t drop = copies.size() > keep ? copies.size() - keep : 0;
    for (std::size_t k = 0; k < drop; ++k) {
        const std::string old = path + std::string(DamagedMarker) + std::to_string(copies[k]);
        try {
            DeleteFile(old);
            Log::Info("Removed the old damaged copy " + old + " (the newest " + std::to_string(keep) + " are kept)");
        } catch (const IoError& e) {
            // The damaged file has already been moved, so a failed deletion does not fail the
            // call.
            Log::Info(std::string("Could not remove the old damaged copy ") + old + ": " + e.what());
        }
    }
    return aside;
}

}  // namespace rt
