'use strict';
// The page "Částka slovy": the form, the query string and the výčetka over the core's entry.
// Every text from the user or the query string reaches the page as textContent.

(function () {
  // The options as the query string's "volby" names them, and their bits in the core's entry.
  const kVolby = {
    penize: 1,
    dos: 2,
    dohromady: 4,
    'plny-nazev': 8,
    zlomek: 16,
    velke: 32,
    eur: 64,
  };
  // The options that ask for an amount: each one turns "penize" on, and "dos" turns them off.
  const kPenezni = ['penize', 'plny-nazev', 'zlomek', 'eur'];
  const kNeniCislo = 'Není číslo';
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

  function bityVoleb(volby) {
    return volby.reduce((bits, name) => bits | (kVolby[name] || 0), 0);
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
    const slovaJadra = core.cwrap('page_words', 'number', ['string', 'number']);
    const vycetkaJadra = core.cwrap('page_vycetka_csv', 'string', ['string']);

    // The page's entry: the words of `text` with the options named in `volby`, or null when the
    // text is not a number; the výčetka of a text as CSV.
    const slova = (text, volby) => {
      const vysledek = slovaJadra(text, bityVoleb(volby));
      return vysledek === 0 ? null : core.UTF8ToString(vysledek);
    };
    const vycetkaCsv = (text) => vycetkaJadra(text);

    function ukazSlova() {
      const text = slova(castka.value, zapnuteVolby());
      slovy.textContent = text === null ? kNeniCislo : text;
      slovy.classList.toggle('chyba', text === null);
      castka.setAttribute('aria-invalid', text === null ? 'true' : 'false');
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

    window.slovy = { slova, vycetkaCsv, pripraveno: true };
    document.documentElement.dataset.pripraveno = 'ano';
  });
})();
