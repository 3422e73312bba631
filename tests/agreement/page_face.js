'use strict';
// The page as a face of its own: loads it once in headless Chromium and calls its entry for the
// words, window.slovy.slova, for every input in every option set of the request, as the form does
// for a text typed into it. Writes one answer a line per set: "W <words>", or "P not-a-number"
// where the page says the text is no number.
// Usage: node page_face.js PAGE_FOLDER REQUEST_JSON ANSWERS_FILE
// The request: {"inputs": [text, ...], "sets": [[volba, ...], ...]}; the answers: the sets one
// after the other, each with a line per input.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const [pageFolder, requestFile, answersFile] = process.argv.slice(2);

// The page's messages, by the problem each names.
const kPageProblems = {
  'Není číslo': 'P not-a-number',
  'Příliš velké číslo': 'P too-large',
  'Příliš velká částka': 'P too-large',
  'Jiná měna': 'P wrong-currency',
};

async function main() {
  const request = JSON.parse(fs.readFileSync(requestFile, 'utf8'));
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'slovy-faces-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${userDataDir}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  const out = fs.openSync(answersFile, 'w');
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(path.join(pageFolder, 'index.html')).href + '?castka=0');
    await page.waitForSelector('html[data-pripraveno="ano"]');
    await page.evaluate((inputs) => { window.agreementInputs = inputs; }, request.inputs);
    for (const volby of request.sets) {
      const answers = await page.evaluate((options, kProblems) => window.agreementInputs.map((text) => {
        const shown = window.slovy.slova(text, options);
        return kProblems[shown] || 'W ' + shown;
      }).join('\n') + '\n', volby, kPageProblems);
      fs.writeSync(out, answers);
    }
  } finally {
    fs.closeSync(out);
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
