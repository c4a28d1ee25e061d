/*
 * Keeps a generated palette in step with its settings. The setter of a setting ignores a value
 * that changes nothing, stores a new one, calls regenerate() and only then signals, so handlers
 * already find the new entries. regenerate() rebuilds m_entries by the current type and passes
 * them to m_model, which signals only rows that differ; a setting the current type does not use
 * therefore leaves the rows alone. save() hands the current entries to the library, the one step
 * that needs one.
 */
#include "app/palettes/palette_generator.h"

#include "app/log/log_categories.h"
#include "app/notices/notice_queue.h"
#include "app/palettes/palette_library.h"
#include "core/palette/contrast_pairs.h"
#include "core/palette/high_fidelity_palette.h"
#include "core/palette/standard_palette.h"
#include "core/scheme/dynamic_scheme.h"

#include <algorithm>
#include <cmath>

namespace huelark {

PaletteGenerator::PaletteGenerator(QObject *parent)
    : QObject(parent)
{
    // Gives the model its rows from the default settings, before any setter is called.
    regenerate();
}

PaletteGenerator::PaletteGenerator(PaletteLibrary *library, QObject *parent)
    : PaletteGenerator(parent)
{
    setLibrary(library);
}

void PaletteGenerator::setLibrary(PaletteLibrary *library)
{
    if (library == m_library)
        return;
    m_library = library;
    emit libraryChanged();
}

void PaletteGenerator::setSeedColor(const QColor &color)
{
    if (!color.isValid() || color == m_seed)
        return;
    m_seed = color;
    regenerate();
    emit seedColorChanged();
}

void PaletteGenerator::setSecondaryColor(const QColor &color)
{
    // An invalid color removes the second one; removing it when there is none changes nothing.
    if (color == m_secondary || (!color.isValid() && !m_secondary.isValid()))
        return;
    m_secondary = color;
    regenerate();
    emit secondaryColorChanged();
}

QColor PaletteGenerator::secondaryDisplayColor() const
{
    return hasSecondaryColor() ? m_secondary : QColor::fromRgba(absentColor);
}

QColor PaletteGenerator::secondaryStartColor() const
{
    return hasSecondaryColor() ? m_secondary : QColor::fromRgba(secondaryPickerStart);
}

void PaletteGenerator::setGenerationType(GenerationType type)
{
    if (type == m_type)
        return;
    m_type = type;
    regenerate();
    emit generationTypeChanged();
}

void PaletteGenerator::setChooseSecondColorMessage(const QString &message)
{
    if (message == m_chooseSecondColorMessage)
        return;
    m_chooseSecondColorMessage = message;
    regenerate();
    emit chooseSecondColorMessageChanged();
}

void PaletteGenerator::setSchemeVariant(int variant)
{
    // The variant is used as an index by regenerateScheme(), so a number outside the table must
    // not be stored.
    if (variant == m_schemeVariant || variant < 0 || variant >= int(kSchemeVariants.size()))
        return;
    m_schemeVariant = variant;
    regenerate();
    emit schemeVariantChanged();
}

void PaletteGenerator::setContrastLevel(double level)
{
    // NaN passes through std::clamp and equals nothing, not even itself, so it would be stored and
    // start a regeneration each time.
    if (std::isnan(level))
        return;
    // Clamped before the comparison, so 1.5 given at level 1 changes nothing.
    level = std::clamp(level, -1.0, 1.0);
    if (level == m_contrastLevel)
        return;
    m_contrastLevel = level;
    regenerate();
    emit contrastLevelChanged();
}

void PaletteGenerator::setLightRoleName(const QString &pattern)
{
    if (pattern == m_lightRoleName)
        return;
    m_lightRoleName = pattern;
    regenerate();
    emit roleNamesChanged();
}

void PaletteGenerator::setDarkRoleName(const QString &pattern)
{
    if (pattern == m_darkRoleName)
        return;
    m_darkRoleName = pattern;
    regenerate();
    emit roleNamesChanged();
}

// The light and dark roles as colors named by the patterns, light first.
void PaletteGenerator::regenerateScheme(Argb seed)
{
    const SchemeVariant variant = kSchemeVariants[std::size_t(m_schemeVariant)];
    const Scheme light = dynamicScheme(seed, variant, m_contrastLevel, false);
    const Scheme dark = dynamicScheme(seed, variant, m_contrastLevel, true);
    m_schemeRoles.setSchemes(light, dark);
    // The loop below appends, while the other types assign a whole new list.
    m_entries.clear();
    for (const auto &[pattern, scheme] :
        { std::pair { &m_lightRoleName, &light }, std::pair { &m_darkRoleName, &dark } }) {
        for (const SchemeRole &role : kSchemeRoles) {
            // The pattern "%1 light" and a role called "primary" would give "primary light".
            const QString name
                = pattern->arg(QString::fromLatin1(role.name.data(), qsizetype(role.name.size())));
            // role.member points to the role's field in Scheme, so one table of roles serves both
            // schemes.
            m_entries.push_back(colorEntry(name.toStdString(), scheme->*role.member));
        }
    }
}

void PaletteGenerator::regenerate()
{
    const Argb seed = m_seed.rgba();
    switch (m_type) {
    case HighFidelity:
        m_entries = generateHighFidelityPalette(seed);
        break;
    case Standard:
        m_entries = generateStandardPalette(seed);
        break;
    case ContrastPairs:
        m_entries = generateContrastPairs(seed,
            hasSecondaryColor() ? std::optional<Argb>(m_secondary.rgba()) : std::nullopt,
            m_chooseSecondColorMessage.toStdString());
        break;
    case MaterialScheme:
        regenerateScheme(seed);
        break;
    }
    m_model.setEntries(m_entries);
}

void PaletteGenerator::save(const QString &name)
{
    if (!m_library) {
        qCWarning(lcPalette) << "The generator has no library to save to";
        return;
    }
    // The notice waits for the write; it outlives this screen if need be.
    m_library->save(
        name, m_entries,
        [self = QPointer(this), notices = QPointer(&m_library->notices())](int key) {
            // The write may end after the queue or the generator is gone, so each is checked on
            // its own.
            if (notices)
                notices->show(qtTrId("paletteSaved"));
            if (self)
                emit self->saved(key);
        },
        [self = QPointer(this)](const QString &reason) {
            // A failure is only signalled from here, with no notice.
            if (self)
                emit self->saveFailed(reason);
        });
}

} // namespace huelark
