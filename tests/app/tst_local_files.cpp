// The file dialog's view of names and folders: a typed name resolved
// against the folder, the way up, paths as shown, filters split.
#include "app/files/local_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using huelark::LocalFiles;

// Qt Test runs the private slots in the order they stand. A slot ending in _data is no test
// itself: it fills the table for the slot of the same name, which then runs once per row.
class TestLocalFiles : public QObject {
    Q_OBJECT

private slots:
    void resolvesATypedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "a.gpl"
                               << "/data/work/a.gpl";
        QTest::newRow("in a subfolder") << "old/a.gpl"
                                        << "/data/work/old/a.gpl";
        // The two dots drop "work" from /data/work, which leaves /data/b/a.gpl. None of these
        // folders is created here, so the answer has to come from the text of the path.
        QTest::newRow("up and across") << "../b/a.gpl"
                                       << "/data/b/a.gpl";
        QTest::newRow("absolute") << "/tmp/a.gpl"
                                  << "/tmp/a.gpl";
        // The expected path is built at run time, since the home folder differs between machines
        // and users.
        QTest::newRow("from home") << "~/a.gpl" << QDir::homePath() + "/a.gpl";
        // From here on an empty path means that no file is named and the result must be an empty
        // URL.
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("a folder's form") << "old/" << QString();
        QTest::newRow("dot") << "." << QString();
        QTest::newRow("dot dot") << ".." << QString();
    }

    void resolvesATypedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        const QUrl resolved = LocalFiles().resolve(QUrl::fromLocalFile("/data/work"), name);
        QCOMPARE(resolved.isEmpty() ? QString() : resolved.toLocalFile(), path);
    }

    void walksUpAndShowsPaths()
    {
        const LocalFiles files;
        QCOMPARE(
            files.parentFolder(QUrl::fromLocalFile("/data/work/a.gpl")), QUrl::fromLocalFile("/data/work"));
        QCOMPARE(files.parentFolder(QUrl::fromLocalFile("/data")), QUrl::fromLocalFile("/"));
        // The root is its own parent, so a walk upwards ends there instead of reaching an empty
        // URL.
        QCOMPARE(files.parentFolder(QUrl::fromLocalFile("/")), QUrl::fromLocalFile("/"));
        QCOMPARE(files.fileName(QUrl::fromLocalFile("/data/work/a.gpl")), "a.gpl");
        QCOMPARE(files.displayPath(QUrl::fromLocalFile(QDir::homePath())), "~");
        QCOMPARE(files.displayPath(QUrl::fromLocalFile(QDir::homePath() + "/Documents")), "~/Documents");
        // A folder whose name starts like home's is not in it.
        QCOMPARE(files.displayPath(QUrl::fromLocalFile(QDir::homePath() + "x")), QDir::homePath() + "x");
        // A trailing slash makes two QUrl values unequal, so the paths have to be compared without
        // it.
        QVERIFY(files.samePath(QUrl::fromLocalFile("/data/work/"), QUrl::fromLocalFile("/data/work")));
        QVERIFY(!files.hasPath(QUrl()));
        // This URL does have a path, /a.gpl, but it is not one on this machine.
        QVERIFY(!files.hasPath(QUrl("https://example.com/a.gpl")));
    }

    // Whatever is at the name counts: replacing a dangling link or a folder
    // would be as much a surprise as replacing a file.
    void tellsWhatExists()
    {
        QTemporaryDir folder;
        const LocalFiles files;
        const auto url = [&folder](const char *name) { return QUrl::fromLocalFile(folder.filePath(name)); };
        QFile file(folder.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "nowhere" is never created, so the link leads to nothing. A check that follows links
        // would call the name free.
        QVERIFY(QFile::link(folder.filePath("nowhere"), folder.filePath("dangling")));
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        QVERIFY(files.exists(url("file")));
        QVERIFY(files.exists(url("dangling")));
        QVERIFY(files.exists(url("sub")));
        QVERIFY(!files.exists(url("new")));
        QVERIFY(!files.exists(QUrl()));
        QVERIFY(files.isFolder(url("sub")));
        QVERIFY(!files.isFolder(url("file")));
    }

    void splitsNameFilters()
    {
        const LocalFiles files;
        QCOMPARE(files.globsOf("Palette files (*.gpl *.ase)"), QStringList({ "*.gpl", "*.ase" }));
        QCOMPARE(files.globsOf("Tutti i file (*)"), QStringList({ "*" }));
        // With no brackets to read, the filter falls back to showing everything rather than
        // nothing.
        QCOMPARE(files.globsOf("no globs"), QStringList({ "*" }));
        // The label is the text before the brackets. "(*.txt)" has none there, so it stays whole
        // instead of turning into an empty label.
        QCOMPARE(
            files.labelsOf(QStringList({ "Palette files (*.gpl *.ase)", "PDF (*.pdf)", "(*.txt)", "plain" })),
            QStringList({ "Palette files", "PDF", "(*.txt)", "plain" }));
    }
};

QTEST_GUILESS_MAIN(TestLocalFiles)
#include "tst_local_files.moc"
