// The page's service worker: the whole build is kept in a cache named by the
// build's version, so the game starts without a network after one visit, and
// every page it serves is cross-origin isolated, which the game's threads
// need, whatever headers the host sends.
//
// A new version (this file changes with every build) is installed beside the
// running one in the background and waits; the page hands over to it when it
// next starts, before the game loads, so a running game never changes under a
// child's fingers. tools/web/make_offline.py fills in the two values below.
'use strict';

const VERSION = '@VERSION@';
// Path (relative to this file) -> the SHA-256 and size of the file the build made.
const FILES = @FILES@;
const CACHE = 'polyanka-' + VERSION;
// The host's own settings change without a new build: always asked for
// first, the last copy kept for a start without a network.
const DEPLOYMENT = 'deployment.json';
const DEPLOYMENT_CACHE = 'polyanka-deployment';
const PAGE = 'polyanka.html';

const scope = new URL(self.registration.scope);
const fileOf = url => {
  const u = new URL(url);
  if (u.origin !== scope.origin || !u.pathname.startsWith(scope.pathname)) return null;
  const name = u.pathname.slice(scope.pathname.length);
  return name === '' ? PAGE : name;
};

const hex = buffer => Array.from(new Uint8Array(buffer), b => b.toString(16).padStart(2, '0')).join('');

// Every file is fetched past the HTTP cache and checked against the digest
// the build recorded: a host that is half-way through a deployment (or a
// proxy that changed a file) fails the install, which is tried again on a
// later visit, instead of keeping a version that does not fit together.
async function fetchChecked(name, kept) {
  // Revalidated with the host, so that a file the page has just loaded
  // itself need not come twice.
  const response = await fetch(new Request(name, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(name + ': ' + response.status);
  const body = await response.arrayBuffer();
  const digest = hex(await crypto.subtle.digest('SHA-256', body));
  if (digest !== FILES[name].sha256) throw new Error(name + ' is not the one of version ' + VERSION);
  kept(FILES[name].bytes);
  const headers = new Headers(response.headers);
  headers.delete('Content-Encoding');
  headers.delete('Content-Length');
  return new Response(body, { status: 200, statusText: 'OK', headers: headers });
}

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const names = Object.keys(FILES);
    // A first visit waits for this: its page shows how far it has got.
    const total = names.reduce((sum, name) => sum + FILES[name].bytes, 0);
    let done = 0;
    const kept = async bytes => {
      done += bytes;
      for (const client of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' }))
        client.postMessage({ type: 'polyanka-keeping', share: done / total });
    };
    const responses = await Promise.all(names.map(name => fetchChecked(name, kept)));
    await Promise.all(names.map((name, i) => cache.put(name, responses[i])));
    // The first version takes over at once: there is no game of another
    // version to disturb, and the page waits for it to reload isolated.
    if (!self.registration.active) await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('polyanka-') && name !== CACHE && name !== DEPLOYMENT_CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// A page that finds a new version waiting asks for it before its game starts.
self.addEventListener('message', event => {
  if (event.data === 'polyanka-take-over') self.skipWaiting();
});

// The two headers that make the page cross-origin isolated; every file here
// is of this origin, so nothing it loads is refused by them.
function isolated(response) {
  if (response.type === 'opaque' || response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  headers.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers: headers });
}

async function fromCache(name) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(name);
  // Only if the cache was cleared under us (the browser's storage pressure):
  // the network then, as without a worker.
  return isolated(kept || await fetch(name));
}

async function deployment(request) {
  const cache = await caches.open(DEPLOYMENT_CACHE);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(DEPLOYMENT, response.clone());
    else if (response.status === 404) await cache.delete(DEPLOYMENT);
    return isolated(response);
  } catch (e) {
    const kept = await cache.match(DEPLOYMENT);
    if (kept) return isolated(kept);
    throw e;
  }
}

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const name = fileOf(request.url);
  if (name === null) return;
  if (name === DEPLOYMENT) {
    event.respondWith(deployment(request));
  } else if (Object.prototype.hasOwnProperty.call(FILES, name)) {
    event.respondWith(fromCache(name));
  }
  // Anything else (the analytics service, files the build does not know) goes
  // to the network as if there were no worker.
});
