'use strict';
// The page Částka slovy in headless Chromium against the built programs: the words typed into the
// form, the query string on load, the options and the messages of a number too large against
// tables, 1,000 seeded amounts through the page's own entry against numwords with the same
// options, texts of 2,000,000 characters, the výčetka of 30 people against cashsplit --current
// --lines and its downloaded CSV against cashsplit --current --csv=2 over its lines as a file
// "jméno;částka", byte for byte, lines with ';' and with a TAB in both orders, lines left out with
// their reasons, a quote across lines, an empty page with nothing marked, a start-up that fails,
// no request but file:, data: and blob:, and screenshots at 1280 and 360 px.
// Usage: node page_test.js PAGE_FOLDER PROGRAM_FOLDER OUTPUT_FOLDER

const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const [pageFolder, programFolder, outputFolder] = process.argv.slice(2);
const indexUrl = pathToFileURL(path.join(pageFolder, 'index.html')).href;
const fixture = fs.readFileSync(path.join(__dirname, 'vycetka-30.txt'), 'utf8');

// A program's output lines, in UTF-8; a column leaves an empty line for a line that is no number.
function runProgram(program, args, input) {
  let output;
  try {
    output = execFileSync(path.join(programFolder, program), args, {
      input,
      env: { ...process.env, ALPHABET: 'U' },
      stdio: ['pipe', 'pipe', 'pipe'],
    });
  } catch (failure) {
    output = failure.stdout;
  }
  return output.toString('utf8').split(/\r?\n/);
}

// The numwords options of the page's options.
function numwordsOptions(volby) {
  const options = { dohromady: '--joined', velke: '--capital', penize: '--money' };
  if (volby.includes('dos')) {
    return volby.filter((name) => name in options && name !== 'penize').map((n) => options[n]);
  }
  const args = volby.length === 0 || volby.every((n) => n === 'dohromady' || n === 'velke')
    ? ['--modern'] : [];
  for (const name of volby) {
    if (name in options) args.push(options[name]);
    if (name === 'plny-nazev') args.push('--full-name');
    if (name === 'zlomek') args.push('--fraction');
    if (name === 'eur') args.push('--currency=EUR');
  }
  return args;
}

// The words of one amount, as numwords writes them for a line.
function numwordsWords(castka, volby) {
  return runProgram('numwords', [...numwordsOptions(volby), '--lines'], castka + '\n')[0];
}

// What the page shows for a line of numwords: the same words, and where numwords leaves the line
// of a number too large for today's words empty, the page says which kind of number it is; the
// DOS words keep their "Sorry!".
function pageAnswer(numwordsLine, volby) {
  if (numwordsLine !== '' || volby.includes('dos')) return numwordsLine;
  const money = volby.some((name) => ['penize', 'plny-nazev', 'zlomek', 'eur'].includes(name));
  return money ? 'Příliš velká částka' : 'Příliš velké číslo';
}

