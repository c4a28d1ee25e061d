#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace huelark {

class PreferenceStore;

// Which color formats the Color Formats page shows and in what order: hex and
// every space of core/colorspace, each shown or not. Kept in the preference
// file (key colorFormats: the shown ids in order, separated by spaces; the
// hidden follow in the default order). Without the key every format is
// shown in the default order; unknown ids in it are skipped.
class ColorFormatChoice : public QAbstractListModel {
    Q_OBJECT
    // The ids of the shown formats, in order.
    Q_PROPERTY(QStringList shownFormats READ shownFormats NOTIFY shownFormatsChanged)

public:
    enum Role { FormatRole = Qt::UserRole + 1, ShownRole };

    explicit ColorFormatChoice(PreferenceStore &preferences, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList shownFormats() const;

    // Each stores the choice; a row or place outside the list changes nothing.
    Q_INVOKABLE void setShown(int row, bool shown);
    Q_INVOKABLE void move(int from, int to);

    // "hex", then the spaces' names in their order.
    static QStringList defaultOrder();

signals:
    void shownFormatsChanged();

private:
    struct Format {
        QString id;
        bool shown;
    };
    void store();

    PreferenceStore &m_preferences;
    QList<Format> m_formats;
};

} // namespace huelark
