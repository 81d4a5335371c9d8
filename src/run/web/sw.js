// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files for offline play. The cache is named after the build's content: a new
// build installs beside the old one and takes over only once every page of the old is closed, so
// a game in progress never swaps its script mid-deal.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'pesten-' + VERSION;

self.addEventListener('install', (event) => {
  // Revalidated with the server, so that a stale HTTP cache cannot fill the new version.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
    keys.filter((k) => k.startsWith('pesten-') && k !== CACHE).map((k) => caches.delete(k)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  // The page's address carries its command line (?seed=7...): any of them is the one page.
  const page = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html');
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(page ? 'index.html' : request, { ignoreSearch: page }).then((hit) =>
      hit || fetch(request))));
});
