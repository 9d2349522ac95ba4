// Whether a list fits its file never depends on the compressor: a list that
// fits once each section takes the shorter of libdeflate's and zlib's level-9
// stream is saved, and the fit check says what the save does.
#include "FduBuilder.h"
#include "FduHarness.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"
#include "fdu/SaveSizeEstimate.h"
#include "fdu/SkippedSections.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace fdutest;
using namespace fdu::format;

namespace {

uint64_t aligned(uint64_t n)
{
    return (n + SectionAlignment - 1) / SectionAlignment * SectionAlignment;
}

QByteArray zlib9(const QByteArray& plain)
{
    uLongf length = compressBound(uLong(plain.size()));
    QByteArray out(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(plain.constData()),
              uLong(plain.size()), Z_BEST_COMPRESSION);
    out.truncate(qsizetype(length));
    return out;
}

// The image lengths of a saved file: as saved, and with each section's stream
// replaced by zlib's level-9 stream where that is shorter.
struct ImageLengths {
    uint64_t saved = 0;
    uint64_t shortest = 0;
};

ImageLengths imageLengths(const QByteArray& image)
{
    const fdu::ByteView view(image);
    const uint64_t dir = FirstSectionOffset + SectionHeaderSize;
    ImageLengths out{dir + view.u32(FirstSectionOffset + HeaderLength), dir + DirSections};
    for (uint32_t k = 0; k < view.u16(dir + DirCount); ++k) {
        const uint32_t id = view.u32(dir + DirEntries + DirEntrySize * k + EntryId);
        const qint64 at = savedSectionOffset(image, id);
        const uint64_t stored = view.u32(uint64_t(at) + HeaderLength);
        const uint64_t other = uint64_t(zlib9(savedSection(image, id)).size());
        out.shortest = aligned(out.shortest + SectionHeaderSize + qMin(stored, other));
    }
    return out;
}

} // namespace

TEST(FitWithEitherCompressor, AListThatFitsWithTheShorterStreamsIsSavedAndTheCheckAgrees)
{
    FduHarness h;
    ASSERT_TRUE(h.openPath(QStringLiteral(CE_DEMO_FDU)).ok());
    const ImageLengths lengths = imageLengths(h.save(QStringLiteral("roomy.fdu")));
    ASSERT_LT(lengths.shortest, lengths.saved) << "the demo has sections zlib packs shorter";

    const struct {
        uint64_t fileSize;
        bool fits;
    } cases[] = {
        {lengths.saved, true},
        {lengths.shortest, true},
        {lengths.shortest - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileSize);
        h.file.FileSize = uint32_t(c.fileSize);
        const fdu::FileResult saved = h.saveAs(QStringLiteral("tight.fdu"));
        EXPECT_EQ(saved.ok(), c.fits) << saved.text.toStdString();
        const dm::ops::SaveFit fit = fdu::estimateSaveFitOf(h.file, h.db);
        EXPECT_EQ(fit.imageBytes <= fit.fileBytes, c.fits) << fit.imageBytes << " of " << fit.fileBytes;
        if (!c.fits)
            continue;
        const QByteArray written = readFile(h.path(QStringLiteral("tight.fdu")));
        EXPECT_EQ(uint64_t(written.size()), c.fileSize);
        EXPECT_EQ(uint64_t(fit.imageBytes), imageLengths(written).saved) << "the check measures what the save wrote";
        FduHarness reread;
        ASSERT_TRUE(reread.openPath(h.path(QStringLiteral("tight.fdu"))).ok());
        EXPECT_EQ(reread.rows(reread.db.ServiceTable), h.rows(h.db.ServiceTable));
        EXPECT_FALSE(fdu::skippedSections(reread.file).any());
    }
}
