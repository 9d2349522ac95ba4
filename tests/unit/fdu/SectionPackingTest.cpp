// The sections a save packs: each a zlib stream with the 0x78 0xDA header that
// zlib's own inflate reads back to the length its header gives, together no
// larger than zlib's best level makes them, and byte for byte what one packer on
// one thread gives, however the threads shared the work.
#include "FduHarness.h"
#include "LargeList.h"
#include "fdu/CFdu.h"
#include "fdu/FduFormat.h"
#include "fdu/Section.h"
#include "fdu/SectionPacker.h"

#include "datamodule/TDM_7xx.h"

#include <zlib.h>

#include <functional>

#include <gtest/gtest.h>

using namespace fdu::format;

namespace {

struct StoredSection {
    uint32_t id = 0;
    QByteArray packed;
    uint32_t plainLength = 0; // the header's Crc
};

std::vector<StoredSection> storedSections(const QByteArray& image)
{
    std::vector<StoredSection> out;
    fdu::SectionView dir;
    if (!fdu::SectionView::at(fdu::ByteView(image), FirstSectionOffset, dir))
        return out;
    for (uint32_t i = 0; i < dir.data.u16(DirCount); ++i) {
        fdu::SectionView s;
        if (fdu::SectionView::at(dir.data, dir.data.u32(DirEntries + DirEntrySize * i + EntryOffset), s))
            out.push_back({s.Id, s.data.toByteArray(), s.Crc});
    }
    return out;
}

// zlib's own inflate; a null array when the stream is refused or is not `length` bytes.
QByteArray zlibInflate(const QByteArray& packed, uint32_t length)
{
    QByteArray plain(qsizetype(length) + 1, '\0'); // one more: a longer stream is caught
    uLongf got = uLongf(plain.size());
    if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &got, reinterpret_cast<const Bytef*>(packed.constData()),
                   uLong(packed.size()))
            != Z_OK
        || got != length)
        return {};
    plain.truncate(qsizetype(got));
    return plain;
}

qsizetype zlibBestSize(const QByteArray& plain)
{
    uLongf length = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(plain.constData()),
              uLong(plain.size()), 9);
    return qsizetype(length);
}

QByteArray demoSaved()
{
    fdutest::FduHarness h;
    return h.openPath(QStringLiteral(CE_DEMO_FDU)).ok() ? h.save() : QByteArray();
}

} // namespace

TEST(SectionPacking, SavedListsAreZlibStreamsNoLargerThanZlibBest)
{
    const struct {
        const char* what;
        std::function<QByteArray()> saved;
        int services;
    } cases[] = {
        {"demo list", demoSaved, -1},
        {"8,000 channels", [] { return bench::largeListImage(8000); }, 8000},
    };
    for (const auto& c : cases) {
        const QByteArray image = c.saved();
        const std::vector<StoredSection> sections = storedSections(image);
        ASSERT_EQ(sections.size(), 12u) << c.what;
        qsizetype packedTotal = 0, zlibTotal = 0;
        fdu::SectionPacker oneThread;
        for (const StoredSection& s : sections) {
            const QByteArray plain = zlibInflate(s.packed, s.plainLength);
            ASSERT_FALSE(plain.isNull()) << c.what << ", section " << std::hex << s.id;
            EXPECT_EQ(s.packed.left(2), QByteArray("\x78\xDA")) << c.what << ", section " << std::hex << s.id;
            EXPECT_EQ(oneThread.pack(plain), s.packed) << c.what << ", section " << std::hex << s.id;
            packedTotal += s.packed.size();
            zlibTotal += zlibBestSize(plain);
        }
        EXPECT_LE(packedTotal, zlibTotal) << c.what;

        // What zlib reads back is the list itself.
        fdutest::FduHarness h;
        ASSERT_TRUE(h.open(image).ok()) << c.what;
        if (c.services > 0) {
            EXPECT_EQ(h.rows(h.db.ServiceTable), c.services) << c.what;
        }
        EXPECT_EQ(h.save(), image) << c.what << ": saved again unchanged";
    }
}

// Empty, tiny, incompressible and long repetitive data: all come back whole.
TEST(SectionPacking, AnyDataComesBackWholeThroughZlib)
{
    QByteArray noise(300000, '\0');
    uint32_t x = 12345;
    for (char& b : noise) {
        x = x * 1103515245u + 12345u;
        b = char(x >> 24);
    }
    const QByteArray inputs[] = {QByteArray(), QByteArray("A"), noise, QByteArray(2 << 20, '\x5A')};
    fdu::SectionPacker packer;
    for (const QByteArray& plain : inputs) {
        const QByteArray packed = packer.pack(plain);
        EXPECT_EQ(packed.left(2), QByteArray("\x78\xDA")) << plain.size();
        EXPECT_EQ(zlibInflate(packed, uint32_t(plain.size())), plain) << plain.size();
    }
}
