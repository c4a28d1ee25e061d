// Loads the reference color package under node's ESM loader. Its files import
// each other without the ".js" extension, so a resolve hook retries a failed
// relative specifier with ".js" appended.
import { register } from 'node:module';

const hook = `
export async function resolve(specifier, context, next) {
  try {
    return await next(specifier, context);
  } catch (error) {
    if (specifier.startsWith('.') && !specifier.endsWith('.js')) {
      return next(specifier + '.js', context);
    }
    throw error;
  }
}
`;
register('data:text/javascript,' + encodeURIComponent(hook), import.meta.url);

export const mcu = await import('@material/material-color-utilities');
