'use strict';
// The page "Částka slovy": the form, the query string and the výčetka, over libslovy's calls and
// the page's own výčetka call, compiled to WebAssembly.
// Every text from the user or the query string reaches the page as textContent.

(function () {
  // The options as the query string's "volby" names them, and the name of the library's option
  // each one is, whose flag slovy_flag gives at start-up. "penize" has none: it asks for
  // slovy_money in place of slovy_words_text.
  const kVolby = {
    penize: null,
    dos: 'dos',
    dohromady: 'joined',
    velke: 'capital',
    eur: 'eur',
    'plny-nazev': 'full-name',
    zlomek: 'fraction',
  };
  // The options that ask for an amount: each one turns "penize" on, and "dos" turns them off.
  const kPenezni = ['penize', 'plny-nazev', 'zlomek', 'eur'];
  // The codes of libslovy's calls (slovy.h's enum slovy_code) that the page answers itself, and
  // the room of every text of its words and money calls (SLOVY_WORDS_SIZE).
  const kKod = { ok: 0, buffer: 2, range: 3, syntax: 4, currency: 6 };
  const kVelikostSlov = 256;
  const kNeniCislo = 'Není číslo';
  const kPrilisVelkeCislo = 'Příliš velké číslo';
  const kPrilisVelkaCastka = 'Příliš velká částka';
  const kJinaMena = 'Jiná měna';
  // The programs' own word for a number past the DOS spelling's limit.
  const kSorry = 'Sorry!';
  const kNeniCastka = 'není částka';
  // The columns the CSV adds to each row: the pieces of 5000 Kč to 1 Kč and the rounded amount.
  const kPridanych = 13;

  const castka = document.getElementById('castka');
  const slovy = document.getElementById('slovy');
  const volba = (name) => document.getElementById('volba-' + name);

  function zapnuteVolby() {
    return Object.keys(kVolby).filter((name) => volba(name).checked);
  }

  function nastavVolby(volby) {
    for (const name of Object.keys(kVolby)) volba(name).checked = volby.includes(name);
  }

  // An amount when an option asks for one and "dos" is off.
  function jePenezni(volby) {
    return !volby.includes('dos') && volby.some((name) => kPenezni.includes(name));
  }

  // The query string: castka fills the input, volby the options; with no query string the form
  // starts with penize on.
  function vychoziStav() {
    const query = new URLSearchParams(window.location.search);
    if (window.location.search === '') return { castka: '', volby: ['penize'] };
    const volby = (query.get('volby') || '').split(',').filter((name) => name in kVolby);
    return { castka: query.get('castka') || '', volby };
  }

  function stahni(nazev, typ, obsah) {
    const odkaz = document.createElement('a');
    odkaz.href = URL.createObjectURL(new Blob([obsah], { type: typ }));
    odkaz.download = nazev;
    document.body.appendChild(odkaz);
    odkaz.click();
    odkaz.remove();
    setTimeout(() => URL.revokeObjectURL(odkaz.href), 0);
  }

  // The fields of one CSV line: separated by ';', a field in quotes holds its quotes doubled.
  function poleRadku(radek) {
    const pole = [];
    let i = 0;
    for (;;) {
      let text = '';
      if (radek[i] === '"') {
        i += 1;
        for (;;) {
          const konec = radek.indexOf('"', i);
          text += radek.slice(i, konec);
          i = konec + 1;
          if (radek[i] !== '"') break;
          text += '"';
          i += 1;
        }
      } else {
        const konec = radek.indexOf(';', i);
        text = radek.slice(i, konec < 0 ? radek.length : konec);
        i = konec < 0 ? radek.length : konec;
      }
      pole.push(text);
      if (i >= radek.length) return pole;
      i += 1;
    }
  }

  function radkyCsv(csv) {
    return csv.split(/\r?\n/).filter((radek) => radek !== '').map(poleRadku);
  }

  // The table shows every line that is not blank, a line "jméno<TAB>částka" or an amount alone
  // too: it is the CSV of the same lines written as "jméno;částka".
  function radkyTabulky(text) {
    return text.split(/\r?\n/).filter((radek) => radek.trim() !== '').map((radek) => {
      const i = radek.search(/[;\t]/);
      return i < 0 ? ';' + radek : radek.slice(0, i) + ';' + radek.slice(i + 1);
    }).join('\n') + '\n';
  }

  function bunka(tag, text, nazev) {
    const prvek = document.createElement(tag);
    prvek.textContent = text;
    if (nazev) prvek.dataset.nazev = nazev;
    return prvek;
  }

  // The table of the CSV: name, amount, the amount rounded to whole crowns, and the pieces of
  // each denomination, which the CSV's rows end with; a row with empty added fields is marked.
  function zaplnVycetku(tabulka, csv) {
    const [hlavickaCsv, ...radky] = radkyCsv(csv);
    if (!hlavickaCsv) {
      tabulka.tHead.rows[0].replaceChildren();
      tabulka.tBodies[0].replaceChildren();
      tabulka.tFoot.replaceChildren();
      return;
    }
    const nominaly = hlavickaCsv.slice(-kPridanych, -1);
    const hlavicka = ['jméno', 'částka', hlavickaCsv[hlavickaCsv.length - 1], ...nominaly];
    const soucty = radky.pop();
    const hlava = tabulka.tHead.rows[0];
    hlava.replaceChildren(...hlavicka.map((text) => bunka('th', text)));
    for (const th of hlava.cells) th.scope = 'col';
    const radekTabulky = (pole) => {
      const tr = document.createElement('tr');
      const pridane = pole.slice(-kPridanych);
      const zaokrouhleno = pridane[pridane.length - 1];
      tr.append(bunka('td', pole[0]), bunka('td', pole[1], hlavicka[1]));
      if (zaokrouhleno === '') {
        tr.className = 'chyba';
        const zprava = bunka('td', kNeniCastka);
        zprava.colSpan = hlavicka.length - 2;
        tr.append(zprava);
        return tr;
      }
      tr.append(bunka('td', zaokrouhleno, hlavicka[2]));
      pridane.slice(0, -1).forEach((kusy, k) => {
        const bunkaKusu = bunka('td', kusy, nominaly[k] + ' Kč');
        bunkaKusu.className = kusy === '0' ? 'kusy nula' : 'kusy';
        tr.append(bunkaKusu);
      });
      return tr;
    };
    tabulka.tBodies[0].replaceChildren(...radky.map(radekTabulky));
    tabulka.tFoot.replaceChildren(radekTabulky(soucty));
  }

  createSlovyCore().then(function (core) {
    const chybaJadra = (kod) => new Error(core.UTF8ToString(core._slovy_error_message(kod)));

    // A call of the core with `text` in its heap as `length` bytes of UTF-8, however long it is:
    // `volani(text, length, alokuj)` may take more blocks of the heap with `alokuj(bytes)`, and
    // every block is freed after the call, whatever it does.
    function naHalde(text, volani) {
      const bloky = [];
      const alokuj = (bajtu) => {
        const blok = core._malloc(bajtu);
        if (blok === 0) throw new Error('the page is out of memory');
        bloky.push(blok);
        return blok;
      };
      try {
        const delka = core.lengthBytesUTF8(text);
        const vstup = alokuj(delka + 1);
        core.stringToUTF8(text, vstup, delka + 1);
        return volani(vstup, delka, alokuj);
      } finally {
        for (const blok of bloky) core._free(blok);
      }
    }

    // The library's flag of each option that has one, by its page word.
    const kPriznak = {};
    for (const [slovo, nazev] of Object.entries(kVolby)) {
      if (nazev === null) continue;
      kPriznak[slovo] = naHalde(nazev, (vstup) => core._slovy_flag(vstup));
      if (kPriznak[slovo] === 0) throw new Error('libslovy has no option ' + nazev);
    }

    // The flags of the options in `volby` that the call takes: the wording ones for an amount.
    function priznakyVoleb(volby, penize) {
      return volby.filter((name) => penize || !kPenezni.includes(name))
        .reduce((bits, name) => bits | (kPriznak[name] || 0), 0);
    }

    // What the page shows for `text` with the options named in `volby`: the words, or a message
    // marked as an error when the text is no number, an amount in the other currency, or too
    // large for the words. With "dos" the text is read as the DOS programs read it, and past the
    // DOS spelling's limit the DOS words are "Sorry!", as the programs write.
    function odpoved(text, volby) {
      const penize = jePenezni(volby);
      const priznaky = priznakyVoleb(volby, penize);
      const volani = penize ? core._slovy_money : core._slovy_words_text;
      return naHalde(text, (vstup, delka, alokuj) => {
        const vystup = alokuj(kVelikostSlov);
        const kod = volani(vstup, delka, priznaky, vystup, kVelikostSlov, 0, 0);
        if (kod === kKod.ok) return { text: core.UTF8ToString(vystup), chyba: false };
        if (kod === kKod.syntax) return { text: kNeniCislo, chyba: true };
        if (kod === kKod.currency) return { text: kJinaMena, chyba: true };
        if (kod === kKod.range && volby.includes('dos')) return { text: kSorry, chyba: false };
        if (kod === kKod.range) {
          return { text: penize ? kPrilisVelkaCastka : kPrilisVelkeCislo, chyba: true };
        }
        throw chybaJadra(kod);
      });
    }

    // The výčetka of a text as CSV: one call sizes the text, the second writes it.
    const vycetkaCsv = (text) => naHalde(text, (vstup, delka, alokuj) => {
      const potreba = alokuj(4);
      const zkouska = core._page_vycetka_csv(vstup, delka, 0, 0, potreba);
      if (zkouska !== kKod.buffer) throw chybaJadra(zkouska);
      const velikost = (core.getValue(potreba, 'i32') >>> 0) + 1;
      const vystup = alokuj(velikost);
      const kod = core._page_vycetka_csv(vstup, delka, vystup, velikost, 0);
      if (kod !== kKod.ok) throw chybaJadra(kod);
      return core.UTF8ToString(vystup);
    });

    function ukazSlova() {
      const { text, chyba } = odpoved(castka.value, zapnuteVolby());
      slovy.textContent = text;
      slovy.classList.toggle('chyba', chyba);
      castka.setAttribute('aria-invalid', chyba ? 'true' : 'false');
    }

    function zmenaVolby(udalost) {
      const name = udalost.target.name;
      if (name === 'dos' && udalost.target.checked) {
        for (const penezni of kPenezni) volba(penezni).checked = false;
      } else if (kPenezni.includes(name) && udalost.target.checked) {
        volba('dos').checked = false;
        volba('penize').checked = true;
      } else if (name === 'penize' && !udalost.target.checked) {
        for (const penezni of kPenezni) volba(penezni).checked = false;
      }
      ukazSlova();
    }

    const vstupVycetky = document.getElementById('vycetka-vstup');
    const tabulka = document.getElementById('vycetka');
    const ukazVycetku = () =>
      zaplnVycetku(tabulka, vycetkaCsv(radkyTabulky(vstupVycetky.value)));

    const stav = vychoziStav();
    castka.value = stav.castka;
    nastavVolby(stav.volby);
    ukazSlova();
    performance.mark('slovy-zobrazeno');
    ukazVycetku();

    for (const formular of document.forms) {
      formular.addEventListener('submit', (udalost) => udalost.preventDefault());
    }
    castka.addEventListener('input', ukazSlova);
    for (const name of Object.keys(kVolby)) volba(name).addEventListener('change', zmenaVolby);
    vstupVycetky.addEventListener('input', ukazVycetku);
    document.getElementById('kopirovat').addEventListener('click', () => {
      const hlaseni = document.getElementById('zkopirovano');
      navigator.clipboard.writeText(slovy.textContent).then(
        () => { hlaseni.textContent = 'Zkopírováno'; },
        () => { hlaseni.textContent = 'Kopírování se nezdařilo'; });
    });
    document.getElementById('stahnout-csv').addEventListener('click', () => {
      stahni('vycetka.csv', 'text/csv;charset=utf-8', vycetkaCsv(vstupVycetky.value));
    });

    // The page's entry for its tests: what it shows for a text with the options named in
    // `volby`, and the výčetka of a text as CSV.
    const slova = (text, volby) => odpoved(text, volby).text;
    window.slovy = { slova, vycetkaCsv, pripraveno: true };
    document.documentElement.dataset.pripraveno = 'ano';
  });
})();
