/*
 * Sorts the input events of the application into keyboard and pointer use and keeps the latest
 * verdict in one flag. An application-wide filter runs before the receiver's own handling, so a
 * handler that reads the flag already finds it updated.
 */
#include "app/input/input_modality.h"

#include <QCoreApplication>
#include <QEvent>

namespace huelark {

InputModality::InputModality(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputModality::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // A shortcut is matched before its key press is delivered, if it ever is.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        setKeyboard(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        setKeyboard(false);
        break;
    default:
        break;
    }
    // The base class returns false, so events are only observed and still reach their receivers.
    return QObject::eventFilter(watched, event);
}

void InputModality::setKeyboard(bool keyboard)
{
    if (m_keyboard == keyboard)
        return;
    m_keyboard = keyboard;
    emit keyboardChanged();
}

} // namespace huelark
