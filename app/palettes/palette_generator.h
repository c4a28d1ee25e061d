#pragma once

#include "app/palettes/palette_entry_model.h"
#include "app/palettes/scheme_role_model.h"
#include "core/palette/palette_entry.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace huelark {

class PaletteLibrary;

// The generator screen's state: the seed, the optional second color and the
// kind of palette (a Material scheme, with its variant and contrast level,
// among them), and the entries they give, computed again at once on every
// change (a picker drag changes the seed many times a second). It never
// touches the working color of ColorService. save() adds the entries to the
// library and tells the user when the write has completed or failed.
class PaletteGenerator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/palettes/palette_library.h")
    Q_PROPERTY(huelark::PaletteLibrary *library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(QColor seedColor READ seedColor WRITE setSeedColor NOTIFY seedColorChanged)
    // An invalid color while none has been chosen.
    Q_PROPERTY(QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY secondaryColorChanged)
    Q_PROPERTY(bool hasSecondaryColor READ hasSecondaryColor NOTIFY secondaryColorChanged)
    // What the second-color circle shows: the second color, grey while absent.
    Q_PROPERTY(QColor secondaryDisplayColor READ secondaryDisplayColor NOTIFY secondaryColorChanged)
    // Where the picker starts for the second color: the second color, red
    // while absent.
    Q_PROPERTY(QColor secondaryStartColor READ secondaryStartColor NOTIFY secondaryColorChanged)
    Q_PROPERTY(GenerationType generationType READ generationType WRITE setGenerationType NOTIFY
            generationTypeChanged)
    // The contrast pairs' text while no second color is chosen; the screen
    // binds the translated text so the entries follow the language.
    Q_PROPERTY(QString chooseSecondColorMessage READ chooseSecondColorMessage WRITE
            setChooseSecondColorMessage NOTIFY chooseSecondColorMessageChanged)
    Q_PROPERTY(huelark::PaletteEntryModel *entries READ entries CONSTANT)
    // The Material scheme kind: its variant (the index in the variants'
    // order: tonal spot, neutral, vibrant, expressive, fidelity, content,
    // monochrome, rainbow, fruit salad), its contrast level (-1..1; others
    // are clamped), and its roles light and dark.
    Q_PROPERTY(int schemeVariant READ schemeVariant WRITE setSchemeVariant NOTIFY schemeVariantChanged)
    Q_PROPERTY(double contrastLevel READ contrastLevel WRITE setContrastLevel NOTIFY contrastLevelChanged)
    Q_PROPERTY(huelark::SchemeRoleModel *schemeRoles READ schemeRoles CONSTANT)
    // What a saved scheme's entries are called: "%1" is the role's name;
    // the screen binds the translated texts.
    Q_PROPERTY(QString lightRoleName READ lightRoleName WRITE setLightRoleName NOTIFY roleNamesChanged)
    Q_PROPERTY(QString darkRoleName READ darkRoleName WRITE setDarkRoleName NOTIFY roleNamesChanged)

public:
    enum GenerationType { HighFidelity, Standard, ContrastPairs, MaterialScheme };
    Q_ENUM(GenerationType)

    static constexpr QRgb defaultSeed = 0xFF2196F3;
    static constexpr QRgb absentColor = 0xFF9E9E9E;
    static constexpr QRgb secondaryPickerStart = 0xFFF44336;

    explicit PaletteGenerator(QObject *parent = nullptr);
    explicit PaletteGenerator(PaletteLibrary *library, QObject *parent = nullptr);

    PaletteLibrary *library() const { return m_library; }
    void setLibrary(PaletteLibrary *library);

    QColor seedColor() const { return m_seed; }
    // There is always a seed: an invalid color leaves it as it is.
    void setSeedColor(const QColor &color);
    QColor secondaryColor() const { return m_secondary; }
    // An invalid color makes the second color absent again.
    void setSecondaryColor(const QColor &color);
    bool hasSecondaryColor() const { return m_secondary.isValid(); }
    QColor secondaryDisplayColor() const;
    QColor secondaryStartColor() const;
    GenerationType generationType() const { return m_type; }
    void setGenerationType(GenerationType type);
    QString chooseSecondColorMessage() const { return m_chooseSecondColorMessage; }
    void setChooseSecondColorMessage(const QString &message);
    PaletteEntryModel *entries() { return &m_model; }
    int schemeVariant() const { return m_schemeVariant; }
    // An index outside the variants is ignored.
    void setSchemeVariant(int variant);
    double contrastLevel() const { return m_contrastLevel; }
    void setContrastLevel(double level);
    SchemeRoleModel *schemeRoles() { return &m_schemeRoles; }
    QString lightRoleName() const { return m_lightRoleName; }
    void setLightRoleName(const QString &pattern);
    QString darkRoleName() const { return m_darkRoleName; }
    void setDarkRoleName(const QString &pattern);
    // The live entries the list shows.
    const EntryList &entryList() const { return m_entries; }

    // Adds the current entries as a new palette (a new random id, created
    // now, not flagged, under `name`) to the library. Returns at once:
    // the notice paletteSaved and saved() follow once the write completed;
    // a failure gives the notice paletteSaveFailed and saveFailed() instead.
    Q_INVOKABLE void save(const QString &name);

signals:
    void libraryChanged();
    void seedColorChanged();
    void secondaryColorChanged();
    void generationTypeChanged();
    void chooseSecondColorMessageChanged();
    void schemeVariantChanged();
    void contrastLevelChanged();
    void roleNamesChanged();
    void saved(int key);
    void saveFailed(const QString &reason);

private:
    void regenerate();
    void regenerateScheme(Argb seed);

    QPointer<PaletteLibrary> m_library;
    QColor m_seed = QColor::fromRgba(defaultSeed);
    QColor m_secondary;
    GenerationType m_type = HighFidelity;
    QString m_chooseSecondColorMessage;
    int m_schemeVariant = 0;
    double m_contrastLevel = 0.0;
    QString m_lightRoleName = QStringLiteral("%1");
    QString m_darkRoleName = QStringLiteral("%1");
    EntryList m_entries;
    PaletteEntryModel m_model;
    SchemeRoleModel m_schemeRoles;
};

} // namespace huelark
