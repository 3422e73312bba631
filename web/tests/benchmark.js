'use strict';
// How soon the page shows the words of its query string's amount: the page's own mark
// "slovy-zobrazeno", in milliseconds from the start of navigation, over 20 loads in headless
// Chromium. The budget is 300 ms.
// Usage: NODE_PATH=build-web/node/node_modules node web/tests/benchmark.js build-web/slovy

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

async function main() {
  const url = pathToFileURL(path.join(process.argv[2], 'index.html')).href +
    '?castka=1234,56&volby=penize';
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'slovy-benchmark-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${userDataDir}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args });
  const times = [];
  try {
    for (let run = 0; run < 20; run += 1) {
      const page = await browser.newPage();
      await page.goto(url);
      await page.waitForSelector('html[data-pripraveno="ano"]');
      times.push(await page.evaluate(() =>
        performance.getEntriesByName('slovy-zobrazeno')[0].startTime));
      await page.close();
    }
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
  times.sort((a, b) => a - b);
  console.log(`words shown after ${times[10].toFixed(1)} ms (median), ` +
    `${times[19].toFixed(1)} ms (slowest) of 20 loads; budget 300 ms`);
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
