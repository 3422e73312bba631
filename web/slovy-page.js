'use strict';
// The page "Částka slovy": the form, the query string and the výčetka, over libslovy's calls and
// the page's own výčetka call, compiled to WebAssembly.
// Every text from the user or the query string reaches the page as textContent.

(function () {
  // The options as the query string's "volby" names them, and the name of the library's option
  // each one is, whose flag slovy_flag gives at start-up. "penize" has none: it asks for
  // slovy_money_wide in place of slovy_words_text_wide.
  const kVolby = {
    penize: null,
    dos: 'dos',
    dohromady: 'joined',
    velke: 'capital',
    eur: 'eur',
    'plny-nazev': 'full-name',
    zlomek: 'fraction',
    's-jednickou': 'with-one',
  };
  // The options that ask for an amount: each one turns "penize" on, and "dos" turns them off.
  const kPenezni = ['penize', 'plny-nazev', 'zlomek', 'eur'];
  // The codes of libslovy's calls (slovy.h's enum slovy_code) that the page answers itself, and
  // the room of every text of its wide words and money calls (SLOVY_WIDE_WORDS_SIZE).
  const kKod = { ok: 0, buffer: 2, range: 3, syntax: 4, currency: 6 };
  const kVelikostSlov = 320;
  const kNeniCislo = 'Není číslo';
  const kPrilisVelkeCislo = 'Příliš velké číslo';
  const kPrilisVelkaCastka = 'Příliš velká částka';
  const kJinaMena = 'Jiná měna';
  // The programs' own word for a number past the DOS spelling's limit.
  const kSorry = 'Sorry!';
  // The places of the fields that the page reads in the lines of slovy_cash_lines and their
  // lists, in the WebAssembly's 32-bit layout (slovy_web.cpp holds them to slovy.h).
  const kRadek = {
    velikost: 344, jmeno: 8, delkaJmena: 12, castka: 16, delkaCastky: 20, vysledek: 24,
    duvod: 28, seznam: 32,
  };
  const kSeznam = { velikost: 312, castka: 8, zaokrouhleno: 16, pocet: 32, radky: 40, radek: 16 };
  // The code of a line that has a list (slovy.h's SLOVY_OK).
  const kMaSeznam = 0;
  const kOsamelaPolovina = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
  const kPoruchaStartu = 'Stránka se nespustila: její výpočet (WebAssembly) se nenačetl. ' +
    'Zkuste ji načíst znovu, nebo v novějším prohlížeči.';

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

  // An amount in haléře (a BigInt) in crowns, a blank between thousands and a decimal comma.
  function tisice(cislo) {
    return cislo.toString().replace(/\B(?=(\d{3})+(?!\d))/g, ' ');
  }
  const koruny = (halere) => tisice(halere / 100n) + ',' + String(halere % 100n).padStart(2, '0');

  function bunka(tag, text, nazev) {
    const prvek = document.createElement(tag);
    prvek.textContent = text;
    if (nazev) prvek.dataset.nazev = nazev;
    return prvek;
  }

  // The table of the výčetka: per line its name, its amount, the amount rounded to whole crowns
  // and the pieces of each denomination, or for a line left out its reason; then the totals.
  function zaplnVycetku(tabulka, { radky, soucty }) {
    tabulka.hidden = radky.length === 0;
    const nominaly = soucty.kusy.map(({ nominal }) => tisice(nominal / 100n) + ' Kč');
    const hlavicka = ['jméno', 'částka', 'Zaokrouhleno', ...nominaly.map((n) => n + ' (ks)')];
    const hlava = tabulka.tHead.rows[0];
    hlava.replaceChildren(...hlavicka.map((text) => bunka('th', text)));
    for (const th of hlava.cells) th.scope = 'col';
    const radekTabulky = (jmeno, castka, seznam, duvod) => {
      const tr = document.createElement('tr');
      tr.append(bunka('td', jmeno), bunka('td', castka, hlavicka[1]));
      if (!seznam) {
        tr.className = 'chyba';
        const zprava = bunka('td', duvod);
        zprava.colSpan = hlavicka.length - 2;
        tr.append(zprava);
        return tr;
      }
      tr.append(bunka('td', koruny(seznam.zaokrouhleno), hlavicka[2]));
      seznam.kusy.forEach(({ kusy }, k) => {
        const bunkaKusu = bunka('td', tisice(kusy), nominaly[k]);
        bunkaKusu.className = kusy === 0n ? 'kusy nula' : 'kusy';
        tr.append(bunkaKusu);
      });
      return tr;
    };
    tabulka.tBodies[0].replaceChildren(...radky.map((radek) => radekTabulky(
      radek.jmeno, radek.seznam ? koruny(radek.seznam.castka) : radek.castka, radek.seznam,
      radek.duvod)));
    tabulka.tFoot.replaceChildren(radekTabulky('Celkem', '', soucty));
  }

  function poruchaStartu() {
    const porucha = document.getElementById('porucha');
    porucha.textContent = kPoruchaStartu;
    porucha.hidden = false;
    document.documentElement.dataset.pripraveno = 'chyba';
  }

  if (typeof createSlovyCore !== 'function') {
    poruchaStartu();
    return;
  }
  createSlovyCore().then(function (core) {
    const chybaJadra = (kod) => new Error(core.UTF8ToString(core._slovy_error_message(kod)));

    // A call of the core with `text` in its heap as `length` bytes of UTF-8, however long it is:
    // `volani(text, length, alokuj)` may take more blocks of the heap with `alokuj(bytes)`, and
    // every block is freed after the call, whatever it does.
    function naHalde(napsany, volani) {
      // A surrogate without its pair has no UTF-8; as U+FFFD every call reads the same bytes.
      const text = napsany.replace(kOsamelaPolovina, '\uFFFD');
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
      const volani = penize ? core._slovy_money_wide : core._slovy_words_text_wide;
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

    // The download of the výčetka of a text, as CSV: one call sizes the text, the second
    // writes it.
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

    const slovo = (misto) => core.getValue(misto, 'i32') >>> 0;
    const velkeCislo = (misto) => BigInt(slovo(misto)) | (BigInt(slovo(misto + 4)) << 32n);
    // A list of the library in the heap: its amount, its rounded amount and its rows.
    function seznamNaHalde(misto) {
      const kusy = [];
      for (let k = 0; k < slovo(misto + kSeznam.pocet); k += 1) {
        const radek = misto + kSeznam.radky + k * kSeznam.radek;
        kusy.push({ nominal: velkeCislo(radek), kusy: velkeCislo(radek + 8) });
      }
      return {
        castka: velkeCislo(misto + kSeznam.castka),
        zaokrouhleno: velkeCislo(misto + kSeznam.zaokrouhleno),
        kusy,
      };
    }

    // The lines of the výčetka of a text, as slovy_cash_lines reads them, and their totals: one
    // call counts the lines, the second fills them.
    const radkyVycetky = (text) => naHalde(text, (vstup, delka, alokuj) => {
      const pocet = alokuj(4);
      const soucty = alokuj(kSeznam.velikost);
      core.setValue(soucty, kSeznam.velikost, 'i32');
      const zkouska = core._slovy_cash_lines(vstup, delka, 0, 0, pocet, soucty);
      const radku = slovo(pocet);
      if (zkouska !== kKod.ok && !(zkouska === kKod.buffer && radku > 0)) {
        throw chybaJadra(zkouska);
      }
      const radky = alokuj(Math.max(radku, 1) * kRadek.velikost);
      core.setValue(radky, kRadek.velikost, 'i32');
      const kod = core._slovy_cash_lines(vstup, delka, radky, radku, pocet, soucty);
      if (kod !== kKod.ok) throw chybaJadra(kod);
      const text = (zacatek, delkaTextu) =>
        (delkaTextu === 0 ? '' : core.UTF8ToString(vstup + zacatek, delkaTextu));
      return {
        radky: Array.from({ length: radku }, (_, k) => {
          const radek = radky + k * kRadek.velikost;
          const maSeznam = core.getValue(radek + kRadek.vysledek, 'i32') === kMaSeznam;
          return {
            jmeno: text(slovo(radek + kRadek.jmeno), slovo(radek + kRadek.delkaJmena)),
            castka: text(slovo(radek + kRadek.castka), slovo(radek + kRadek.delkaCastky)),
            seznam: maSeznam ? seznamNaHalde(radek + kRadek.seznam) : null,
            duvod: core.UTF8ToString(slovo(radek + kRadek.duvod)),
          };
        }),
        soucty: seznamNaHalde(soucty),
      };
    });

    // Nothing is shown, and nothing marked, before a text is typed.
    function ukazSlova() {
      const prazdne = castka.value.trim() === '';
      const { text, chyba } = prazdne ? { text: '', chyba: false }
        : odpoved(castka.value, zapnuteVolby());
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
    const ukazVycetku = () => zaplnVycetku(tabulka, radkyVycetky(vstupVycetky.value));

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
    // `volby`, and the download of the výčetka of a text.
    const slova = (text, volby) => odpoved(text, volby).text;
    window.slovy = { slova, vycetkaCsv, pripraveno: true };
    document.documentElement.dataset.pripraveno = 'ano';
  }).catch(poruchaStartu);
})();
