// The size check: everything the site sends, each file compressed as a web server would send
// it (gzip, level 9), must come to 72 KiB or less together: 64 KiB for the game, and 8 KiB
// for the nine catalogs it carries and the code that reads them. Prints every file's size.
// Usage: node site-size.mjs SITE_DIR
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const Budget = 72 * 1024;
const site = process.argv[2];
if (!site) {
  console.error('usage: node site-size.mjs SITE_DIR');
  process.exit(2);
}

const files = (await readdir(site, { recursive: true, withFileTypes: true }))
  .filter((entry) => entry.isFile())
  .map((entry) => path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)))
  .sort();
if (files.length === 0) {
  console.error(`no files in ${site}`);
  process.exit(1);
}

let raw = 0;
let gzipped = 0;
for (const name of files) {
  const bytes = await readFile(path.join(site, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gzipped += packed;
  console.log(`${name.padEnd(28)} ${String(bytes.length).padStart(8)} ${String(packed).padStart(7)}`);
}
console.log(`${'together'.padEnd(28)} ${String(raw).padStart(8)} ${String(gzipped).padStart(7)}`);
console.log(`budget: ${Budget} bytes gzipped; ${gzipped <= Budget ? 'within' : 'OVER'} by ` +
            `${Math.abs(Budget - gzipped)}`);
process.exit(gzipped <= Budget ? 0 : 1);
