// The version text: zero-terminated, shown in the window title.
#include "fdu/VersionSection.h"

#include "fdu/FduFormat.h"

namespace fdu {

using namespace format;

bool readVersion(LoadContext& load, const SectionView& section)
{
    // The search for the terminating zero covers at most VersionMaxScan bytes, so a section
    // without a zero in that reach is refused rather than read to its end.
    const int64_t end = section.data.sub(0, qMin<uint64_t>(section.data.size(), VersionMaxScan)).findZero(0);
    if (end < 0)
        return load.refuse(QStringLiteral("skipped: version text without an end"));
    load.file.Version = section.data.sub(0, uint64_t(end)).toByteArray();
    return true;
}

SectionOut writeVersion(const SaveContext& save)
{
    SectionOut out;
    out.Id = Id::Version;
    // Text longer than VersionWritten is cut; ensure then grows the section to at least
    // VersionLength bytes.
    out.data.putBytes(0, save.file.Version.left(VersionWritten));
    out.data.ensure(VersionLength);
    return out;
}

} // namespace fdu
