// The manifest an installing browser reads, in the player's language.

// The page names its manifest only when it stays with its build: the browser then fetches
// the manifest and its icons through the worker, and while it does (which a headless
// Chromium was seen doing for over a minute) the worker counts as busy, and a busy worker is
// not replaced, so a newer build could not take the page over. A page that a worker serves
// while a newer one waits is about to be taken over (KeepSiteOffline), and names none; the
// page it reloads as names its own.
async function DescribeAppUnlessTakingOver(description, lang) {
  if ('serviceWorker' in navigator && navigator.serviceWorker.controller) {
    const registration = await navigator.serviceWorker.getRegistration().catch(() => null);
    if (registration && registration.waiting) return;
  }
  await DescribeApp(description, lang);
}

// The manifest with the description and language the player reads: the site's own,
// rewritten and handed over as a blob, its addresses made absolute since a blob's address is
// no base for them; the site's own as it is if that fails.
async function DescribeApp(description, lang) {
  const link = document.createElement('link');
  link.rel = 'manifest';
  const base = new URL(document.body.dataset.manifest, document.baseURI);
  link.href = base.href;
  try {
    const manifest = await (await fetch(base)).json();
    const absolute = (address) => new URL(address, base).href;
    manifest.description = description;
    manifest.lang = lang;
    manifest.start_url = absolute(manifest.start_url);
    manifest.scope = absolute(manifest.scope);
    manifest.id = manifest.start_url;
    manifest.icons = manifest.icons.map((icon) => ({ ...icon, src: absolute(icon.src) }));
    link.href = URL.createObjectURL(
      new Blob([JSON.stringify(manifest)], { type: 'application/manifest+json' }));
  } catch {
    // The site's manifest, as written, stands.
  }
  document.head.append(link);
}
