// The offline copy of the game. Every file of the build is cached when the
// worker installs, in one cache named after the build; a new build is a new
// worker with a new cache, filled whole before it takes over, and the old
// cache is deleted only once no page uses the old build. web/page/install.sh
// writes the two lines below when it installs the page into a build.
const BUILD = 'unbuilt';
const FILES = [];

const PREFIX = 'animal-dentist-';
const CACHE = PREFIX + BUILD;

self.addEventListener('install', (event) => {
  // Revalidated with the server, so that a file the browser's HTTP cache
  // still holds from the old build never enters the new cache.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, {cache: 'no-cache'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page asks a waiting worker to take over at start, before the game
// runs; it does so only when that page is the only one open.
self.addEventListener('message', (event) => {
  if (!event.data || event.data.type !== 'take-over') return;
  event.waitUntil((async () => {
    const pages = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
    if (pages.length <= 1) await self.skipWaiting();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address carries the game's options (?script=...&seed=1).
    const hit = await cache.match(request, {ignoreSearch: true});
    return hit || fetch(request);
  })());
});
