#pragma once

#include <QObject>

namespace huelark {

// Whether the desktop prefers a dark appearance, followed live. The program
// uses PortalColorScheme; tests set the preference through FakeColorScheme.
class SystemColorScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    bool dark() const { return m_dark; }

signals:
    void darkChanged();

protected:
    explicit SystemColorScheme(bool dark, QObject *parent = nullptr);
    // Announces only real changes.
    void setDark(bool dark);

private:
    bool m_dark;
};

} // namespace huelark
