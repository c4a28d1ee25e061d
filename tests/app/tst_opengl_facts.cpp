/*
 * Checks that the renderer name reported by OpenGL is enough to tell software drawing from a real
 * GPU.
 */
#include "app/platform/opengl_facts.h"

#include <QTest>

using huelark::isEmulatedGpu;

class TestOpenGlFacts : public QObject {
    Q_OBJECT

private slots:
    void emulatedGpusAreToldFromRealOnes_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("emulated");
        // The name goes on with version details, so it can't be matched as a whole. "LLVM" alone
        // proves nothing either, as the Radeon row shows.
        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("old swrast") << "Software Rasterizer" << true;
        // Real GPUs whose names mention LLVM or Mesa.
        QTest::newRow("radeon") << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"
                                << false;
        QTest::newRow("intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        QTest::newRow("nvidia") << "NVIDIA GeForce RTX 3060/PCIe/SSE2" << false;
        // virgl passes the drawing on to the host's GPU, named in the brackets, so it doesn't
        // count as emulated.
        QTest::newRow("virgl") << "virgl (NVIDIA GeForce RTX 3060)" << false;
    }

    void emulatedGpusAreToldFromRealOnes()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, emulated);
        QCOMPARE(isEmulatedGpu(renderer), emulated);
    }
};

QTEST_GUILESS_MAIN(TestOpenGlFacts)
#include "tst_opengl_facts.moc"
