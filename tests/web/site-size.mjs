// The size check: the page's own files, each compressed as a web server would send it (gzip,
// level 9), must come to 64 KiB or less together. Measured and printed apart, outside the
// budget: the icons a browser fetches only to put the site on a home screen (named by the
// manifest or an apple-touch-icon link, and by nothing the page itself uses), and the files
// the page fetches only once it is up: the script it starts a web worker from, the program
// that script loads and that program's code. Prints every file's size. Usage: node site-size.mjs
// SITE_DIR
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const Budget = 64 * 1024;
const site = process.argv[2];
if (!site) {
  console.error('usage: node site-size.mjs SITE_DIR');
  process.exit(2);
}

const files = (await readdir(site, { recursive: true, withFileTypes: true }))
  .filter((entry) => entry.isFile())
  .map((entry) => path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)))
  .map((name) => name.split(path.sep).join('/'))
  .sort();
if (files.length === 0) {
  console.error(`no files in ${site}`);
  process.exit(1);
}

const ManifestName = 'manifest.webmanifest';
// The service worker names every file to keep the site offline; that is not the page using it.
const WorkerName = 'sw.js';
const AppleTouchIconLink = /<link\b[^>]*\brel=["']apple-touch-icon["'][^>]*>/gi;

// Site paths, relative to the site's root, of what a document at `from` names by `reference`.
function SitePath(from, reference) {
  return path.posix.normalize(path.posix.join(path.posix.dirname(from), reference));
}

// The files named as home screen icons, and the text of everything else the page is made of.
const homeScreenIcons = new Set();
let pageText = '';
if (files.includes(ManifestName)) {
  const manifest = JSON.parse(await readFile(path.join(site, ManifestName), 'utf8'));
  for (const icon of manifest.icons ?? []) homeScreenIcons.add(SitePath(ManifestName, icon.src));
}
for (const name of files.filter((file) => /\.(html|js|css)$/.test(file) && file !== WorkerName)) {
  const text = await readFile(path.join(site, name), 'utf8');
  for (const link of text.match(AppleTouchIconLink) ?? []) {
    const href = /\bhref=["']([^"']+)["']/i.exec(link);
    if (href) homeScreenIcons.add(SitePath(name, href[1]));
  }
  pageText += text.replace(AppleTouchIconLink, '') + '\n';
}
const installOnly = new Set([...homeScreenIcons].filter(
  (icon) => files.includes(icon) && !pageText.includes(icon)));
const workerText = files.includes(WorkerName)
  ? await readFile(path.join(site, WorkerName), 'utf8') : '';

// The page's web workers' scripts, each with the scripts it loads, and their code.
const workerFiles = new Set();
const NamedScript = (call) => new RegExp(`\\b${call}\\(\\s*["']([^"']+)["']`, 'g');
const workerScripts = [...pageText.matchAll(NamedScript('new Worker'))].map((match) => match[1]);
for (const script of workerScripts.filter((name) => files.includes(name))) {
  workerFiles.add(script);
  const text = await readFile(path.join(site, script), 'utf8');
  for (const [, loaded] of text.matchAll(NamedScript('importScripts'))) {
    const name = SitePath(script, loaded);
    for (const file of [name, name.replace(/\.js$/, '.wasm')]) {
      if (files.includes(file)) workerFiles.add(file);
    }
  }
}

const totals = { page: { raw: 0, gzipped: 0 }, install: { raw: 0, gzipped: 0 },
                 worker: { raw: 0, gzipped: 0 } };
function Line(name, raw, gzipped, note = '') {
  return `${name.padEnd(30)} ${String(raw).padStart(8)} ${String(gzipped).padStart(7)}${note}`;
}
for (const name of files) {
  const bytes = await readFile(path.join(site, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  const [part, note] = installOnly.has(name) ? [totals.install, '  (home screen only)']
    : workerFiles.has(name) ? [totals.worker, '  (worker, once up)'] : [totals.page, ''];
  part.raw += bytes.length;
  part.gzipped += packed;
  console.log(Line(name, bytes.length, packed, note));
}
console.log(Line('the page', totals.page.raw, totals.page.gzipped));
console.log(Line('home screen icons', totals.install.raw, totals.install.gzipped));
console.log(Line('worker, once up', totals.worker.raw, totals.worker.gzipped));
const parts = Object.values(totals);
console.log(Line('together', parts.reduce((sum, part) => sum + part.raw, 0),
                 parts.reduce((sum, part) => sum + part.gzipped, 0)));
const cached = [...installOnly].filter((icon) => workerText.includes(`'${icon}'`)).length;
if (installOnly.size > 0) {
  console.log(`the home screen icons are left out of the budget: a browser fetches them only to ` +
              `install the site${cached > 0 ? `, and the service worker's list names ${cached} ` +
              `of ${installOnly.size}, so a first visit fetches those too` : ''}`);
}
if (workerFiles.size > 0) {
  const kept = [...workerFiles].filter((file) => workerText.includes(`'${file}'`)).length;
  console.log(`the files fetched once the page is up are left out of the budget: the page ` +
              `fetches them only when it starts a worker, once it is up and idle${kept > 0 ? `, and the service worker's list ` +
              `names ${kept} of ${workerFiles.size}, so a first visit fetches those too, once the ` +
              `page is up` : ''}`);
}
const within = totals.page.gzipped <= Budget;
console.log(`budget for the page: ${Budget} bytes gzipped; ${within ? 'within' : 'OVER'} by ` +
            `${Math.abs(Budget - totals.page.gzipped)}`);
process.exit(within ? 0 : 1);
