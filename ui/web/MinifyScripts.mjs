// Makes the page's inline scripts (its own and the program's loader) as small as they can be
// sent: terser, Debian's, renames what only the script itself sees and drops what it never
// runs. The names the page gives the window and its tests are the script's top level, which
// terser leaves as they are. Rewrites the page in place.
//   node MinifyScripts.mjs PAGE
import { readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');
const page = process.argv[2];
if (!page) {
  console.error('usage: node MinifyScripts.mjs PAGE');
  process.exit(2);
}
const html = await readFile(page, 'utf8');
const parts = html.split(/(<script>)([\s\S]*?)(<\/script>)/);
for (let at = 2; at < parts.length; at += 4) {
  // Compressed in three passes: each finds what the one before made removable; a fourth finds
  // next to nothing more in these scripts.
  const { code } = await minify(parts[at], { compress: { passes: 3 }, mangle: true });
  if (code.includes('</')) throw new Error('a minified script holds "</", which would end it');
  parts[at] = code;
}
await writeFile(page, parts.join(''));
