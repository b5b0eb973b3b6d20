// Runs the script of the web-service server's event page (the file given)
// in node with the form's fields stubbed, adds a few events, and prints the
// table it draws for several searches: one line per row, "colour of the
// row | colours of the four criteria cells | message".
const fs = require('fs');
const vm = require('vm');

const page = fs.readFileSync(process.argv[2], 'utf8');
const ouverture = '<SCRIPT type="text/javascript">';
const debut = page.indexOf(ouverture) + ouverture.length;
const script = page.substring(debut, page.indexOf('</SCRIPT>', debut));

const champs = {};
const contexte = {window: {}, document: {forms: {Requete: {elements: champs}}, getElementById: () => ({})}};
vm.createContext(contexte);
vm.runInContext(script, contexte);

function Vider() {
  for (let i = 0; i < 4; i++) {
    champs['NumeroConnexion' + i] = {value: ''};
    champs['IP' + i] = {value: ''};
    champs['Statut' + i] = {value: ''};
  }
  for (const n of ['HeureDeb', 'MinuteDeb', 'HeureFin', 'MinuteFin']) champs[n] = {value: ''};
  champs.Trier = {selectedIndex: 0};
  champs.Masquer = {checked: false};
}

function Afficher(ANom) {
  console.log('== ' + ANom);
  const html = vm.runInContext('ConstruireTable()', contexte);
  const lignes = html.split('<TR style="background-color:').slice(1);
  for (const ligne of lignes) {
    const fond = ligne.substring(0, ligne.indexOf('"'));
    const criteres = [...ligne.matchAll(/<TD class="Critere"( style="background-color:([a-z]+)")?><\/TD>/g)]
                         .map((m) => m[2] || '-');
    const cellules = [...ligne.matchAll(/<TD>([^<]*)<\/TD>/g)].map((m) => m[1]);
    console.log(fond + ' | ' + criteres.join(',') + ' | ' + cellules[cellules.length - 1]);
  }
}

const ajouter = (...AValeurs) => contexte.AjouterEvenement(...AValeurs);
ajouter('10:05:00', '192.168.1.5', 'GET', '\\a', '200', '3_1', 'Linux', 'Firefox', 'm1');
ajouter('09:00:00', '10.0.0.1', 'POST', '\\b', '404', '4_1', 'Windows', 'Chrome', 'm2');
ajouter('10:05:00', '192.168.2.9', 'GET', '\\c', '200', '5_1', 'Linux', 'Firefox', 'm3');
ajouter('23:59:59', '10.0.0.2', 'GET', '\\d', '403', '3_2', 'Mac', 'Safari', '<m4>');

Vider();
Afficher('par heure');
champs.Trier.selectedIndex = 1;
Afficher('par adresse');
Vider();
champs.IP0.value = '192.168.*';
champs.Statut1.value = '404';
champs.NumeroConnexion2.value = '3';
champs.IP3.value = '10.0.0.2';
Afficher('criteres');
champs.Masquer.checked = true;
champs.IP3.value = '';
champs.NumeroConnexion2.value = '';
Afficher('masquer');
Vider();
champs.HeureDeb.value = '10';
champs.MinuteDeb.value = '0';
champs.HeureFin.value = '11';
Afficher('fenetre');
for (let i = 0; i < 10100; i++) ajouter('12:00:00', '1.1.1.1', 'GET', '\\x', '200', '', '', '', 'n');
console.log('== nombre ' + vm.runInContext('GEvenements.length', contexte));
