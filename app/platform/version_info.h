#pragma once

#include <QObject>
#include <QString>

namespace huelark {

// A product version "1.2.0+7" split at its plus signs: the first piece is the
// version, the second the build number; a missing piece is empty.
struct ProductVersion {
    QString version;
    QString buildNumber;
};
ProductVersion splitProductVersion(const QString &productVersion);

// The program's own name, version and build number, as the platform reports
// them. Screens reach it as the VersionInfo singleton; the program uses
// ApplicationVersionInfo, tests a fake.
//
// Until the platform answers, each field is "Unknown". request() asks the
// platform the first time only: the answer is kept for the rest of the
// process, and nothing ever waits for it.
class VersionInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool known READ known NOTIFY answered)
    Q_PROPERTY(QString applicationName READ applicationName NOTIFY answered)
    Q_PROPERTY(QString version READ version NOTIFY answered)
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY answered)

public:
    bool known() const { return m_known; }
    QString applicationName() const { return m_applicationName; }
    QString version() const { return m_version.version; }
    QString buildNumber() const { return m_version.buildNumber; }

    // Asks the platform unless it was asked already.
    Q_INVOKABLE void request();

signals:
    void answered();

protected:
    explicit VersionInfo(QObject *parent = nullptr);

    // Starts asking the platform; the answer comes back through answer().
    virtual void ask() = 0;
    // Takes the platform's answer; one that nobody asked for is ignored.
    void answer(const QString &applicationName, const QString &productVersion);
    // Back to the placeholders, as if never asked.
    void reset();

private:
    bool m_asked = false;
    bool m_known = false;
    QString m_applicationName;
    ProductVersion m_version;
};

} // namespace huelark
