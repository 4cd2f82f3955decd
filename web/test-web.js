// The browser game played in headless Chromium: home, Play, the map, level 1,
// a chain drawn by touch, back to the map, and a reload that keeps the
// progress; a test-store purchase paid once across a reload; the browser's
// language and the settings' choice of one; no console error. Screenshots go
// to the folder given.
//   node web/test-web.js SITE_FOLDER SCREENSHOT_FOLDER [isolated]
// "isolated" serves the build with worker threads (the headers it needs).
'use strict';
const fs = require('fs');
const path = require('path');
const { GamePage, chainOf } = require('./game-page');

const [site, shots, mode] = process.argv.slice(2);
const started = Date.now();

function check(condition, what) {
  if (!condition) throw new Error(`check failed: ${what}`);
  console.log(`ok - ${what}`);
}

// A screenshot once the screen is at rest (no transition half done).
async function shot(game, name) {
  await game.settle();
  await game.page.screenshot(path.join(shots, name));
}

const progress = (r) => ({ coins: r.coins, lives: r.lives, next_level: r.next_level, stars: r.stars });

async function playLevelOne(game) {
  await game.page.navigate(game.url);
  const home = await game.scene('home', 30000);
  await shot(game, 'web-home-405x720.png');
  check(home.frames > 0, 'the home screen is drawn');

  await game.press(/^Play$/);
  await game.scene('map');
  await shot(game, 'web-map-405x720.png');
  check(true, 'Play opens the map');

  await game.press(/^Level1$/);
  await game.until('the level start popup', (r) => r.popups.includes('StartGamePopup'));
  await game.press(/^Play$/);
  await game.until('the level-goals popup', (r) => r.scene === 'game' && r.popups.length > 0);
  await shot(game, 'web-goals-405x720.png');
  const playing = await game.until('the goals popup to close', (r) => r.scene === 'game' && r.popups.length === 0 && r.cells.length > 0, 15000);
  check(true, 'level 1 opens and its goals popup closes');

  const ratio = await game.page.evaluate('window.devicePixelRatio');
  const chain = chainOf(playing, 0, 3).map(([x, y]) => [x / ratio, y / ratio]);
  await game.page.touchPath(chain, 80);
  const after = await game.until('the move to count', (r) => r.moves === playing.moves - 1, 10000);
  check(after.moves === playing.moves - 1, `a chain drawn by touch uses a move (${playing.moves} -> ${after.moves})`);
  check(after.goals[0] < playing.goals[0], `the chain lowers the goal (${playing.goals[0]} -> ${after.goals[0]})`);
  await shot(game, 'web-game-405x720.png');

  await game.press(/pause/i, 'tap');
  await game.until('the pause popup', (r) => r.popups.length > 0);
  await game.press(/^(Quit|Exit)$/, 'tap');
  await game.until('the confirmation', (r) => r.popups.includes('ConfirmationPopup'));
  await game.press(/^Accept$/, 'tap');
  const map = await game.scene('map');
  check(true, 'the pause popup leads back to the map');
  return map;
}

async function reloadKeepsProgress(game, before) {
  await game.page.reload();
  const home = await game.scene('home', 30000);
  check(JSON.stringify(progress(home)) === JSON.stringify(progress(before)),
    `a reload keeps coins, lives, frontier and stars (${JSON.stringify(progress(before))} -> ${JSON.stringify(progress(home))})`);
}

