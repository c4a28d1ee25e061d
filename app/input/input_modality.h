#pragma once

#include <QObject>

namespace huelark {

// Whether the user is working the program from the keyboard: true from a key
// press on, false again from a press of a mouse button, a touch or a wheel.
// Screens ask it where one action moves the focus to another control, so the
// focus ring shows after a keyboard action and never after a click.
class InputModality : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

public:
    // Watches the events of the whole application (QCoreApplication must exist).
    explicit InputModality(QObject *parent = nullptr);

    bool keyboard() const { return m_keyboard; }

signals:
    void keyboardChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setKeyboard(bool keyboard);

    bool m_keyboard = false;
};

} // namespace huelark
