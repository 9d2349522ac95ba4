// The sections a save packs: each a zlib stream with the 0x78 0xDA header that
// zlib's own inflate reads back to the length its header gives, together no
// larger than zlib's best level makes them, and byte for byte what one packer on
// one thread gives, however the threads shared the work.
#include "FduHarness.h"
#include "LargeList.h"
#include "PackedSections.h"
#include "fdu/CFdu.h"
#include "fdu/SectionPacker.h"

#include "datamodule/TDM_7xx.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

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
        // Each packed section inflates through zlib to the length its header gives, or this throws.
        std::vector<bench::PackedSection> sections;
        ASSERT_NO_THROW(sections = bench::packedSections(image)) << c.what;
        ASSERT_EQ(sections.size(), 12u) << c.what;
        size_t packedTotal = 0;
        fdu::SectionPacker oneThread;
        for (const bench::PackedSection& s : sections) {
            EXPECT_EQ(s.packed.left(2), QByteArray("\x78\xDA")) << c.what << ", section " << std::hex << s.id;
            EXPECT_EQ(oneThread.pack(s.plain), s.packed) << c.what << ", section " << std::hex << s.id;
            packedTotal += size_t(s.packed.size());
        }
        QByteArray scratch;
        EXPECT_LE(packedTotal, bench::deflateAll(sections, scratch)) << c.what;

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
        EXPECT_EQ(bench::zlibInflate(fdu::ByteView(packed), plain.size()), plain) << plain.size();
    }
}
