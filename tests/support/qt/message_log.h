/*
 * Diverts Qt's messages into a list, and hands them back to the previous handler on destruction.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every log line written while it lives.
class MessageLog {
public:
    MessageLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { s_lines << text; });
    }
    ~MessageLog() { qInstallMessageHandler(m_previous); }

    const QStringList &lines() const { return s_lines; }
    void clear() { s_lines.clear(); }

private:
    // Static because a message handler is a plain function pointer, which a capturing lambda can't
    // become.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};
