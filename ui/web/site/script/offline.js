// Offline: one service worker, and whole updates. A newer build that the worker has installed
// takes over at once while no game has been started on this page (a board opened from the
// address and not played on comes back with the reload), and the page reloads from it;
// otherwise on the next visit.

// A page that a build's worker served reloads when another build's worker takes it over
// while no game has been started on it, whether this page asked for that or the browser
// activated the new worker by itself (as it may while the page is still loading), so that a
// page is always wholly one build's. The page's first script listens for that before
// anything is fetched (index.html); a page that no worker served yet is only claimed by the
// first one, and stays.
window.morluneStart.reloadOnTakeOver = () => !gameStarted;

function KeepSiteOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  let takingOver = false;
  const TakeOverIfIdle = (registration) => {
    if (!registration.waiting || !navigator.serviceWorker.controller || gameStarted ||
        takingOver) {
      return;
    }
    takingOver = true;
    registration.waiting.postMessage('take-over');
  };
  // A worker that is still installing when the page registers is watched as well as one
  // found later, so that a build installed during the visit always gets its chance.
  const WatchInstall = (registration, worker) => {
    if (!worker) return;
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed') TakeOverIfIdle(registration);
    });
  };
  navigator.serviceWorker.register('sw.js').then((registration) => {
    // A browser that blocks service workers may answer with none.
    if (!registration) return;
    TakeOverIfIdle(registration);
    WatchInstall(registration, registration.installing);
    registration.addEventListener('updatefound',
                                  () => WatchInstall(registration, registration.installing));
  }, () => {});
}