// Buys the smallest pack through the test store's dialog, reloads as soon as
// the ledger is on IndexedDB, and checks the coins arrive once.
async function purchaseCreditsOnce(game) {
  const before = await game.scene('home');
  await game.press(/^Play$/);
  await game.scene('map');
  await game.pressFor(/^Coins$/, 'the coin shop', (r) => r.popups.includes('BuyCoinsPopup'));
  await shot(game, 'web-shop-405x720.png');
  await game.press(/^Pack1$/);
  const dialog = await game.until('the test store dialog', (r) => r.buttons.some((b) => b.name === "StoreBuy"));
  await shot(game, 'web-store-dialog-405x720.png');
  const persisted = await game.page.evaluate('Module.quillabyPersisted');
  await game.press(/^StoreBuy$/);
  await game.page.until('the purchase to reach IndexedDB',
    () => game.page.evaluate(`Module.quillabyPersisted > ${persisted} && !Module.quillabySaving()`), 10000, 5);
  await game.page.reload();
  const first = await game.until('the coins', (r) => r.scene === 'home' && r.coins !== before.coins, 30000);
  check(first.coins - before.coins === 500, `the purchase credits its 500 coins across a reload (${before.coins} -> ${first.coins})`);
  await game.page.reload();
  await game.scene('home', 30000);
  await game.page.pause(1000);
  const second = await game.probe();
  check(second.coins === first.coins, `a second reload credits nothing more (${second.coins})`);
  void dialog;
}

async function landscape(game) {
  await game.page.resize(1280, 720);
  await game.page.pause(500);
  await game.scene('home');
  await shot(game, 'web-home-1280x720.png');
  await game.press(/^Play$/);
  await game.scene('map');
  await shot(game, 'web-map-1280x720.png');
  await game.press(/^Level1$/);
  await game.until('the level start popup', (r) => r.popups.includes('StartGamePopup'));
  await game.press(/^Play$/);
  await game.until('the game screen', (r) => r.scene === 'game' && r.popups.length === 0 && r.cells.length > 0, 20000);
  await shot(game, 'web-game-1280x720.png');
  check(true, 'the game plays in a 1280x720 window');
}

// The browser says German: the game speaks it. A language chosen in the
// settings then wins over the browser's, also after a reload.
async function languages(game) {
  const { userAgent } = await game.page.send('Browser.getVersion');
  await game.page.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: 'de-DE,de,en' });
  await game.page.reload();
  const german = await game.scene('home', 30000);
  check(german.language === 'de' && german.texts.includes('Spielen'),
    `a browser in German shows the game in German (${german.language}: ${german.texts.join(', ')})`);
  await shot(game, 'web-home-de-1280x720.png');
  await game.press(/^Play$/);
  await game.scene('map');
  await shot(game, 'web-map-de-1280x720.png');

  await game.page.reload();
  await game.scene('home', 30000);
  await game.pressFor(/^Settings$/, 'the settings', (r) => r.popups.includes('SettingsPopup'));
  await game.settle();
  const settings = await game.probe();
  check(settings.texts.includes('Deutsch') && settings.texts.includes('Sprache'),
    `the settings name the language shown (${settings.texts.join(', ')})`);
  await shot(game, 'web-settings-de-1280x720.png');
  const persisted = await game.page.evaluate('Module.quillabyPersisted');
  await game.pressFor(/^Language$/, 'the next language', (r) => r.language !== 'de' && r.buttons.length > 0);
  const chosen = (await game.probe()).language;
  await game.page.until('the choice to reach IndexedDB',
    () => game.page.evaluate(`Module.quillabyPersisted > ${persisted} && !Module.quillabySaving()`), 10000, 5);
  await game.page.reload();
  const after = await game.scene('home', 30000);
  check(after.language === chosen && after.language !== 'de',
    `the language chosen in the settings outlasts a reload in a German browser (${chosen} -> ${after.language})`);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const game = await GamePage.open(site, 405, 720, { isolated: mode === 'isolated' });
  try {
    const map = await playLevelOne(game);
    await reloadKeepsProgress(game, map);
    await purchaseCreditsOnce(game);
    await landscape(game);
    await languages(game);
    check(game.page.errors.length === 0, `no error in the browser console${game.page.errors.length ? ': ' + game.page.errors.join('; ') : ''}`);
  } finally {
    await game.close().catch((error) => console.error(`test-web: closing the browser: ${error.message}`));
  }
  console.log(`test-web: passed in ${((Date.now() - started) / 1000).toFixed(1)} s; screenshots in ${shots}`);
}

main().catch((error) => {
  console.error(`test-web: FAILED: ${error.message}`);
  process.exit(1);
});
