// Every role of every scheme variant, light and dark, at several contrast
// levels, for the golden seeds. One line per scheme; the first line names
// the roles in the order each line's colors follow.
import { mcu } from './load_reference.mjs';
import { seeds, hex8 } from './seeds.mjs';

export const roleNames = [
  'primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer',
  'secondary', 'onSecondary', 'secondaryContainer', 'onSecondaryContainer',
  'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'error', 'onError', 'errorContainer', 'onErrorContainer',
  'background', 'onBackground',
  'surface', 'onSurface', 'surfaceVariant', 'onSurfaceVariant',
  'outline', 'outlineVariant', 'shadow', 'scrim',
  'inverseSurface', 'inverseOnSurface', 'inversePrimary',
  'surfaceDim', 'surfaceBright',
  'surfaceContainerLowest', 'surfaceContainerLow', 'surfaceContainer', 'surfaceContainerHigh',
  'surfaceContainerHighest',
  'surfaceTint',
  'primaryFixed', 'primaryFixedDim', 'onPrimaryFixed', 'onPrimaryFixedVariant',
  'secondaryFixed', 'secondaryFixedDim', 'onSecondaryFixed', 'onSecondaryFixedVariant',
  'tertiaryFixed', 'tertiaryFixedDim', 'onTertiaryFixed', 'onTertiaryFixedVariant',
];

export const variants = {
  'tonal-spot': mcu.SchemeTonalSpot,
  'neutral': mcu.SchemeNeutral,
  'vibrant': mcu.SchemeVibrant,
  'expressive': mcu.SchemeExpressive,
  'fidelity': mcu.SchemeFidelity,
  'content': mcu.SchemeContent,
  'monochrome': mcu.SchemeMonochrome,
  'rainbow': mcu.SchemeRainbow,
  'fruit-salad': mcu.SchemeFruitSalad,
};

export function schemeColors(variant, seed, isDark, contrast) {
  const scheme = new variants[variant](mcu.Hct.fromInt(seed), isDark, contrast);
  return roleNames.map((name) => hex8(mcu.MaterialDynamicColors[name].getArgb(scheme)).slice(2));
}

function* lines(seedList, contrasts) {
  yield { roles: roleNames };
  for (const seed of seedList) {
    for (const variant of Object.keys(variants)) {
      for (const contrast of contrasts) {
        for (const isDark of [false, true]) {
          yield { seed: hex8(seed), variant, contrast, isDark,
                  colors: schemeColors(variant, seed, isDark, contrast).join(' ') };
        }
      }
    }
  }
}

export const generators = {
  // The contrast levels the tools offer, and their ends.
  'scheme_variants.jsonl.gz': () => lines(seeds, [-1, 0, 0.5, 1]),
  // Levels between them, where the targets are interpolated.
  'scheme_variants_between.jsonl.gz': () => lines(seeds.slice(0, 80), [-0.5, 0.25, 0.75]),
};
