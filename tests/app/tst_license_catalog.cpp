/*
 * Checks the texts LicenseCatalog builds for the components it lists: a component's notice first,
 * then the licences it names. The first test walks the entries by index, the same index that
 * text() takes, and looks for a known phrase of each licence. The second takes the zlib entry and
 * checks how wrapped lines are joined into paragraphs while list items stay on lines of their own.
 */
#include "app/about/license_catalog.h"

#include <QTest>

using namespace huelark;

class TstLicenseCatalog : public QObject {
    Q_OBJECT

private slots:
    // Every licence a component names ships in the resources, whole.
    void eachComponentShowsItsNoticeAndFullTexts()
    {
        // Maps a licence name to a phrase from its text. A component that names a licence not in
        // this table fails the test, so a new licence needs a row here.
        const QHash<QString, QString> firstLines {
            { "LGPL-3.0", "GNU LESSER GENERAL PUBLIC LICENSE" },
            { "GPL-3.0", "GNU GENERAL PUBLIC LICENSE" },
            { "Apache-2.0", "Apache License" },
            { "MIT", "Permission is hereby granted, free of charge" },
            { "Zlib", "This software is provided 'as-is'" },
            { "BSD-3-Clause", "Redistribution and use in source and binary forms" },
        };
        const LicenseCatalog catalog;
        // The two lists must be equally long, since a position in one is meant to serve for the
        // other.
        QCOMPARE(catalog.components().size(), int(catalog.entries().size()));
        for (int i = 0; i < int(catalog.entries().size()); ++i) {
            const auto &component = catalog.entries()[std::size_t(i)];
            const QString text = catalog.text(i);
            QVERIFY2(text.startsWith(component.notice), qPrintable(component.name));
            // Without this, a component with no licences would skip the loop below and pass.
            QVERIFY(!component.texts.isEmpty());
            for (const QString &name : component.texts) {
                QVERIFY2(firstLines.contains(name), qPrintable(name));
                QVERIFY2(text.contains(firstLines[name]), qPrintable(component.name + ": " + name));
            }
            // A notice with only a title or a first line would pass the checks above; the length
            // shows that a real text follows.
            QVERIFY2(text.size() > 1000, qPrintable(component.name));
        }
        // The indexes just outside both ends, -1 and the size itself, give an empty string.
        QCOMPARE(catalog.text(-1), QString());
        QCOMPARE(catalog.text(int(catalog.entries().size())), QString());
    }

    // A paragraph flows as one line; paragraphs stay apart.
    void paragraphsFlowAsOneLine()
    {
        const LicenseCatalog catalog;
        int zlib = 0;
        // Relies on the catalogue having an entry named exactly "zlib", since the name is the
        // loop's only way to stop.
        while (catalog.entries()[std::size_t(zlib)].name != "zlib")
            ++zlib;
        const QStringList paragraphs = catalog.text(zlib).split("\n\n");
        // Paragraph 0 comes before the licence's opening sentence. The line breaks inside the
        // paragraph become spaces, while the two spaces after "warranty." stay. value() gives an
        // empty string if the paragraph is missing, so the comparison fails without reading past
        // the list.
        QCOMPARE(paragraphs.value(1),
            "This software is provided 'as-is', without any express or implied warranty.  In no event will "
            "the "
            "authors be held liable for any damages arising from the use of this software.");
        // A list keeps one line per item.
        const QStringList items = paragraphs.value(3).split('\n');
        // Checked before indexing: a failed comparison leaves the test, so items[2] is read only
        // when it exists.
        QCOMPARE(items.size(), 3);
        QVERIFY(items[0].startsWith(
            "1. The origin of this software must not be misrepresented; you must not claim"));
        QVERIFY(items[2].startsWith("3. This notice may not be removed"));
    }
};

QTEST_GUILESS_MAIN(TstLicenseCatalog)
#include "tst_license_catalog.moc"