// A seeded generator, so that a failure repeats.
function mulberry32(seed) {
  return function () {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// An amount in the DOS form the DOS reader takes too, and the same amount in a Czech notation,
// in euros when `euro`.
function seededAmount(random, dos, euro) {
  const digits = 1 + Math.floor(random() * (dos ? 9 : 14));
  let whole = String(1 + Math.floor(random() * 9));
  for (let k = 1; k < digits; k += 1) whole += Math.floor(random() * 10);
  if (random() < 0.1) whole = '0';
  const decimals = Math.floor(random() * (dos ? 3 : 4));
  let fraction = '';
  for (let k = 0; k < decimals; k += 1) fraction += Math.floor(random() * 10);
  const negative = random() < 0.15 ? '-' : '';
  const plain = negative + whole + (fraction ? '.' + fraction : '');
  const form = Math.floor(random() * 4);
  const grouped = whole.replace(/\B(?=(\d{3})+(?!\d))/g, ' ');
  const czech = [
    plain,
    negative + grouped + (fraction ? ',' + fraction : ''),
    negative + whole + (fraction ? ',' + fraction : ',-') + (euro ? ' €' : ' Kč'),
    negative + grouped + (fraction ? ',' + fraction : '') + (euro ? ' EUR' : ' CZK'),
  ][form];
  return { plain, czech };
}

const kOptionSets = [
  [], ['penize'], ['penize', 'dohromady'], ['penize', 'plny-nazev'], ['penize', 'zlomek'],
  ['penize', 'velke'], ['penize', 'eur'], ['penize', 'eur', 'zlomek', 'velke'], ['dos'],
  ['dos', 'dohromady'], ['dos', 'velke'], ['dohromady', 'velke'], ['eur'], ['plny-nazev', 'velke'],
];

// What the page shows on load for a query string, written by hand: each wording option alone
// makes the text an amount, "dos" takes them away and reads the text as the DOS programs do (no
// decimal comma, no groups: 999999999.9999999999 is 10^9 in their real type), and a number too
// large for today's words is a message marked as an error, while the DOS words say "Sorry!" from
// 10^9 on.
const kQueryAnswers = [
  { query: '?castka=12&volby=eur', shown: 'dvanáct eur' },
  { query: '?castka=1,5&volby=eur', shown: 'jedno euro padesát centů' },
  { query: '?castka=12&volby=zlomek', shown: 'dvanáct korun 00/100' },
  { query: '?castka=2&volby=plny-nazev', shown: 'dvě koruny české' },
  { query: '?castka=12.5&volby=dos,eur', shown: 'dvanáct' },
  { query: '?castka=12,5&volby=dos,eur', shown: 'Není číslo', error: true },
  { query: '?castka=1234,56&volby=dos', shown: 'Není číslo', error: true },
  { query: '?castka=1 234&volby=dos', shown: 'Není číslo', error: true },
  { query: '?castka=1e3&volby=dos', shown: 'jeden tisíc' },
  { query: '?castka=999999999.9999999999&volby=dos', shown: 'Sorry!' },
  {
    query: '?castka=999999999999&volby=',
    shown: 'devět set devadesát devět miliard devět set devadesát devět milionů ' +
      'devět set devadesát devět tisíc devět set devadesát devět',
  },
  { query: '?castka=1000000000000&volby=', shown: 'bilion' },
  { query: '?castka=-1 000 000 000 000&volby=velke', shown: 'Minus bilion' },
  { query: '?castka=999999999999,995&volby=penize', shown: 'bilion korun' },
  { query: '?castka=1e12&volby=eur', shown: 'bilion eur' },
  { query: '?castka=1000000000000&volby=zlomek', shown: 'bilion korun 00/100' },
  { query: '?castka=2000000000000,5&volby=penize', shown: 'dva biliony korun padesát haléřů' },
  { query: '?castka=5000000000000000&volby=', shown: 'pět biliard' },
  { query: '?castka=1300000&volby=s-jednickou', shown: 'jeden milion tři sta tisíc' },
  { query: '?castka=1100&volby=penize,s-jednickou', shown: 'jeden tisíc jedno sto korun' },
  { query: '?castka=1000&volby=dos,s-jednickou', shown: 'jeden tisíc' },
  { query: '?castka=1000000000000000000&volby=', shown: 'Příliš velké číslo', error: true },
  { query: '?castka=-1 000 000 000 000 000 000&volby=velke', shown: 'Příliš velké číslo', error: true },
  { query: '?castka=999999999999999999,995&volby=penize', shown: 'Příliš velká částka', error: true },
  { query: '?castka=1e18&volby=eur', shown: 'Příliš velká částka', error: true },
  {
    query: '?castka=999999999&volby=dos',
    shown: 'devětset devadesát devět miliónů devětset devadesát devět tisíc ' +
      'devětset devadesát devět',
  },
  { query: '?castka=1000000000&volby=dos', shown: 'Sorry!' },
  { query: '?castka=1000000000&volby=dos,velke', shown: 'Sorry!' },
];

// Texts of 2,000,000 characters, far more than the stack of the WebAssembly takes, and what the
// page shows for each with its options.
const kLongTexts = [
  { text: '1'.repeat(2000000), volby: ['penize'], shown: 'Není číslo' },
  { text: 'č'.repeat(2000000), volby: [], shown: 'Není číslo' },
  { text: '12' + ' '.repeat(1999998), volby: ['eur'], shown: 'dvanáct eur' },
];

// The lists of cashsplit --current --lines for the amounts of the fixture: per line its rounded
// amount and pieces, or the reason it is left out, and the totals.
function cashsplitLists(amounts) {
  const lines = runProgram('cashsplit', ['--current', '--lines'], amounts.join('\n') + '\n');
  const lists = [];
  let list = null;
  for (const line of lines) {
    let match;
    if ((match = /^(Částka|Celkem): +(-?[\d.]+) Kč$/.exec(line))) {
      list = { amount: match[2], rounded: match[2], pieces: {}, totals: match[1] === 'Celkem' };
      lists.push(list);
    } else if ((match = /^Zaokrouhleno: +(-?[\d.]+) Kč$/.exec(line))) {
      list.rounded = match[1];
    } else if ((match = /^ *(\d+)\.00 +(\d+) +[\d.]+$/.exec(line))) {
      list.pieces[match[1]] = match[2];
    } else if ((match = /^Řádek (\d+): (.*)$/.exec(line))) {
      lists.push({ problem: match[2] });
    }
  }
  return lists;
}

// The "jméno;částka" part of a downloaded výčetka: each row without the 13 columns cashsplit adds,
// none of which needs quotes, and without the row Celkem.
function linesOfDownload(csv) {
  const rows = csv.split('\n').filter((row) => row !== '');
  return rows.slice(0, -1).map((row) => row.replace(/(;[^;]*){13}$/, '') + '\n').join('');
}

// cashsplit --current --csv=2 over a file, its bytes.
function cashsplitCsv(file) {
  return spawnSync(path.join(programFolder, 'cashsplit'), ['--current', '--csv=2'],
    { input: file, env: { ...process.env, ALPHABET: 'U' }, maxBuffer: 64 * 1024 * 1024 }).stdout;
}

// The table's header, written by hand: the piece columns in ks.
const kHeader = ['jméno', 'částka', 'Zaokrouhleno', '5 000 Kč (ks)', '2 000 Kč (ks)',
  '1 000 Kč (ks)', '500 Kč (ks)', '200 Kč (ks)', '100 Kč (ks)', '50 Kč (ks)', '20 Kč (ks)',
  '10 Kč (ks)', '5 Kč (ks)', '2 Kč (ks)', '1 Kč (ks)'];
const kDenominations = kHeader.slice(3).map((name) => name.replace(/ Kč \(ks\)$/, '').replace(' ', ''));

// Texts of lines with ';' and with a TAB in both orders, and one with a quote that opens on a line
// and closes on the next, with the table each gives and the "jméno;částka" part of its download,
// all written by hand. A row of the table is its cells, a line left out its name, its amount as
// typed and its reason.
const kVycetky = [
  {
    name: 'a name with half of a surrogate pair, as a broken paste leaves it',
    text: 'Nov\uD83D\u00e1k;100\n',
    rows: [
      ['Nov\uFFFD\u00e1k', '100,00', '100,00', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0'],
    ],
    total: ['Celkem', '', '100,00', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0'],
    lines: 'jméno;částka\nNov\uFFFD\u00e1k;100\n',
  },
  {
    name: 'a line with ";" first, then lines with a TAB',
    text: 'Adámek Jan;28 450\nDvořáková Lenka\t42 000,- Kč\nHoráková Jana\t33 333,33\n' +
      'Fialová Marie;25 380,50\n',
    rows: [
      ['Adámek Jan', '28 450,00', '28 450,00', '5', '1', '1', '0', '2', '0', '1', '0', '0', '0', '0', '0'],
      ['Dvořáková Lenka', '42 000,00', '42 000,00', '8', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'],
      ['Horáková Jana', '33 333,33', '33 333,00', '6', '1', '1', '0', '1', '1', '0', '1', '1', '0', '1', '1'],
      ['Fialová Marie', '25 380,50', '25 381,00', '5', '0', '0', '0', '1', '1', '1', '1', '1', '0', '0', '1'],
    ],
    total: ['Celkem', '', '129 164,00', '24', '3', '2', '0', '4', '2', '2', '2', '2', '0', '1', '2'],
    lines: 'jméno;částka\nAdámek Jan;28 450\nDvořáková Lenka;42 000,- Kč\n' +
      'Horáková Jana;33 333,33\nFialová Marie;25 380,50\n',
  },
  {
    name: 'a line with a TAB first, then lines with ";", and an amount alone',
    text: 'Dvořáková Lenka\t42 000,- Kč\nAdámek Jan;28 450\n\n1 234,56\n',
    rows: [
      ['Dvořáková Lenka', '42 000,00', '42 000,00', '8', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'],
      ['Adámek Jan', '28 450,00', '28 450,00', '5', '1', '1', '0', '2', '0', '1', '0', '0', '0', '0', '0'],
      ['', '1 234,56', '1 235,00', '0', '0', '1', '0', '1', '0', '0', '1', '1', '1', '0', '0'],
    ],
    total: ['Celkem', '', '71 685,00', '13', '2', '2', '0', '3', '0', '1', '1', '1', '1', '0', '0'],
    lines: 'jméno;částka\nDvořáková Lenka;42 000,- Kč\nAdámek Jan;28 450\n;1 234,56\n',
  },
  {
    name: 'lines left out with their reasons, an amount in euros among them, and a quote that closes on the next line',
    text: '"Novák\nJan";100\nOrel Lukáš;-1 200\nKovář Martin\tabc\nZeman;1 000 000 000 000 000\n' +
      'Hruška;12 €\n',
    rows: [
      ['', '"Novák', 'není číslo'],
      ['Jan"', '100,00', '100,00', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0'],
      ['Orel Lukáš', '-1 200', 'záporná částka'],
      ['Kovář Martin', 'abc', 'není číslo'],
      ['Zeman', '1 000 000 000 000 000', 'příliš velká částka'],
      ['Hruška', '12 €', 'jiná měna'],
    ],
    total: ['Celkem', '', '100,00', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0'],
    lines: 'jméno;částka\n;"""Novák"\n"Jan""";100\nOrel Lukáš;-1 200\nKovář Martin;abc\n' +
      'Zeman;1 000 000 000 000 000\nHruška;12 €\n',
  },
];

async function check(name, body) {
  try {
    await body();
    console.log('ok   ' + name);
  } catch (failure) {
    console.log('FAIL ' + name);
    throw failure;
  }
}

async function main() {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'slovy-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${userDataDir}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, args, defaultViewport: null,
  });
  const requestsRefused = [];
  async function openPage(query, width) {
    const page = await browser.newPage();
    await page.setViewport({ width, height: 900 });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (/^(file|data|blob):/.test(request.url())) return request.continue();
      requestsRefused.push(request.url());
      return request.abort();
    });
    await page.goto(indexUrl + query);
    await page.waitForSelector('html[data-pripraveno="ano"]');
    return page;
  }
  const text = (page, selector) => page.$eval(selector, (e) => e.textContent);

  try {
    await check('the page, its script and its WebAssembly take at most 1 MB', async () => {
      const bytes = fs.readdirSync(pageFolder)
        .reduce((sum, file) => sum + fs.statSync(path.join(pageFolder, file)).size, 0);
      assert.ok(bytes <= 1024 * 1024, `${bytes} bytes`);
    });

    await check('the query string fills the form and shows the words on load', async () => {
      const page = await openPage('?castka=1234,56&volby=penize,dohromady', 1280);
      assert.equal(await page.$eval('#castka', (e) => e.value), '1234,56');
      assert.equal(await page.$eval('#volba-dohromady', (e) => e.checked), true);
      assert.equal(await text(page, '#slovy'), numwordsWords('1234,56', ['penize', 'dohromady']));
      assert.equal(await text(page, '#slovy'),
        'tisícdvěstětřicetčtyři koruny padesátšest haléřů');
      await page.close();
    });

    await check('the words follow every keystroke; a text that is no number says so', async () => {
      const page = await openPage('', 1280);
      assert.equal(await page.$eval('#volba-penize', (e) => e.checked), true);
      const url = page.url();
      await page.type('#castka', '1 234,5');
      assert.equal(await text(page, '#slovy'), numwordsWords('1 234,5', ['penize']));
      await page.type('#castka', '6');
      assert.equal(await text(page, '#slovy'),
        'tisíc dvě stě třicet čtyři koruny padesát šest haléřů');
      await page.keyboard.press('Enter');
      assert.equal(page.url(), url);
      await page.type('#castka', 'x');
      assert.equal(await text(page, '#slovy'), 'Není číslo');
      assert.equal(await page.$eval('#castka', (e) => e.getAttribute('aria-invalid')), 'true');
      await page.click('#volba-dos');
      await page.$eval('#castka', (e) => { e.value = ''; });
      await page.type('#castka', '1234.56');
      assert.equal(await page.$eval('#castka', (e) => e.getAttribute('aria-invalid')), 'false');
      assert.equal(await text(page, '#slovy'), 'jeden tisíc dvěstě třicet čtyři');
      assert.equal(await page.$eval('#volba-penize', (e) => e.checked), false);
      await page.close();
    });

    await check('the options and the messages of a number too large, on load', async () => {
      for (const { query, shown, error = false } of kQueryAnswers) {
        const page = await openPage(query, 1280);
        assert.equal(await text(page, '#slovy'), shown, query);
        assert.equal(await page.$eval('#slovy', (e) => e.classList.contains('chyba')), error, query);
        assert.equal(await page.$eval('#castka', (e) => e.getAttribute('aria-invalid')),
          String(error), query);
        await page.close();
      }
    });

    await check('texts of 2,000,000 characters, and every call after them still works', async () => {
      const page = await openPage('', 1280);
      for (const { text: long, volby, shown } of kLongTexts) {
        assert.equal(await page.evaluate((t, options) => window.slovy.slova(t, options), long, volby),
          shown, `${long.slice(0, 3)}... with ${volby.join(',') || 'no options'}`);
      }
      await page.$eval('#castka', (e, value) => {
        e.value = value;
        e.dispatchEvent(new Event('input'));
      }, kLongTexts[0].text);
      assert.equal(await text(page, '#slovy'), 'Není číslo');
      await page.$eval('#castka', (e) => { e.value = ''; });
      await page.type('#castka', '25');
      assert.equal(await text(page, '#slovy'), 'dvacet pět korun');
      assert.equal(await page.evaluate(() => window.slovy.slova('12', ['eur'])), 'dvanáct eur');
      assert.equal(await page.evaluate(() => window.slovy.slova('12 Kč', ['eur'])), 'Jiná měna');
      assert.equal(await page.evaluate(() => window.slovy.slova('12 €', ['penize'])), 'Jiná měna');

      let lines = fixture;
      while (lines.length < 2000000) lines += fixture;
      const csv = await page.evaluate((t) => window.slovy.vycetkaCsv(t), lines);
      const ownLines = linesOfDownload(csv);
      assert.equal(ownLines.split('\n').length - 2,
        lines.split('\n').filter((line) => line.trim() !== '').length);
      assert.ok(Buffer.from(csv, 'utf8').equals(cashsplitCsv(ownLines)),
        `the CSV of ${lines.length} characters is cashsplit's`);
      assert.equal(await page.evaluate(() => window.slovy.slova('1 000 000 000 000', [])),
        'bilion');
      assert.equal(await page.evaluate(() => window.slovy.slova('1 000 000 000 000 000 000', [])),
        'Příliš velké číslo');
      await page.close();
    });

    await check('1,000 seeded amounts give the words numwords gives', async () => {
      const page = await openPage('?castka=0', 1280);
      const random = mulberry32(19);
      for (let set = 0; set < kOptionSets.length; set += 1) {
        const volby = kOptionSets[set];
        const dos = volby.includes('dos');
        const count = Math.floor(1000 / kOptionSets.length) + (set < 1000 % kOptionSets.length);
        const amounts = Array.from({ length: count }, () => seededAmount(random, dos, volby.includes('eur')));
        const args = [...numwordsOptions(volby), '--lines'];
        // The DOS reader takes the DOS form, in the page as in numwords.
        const texts = amounts.map((a) => (dos ? a.plain : a.czech));
        const expected = runProgram('numwords', args, texts.join('\n') + '\n');
        const shown = await page.evaluate((inputs, options) =>
          inputs.map((t) => window.slovy.slova(t, options)), texts, volby);
        texts.forEach((text, k) => assert.equal(shown[k], pageAnswer(expected[k], volby),
          `${text} with ${volby.join(',') || 'no options'}`));
      }
      await page.close();
    });

    await check('the výčetka of 30 people is the lists of cashsplit --current', async () => {
      const page = await openPage('', 1280);
      await page.$eval('#vycetka-vstup', (e, value) => {
        e.value = value;
        e.dispatchEvent(new Event('input'));
      }, fixture);
      const rows = await page.$$eval('#vycetka tbody tr, #vycetka tfoot tr', (trs) =>
        trs.map((tr) => ({ bad: tr.className === 'chyba',
          cells: Array.from(tr.cells, (td) => td.textContent) })));
      const header = await page.$$eval('#vycetka thead th', (ths) => ths.map((t) => t.textContent));
      assert.deepEqual(header, kHeader);
      const inputLines = fixture.split('\n').filter((line) => line.trim() !== '');
      const lists = cashsplitLists(inputLines.map((line) => line.replace(/^[^;\t]*[;\t]/, '')));
      assert.equal(rows.length, inputLines.length + 1);
      assert.equal(lists.length, rows.length);
      rows.forEach((row, k) => {
        const list = lists[k];
        if (list.problem) {
          assert.ok(row.bad, `row ${k + 1} is marked`);
          assert.equal(row.cells[2], list.problem, `row ${k + 1} says why it is left out`);
          return;
        }
        assert.ok(!row.bad, `row ${k + 1}`);
        if (list.totals) assert.equal(row.cells[0], 'Celkem');
        assert.equal(row.cells[2].replace(/ /g, '').replace(',', '.'), list.rounded,
          `row ${k + 1}`);
        kDenominations.forEach((denomination, d) =>
          assert.equal(row.cells[3 + d].replace(/ /g, ''), list.pieces[denomination] || '0',
            `row ${k + 1}, ${denomination} Kč`));
      });
      assert.ok(rows.some((row) => row.bad), 'the fixture has lines that are no amount');

      const downloads = path.join(outputFolder, 'downloads');
      fs.rmSync(downloads, { recursive: true, force: true });
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await page.click('#stahnout-csv');
      const file = path.join(downloads, 'vycetka.csv');
      for (let wait = 0; wait < 100 && !fs.existsSync(file); wait += 1) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const csv = fs.readFileSync(file);
      const cashsplit = spawnSync(path.join(programFolder, 'cashsplit'), ['--current', '--csv=2'],
        { input: linesOfDownload(csv.toString('utf8')), env: { ...process.env, ALPHABET: 'U' } });
      assert.equal(cashsplit.status, 1, 'cashsplit names the lines with no amount');
      assert.ok(csv.equals(cashsplit.stdout),
        `the CSV is cashsplit's:\n${csv.toString('utf8')}\n${cashsplit.stdout.toString('utf8')}`);
      const downloadedTotal = csv.toString('utf8').trimEnd().split('\n').pop().split(';');
      assert.equal(rows[rows.length - 1].cells[2].replace(/ /g, ''),
        downloadedTotal[14].replace('.', ','), "the table's Celkem is the download's");
      await page.close();
    });

    await check('lines with ";" and with a TAB in both orders, lines left out: the table and the ' +
      'download agree', async () => {
      const page = await openPage('', 1280);
      for (const { name, text: typed, rows, total, lines } of kVycetky) {
        await page.$eval('#vycetka-vstup', (e) => { e.value = ''; });
        await page.type('#vycetka-vstup', typed);
        const shown = await page.$$eval('#vycetka tbody tr', (trs) => trs.map((tr) =>
          ({ bad: tr.className === 'chyba', cells: Array.from(tr.cells, (td) => td.textContent) })));
        assert.deepEqual(shown.map((row) => row.cells), rows, name);
        assert.deepEqual(shown.map((row) => row.bad), rows.map((row) => row.length === 3), name);
        const footer = await page.$$eval('#vycetka tfoot td', (tds) => tds.map((t) => t.textContent));
        assert.deepEqual(footer, total, name);

        const csv = await page.evaluate((t) => window.slovy.vycetkaCsv(t), typed);
        assert.equal(linesOfDownload(csv), lines, name);
        assert.ok(Buffer.from(csv, 'utf8').equals(cashsplitCsv(lines)), name);
        const celkem = csv.trimEnd().split('\n').pop().split(';');
        assert.deepEqual(celkem.slice(2, 14), total.slice(3), name);
        assert.equal(celkem[14].replace('.', ','), total[2].replace(/ /g, ''), name);
      }
      await page.close();
    });

    await check('an empty page marks nothing and shows no table; one h1', async () => {
      const page = await openPage('', 1280);
      assert.equal(await text(page, '#slovy'), '');
      assert.equal(await page.$eval('#castka', (e) => e.getAttribute('aria-invalid')), 'false');
      assert.equal(await page.$$eval('.chyba, [aria-invalid="true"]', (all) => all.length), 0);
      assert.equal(await page.$eval('#vycetka', (e) => e.hidden), true);
      assert.equal(await page.$$eval('h1', (all) => all.length), 1);
      await page.type('#castka', 'x');
      assert.equal(await text(page, '#slovy'), 'Není číslo');
      await page.keyboard.press('Backspace');
      assert.equal(await page.$$eval('.chyba', (all) => all.length), 0);
      await page.close();
    });

    await check('a page whose WebAssembly does not load says so', async () => {
      const page = await browser.newPage();
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (request.url().endsWith('/slovy-core.js')) return request.abort();
        if (/^(file|data|blob):/.test(request.url())) return request.continue();
        requestsRefused.push(request.url());
        return request.abort();
      });
      await page.goto(indexUrl);
      await page.waitForSelector('html[data-pripraveno="chyba"]');
      assert.equal(await page.$eval('#porucha', (e) => e.hidden), false);
      assert.equal(await text(page, '#porucha'), 'Stránka se nespustila: její výpočet ' +
        '(WebAssembly) se nenačetl. Zkuste ji načíst znovu, nebo v novějším prohlížeči.');
      await page.close();
    });

    await check('screenshots at 1280 and 360 px show the words, and nothing scrolls sideways',
      async () => {
        for (const width of [1280, 360]) {
          const page = await openPage('?castka=1234,56&volby=penize', width);
          await page.$eval('#vycetka-vstup', (e, value) => {
            e.value = value;
            e.dispatchEvent(new Event('input'));
          }, fixture.split('\n').slice(0, 5).join('\n'));
          assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= width);
          const file = path.join(outputFolder, `slovy-${width}.png`);
          const png = await page.screenshot({ path: file, fullPage: true });
          const box = await page.$eval('#slovy', (e) => {
            const r = e.getBoundingClientRect();
            return { x: r.x, y: r.y + window.scrollY, width: r.width, height: r.height };
          });
          // The picture decoded in the page: more than one colour over it, and dark text inside
          // the box of the words.
          const seen = await page.evaluate(async (base64, box) => {
            const image = new Image();
            image.src = 'data:image/png;base64,' + base64;
            await image.decode();
            const canvas = document.createElement('canvas');
            canvas.width = image.width;
            canvas.height = image.height;
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            const all = context.getImageData(0, 0, image.width, image.height).data;
            const colours = new Set();
            for (let i = 0; i < all.length && colours.size < 10; i += 4 * 97) {
              colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
            }
            const words = context.getImageData(box.x, box.y, box.width, box.height).data;
            let dark = 0;
            for (let i = 0; i < words.length; i += 4) {
              if (words[i] + words[i + 1] + words[i + 2] < 200) dark += 1;
            }
            return { colours: colours.size, dark };
          }, Buffer.from(png).toString('base64'), box);
          assert.ok(seen.colours > 2, `the screenshot at ${width} px is not blank`);
          assert.ok(seen.dark > 100, `the words are visible at ${width} px`);
          await page.close();
        }
      });

    await check('no request leaves the page', async () => {
      assert.deepEqual(requestsRefused, []);
    });
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

main().catch((failure) => {
  console.error(failure);
  process.exit(1);
});
