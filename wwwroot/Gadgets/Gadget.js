// The lesson-book gadget: asks the school's server for the pupil's homework
// of the coming weeks with the enciphered parameters of
// js/ParametresSysteme.js, and shows it; the detail page shows one day.
var GParametres = new ObjetParametresSysteme();
var GVersionGadget = '1.2.1';
var GDelaiActualisation = 30 * 60 * 1000;

function EchapperXml(ATexte) {
  return String(ATexte).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function VersionGadget() {
  try {
    if (window.System && System.Gadget && System.Gadget.version) return System.Gadget.version;
  } catch (e) {}
  return GVersionGadget;
}

function ParametresAppel() {
  return '<ParametresGadget>' +
    '<VersionGadget>' + EchapperXml(VersionGadget()) + '</VersionGadget>' +
    '<donneeGenreGadget>' + EchapperXml(GParametres.GenreGadget) + '</donneeGenreGadget>' +
    '<donneeGenreEspace>' + EchapperXml(GParametres.GenreEspace) + '</donneeGenreEspace>' +
    '<donneeNumeroUtilisateur>' + EchapperXml(GParametres.NumeroUtilisateur) + '</donneeNumeroUtilisateur>' +
    '</ParametresGadget>';
}

function AdresseServeur() {
  var adresse = GParametres.URL;
  try {
    if (window.System && System.Gadget && System.Gadget.Settings) {
      var choisie = System.Gadget.Settings.readString('AdresseServeur');
      if (choisie) adresse = choisie;
    }
  } catch (e) {}
  if (!/^https?:\/\//i.test(adresse)) adresse = 'http://' + adresse;
  return adresse.replace(/\/+$/, '');
}

// The answer's text as a document (the server sends it as text).
function LireXml(ATexte) {
  if (!ATexte) return null;
  try {
    if (window.DOMParser) return new DOMParser().parseFromString(ATexte, 'text/xml');
    var xml = new ActiveXObject('Microsoft.XMLDOM');
    xml.async = false;
    xml.loadXML(ATexte);
    return xml;
  } catch (e) {
    return null;
  }
}

function AppelerServeur(ASurReponse) {
  var requete = window.XMLHttpRequest ? new XMLHttpRequest() : new ActiveXObject('Microsoft.XMLHTTP');
  requete.open('POST', AdresseServeur() + '/appelGadget', true);
  requete.setRequestHeader('Content-Type', 'application/x-www-form-urlencoded');
  requete.onreadystatechange = function () {
    if (requete.readyState != 4) return;
    var reponse = requete.status == 200 ? LireXml(requete.responseText) : null;
    ASurReponse(reponse && reponse.documentElement && reponse.documentElement.nodeName == 'Racine'
                ? reponse.documentElement : null);
  };
  requete.send('ParametresGadget=' + encodeURIComponent(ParametresAppel()));
}

function Texte(ANoeud) {
  return ANoeud ? (ANoeud.textContent !== undefined ? ANoeud.textContent : ANoeud.text) : '';
}

function Enfants(ANoeud, ANom) {
  var liste = [];
  if (!ANoeud) return liste;
  for (var enfant = ANoeud.firstChild; enfant; enfant = enfant.nextSibling)
    if (enfant.nodeName == ANom) liste.push(enfant);
  return liste;
}

function Element(ANom, AClasse, ATexte) {
  var element = document.createElement(ANom);
  if (AClasse) element.className = AClasse;
  if (ATexte !== undefined) element.appendChild(document.createTextNode(ATexte));
  return element;
}

// The homework of the answer, by due date ("PourLe" read as
// "dd/mm/yyyy hh:nn:ss", "Ordre" the day's number).
function TravauxParJour(ARacine) {
  var jours = {}, ordre = [];
  var listes = Enfants(ARacine, 'ListeTravauxAFaire');
  for (var i = 0; i < listes.length; i++) {
    var travaux = Enfants(listes[i], 'TravailAFaire');
    for (var j = 0; j < travaux.length; j++) {
      var pour = (Texte(Enfants(travaux[j], 'PourLe')[0]) || '').split(' ')[0];
      var rang = parseInt(Texte(Enfants(travaux[j], 'Ordre')[0]), 10) || 0;
      var matiere = Enfants(travaux[j], 'Matiere')[0];
      var libelle = (matiere && matiere.getAttribute('L')) || '';
      var descriptif = Texte(Enfants(travaux[j], 'Descriptif')[0]).replace(/<[^>]*>/g, ' ');
      if (!jours[pour]) { jours[pour] = []; ordre.push({ Jour: pour, Rang: rang }); }
      jours[pour].push({ Matiere: libelle, Texte: descriptif });
    }
  }
  ordre.sort(function (A, B) { return A.Rang - B.Rang; });
  var liste = [];
  for (var k = 0; k < ordre.length; k++) liste.push(ordre[k].Jour);
  return { Jours: jours, Ordre: liste };
}

function Afficher(ARacine) {
  var corps = document.body;
  while (corps.firstChild) corps.removeChild(corps.firstChild);
  corps.appendChild(Element('div', 'Titre', 'Cahier de textes'));
  if (!ARacine) {
    corps.appendChild(Element('div', 'Erreur', 'Serveur indisponible'));
    return;
  }
  var erreur = Enfants(ARacine, 'Erreur')[0];
  if (erreur) {
    var message = Element('div', 'Erreur');
    message.innerHTML = EchapperXml(Texte(erreur)).replace(/&lt;br&gt;/g, '<br>');
    corps.appendChild(message);
    return;
  }
  var info = Enfants(ARacine, 'Info')[0];
  if (info) corps.appendChild(Element('div', 'Info', Texte(info)));
  var travaux = TravauxParJour(ARacine);
  if (!travaux.Ordre.length) corps.appendChild(Element('div', 'Jour', 'Aucun travail à faire'));
  for (var i = 0; i < travaux.Ordre.length; i++) {
    var jour = travaux.Ordre[i];
    corps.appendChild(Element('div', 'Jour', jour));
    var liste = travaux.Jours[jour];
    for (var j = 0; j < liste.length; j++) {
      var ligne = Element('div', 'Travail', liste[j].Matiere + ' : ' + liste[j].Texte);
      ligne.onclick = (function (AJour) { return function () { OuvrirDetail(AJour); }; })(jour);
      corps.appendChild(ligne);
    }
  }
}

function OuvrirDetail(AJour) {
  try {
    System.Gadget.Settings.writeString('JourDetail', AJour);
    System.Gadget.Flyout.file = 'flyout.html';
    System.Gadget.Flyout.show = true;
  } catch (e) {}
}

function Actualiser() {
  AppelerServeur(Afficher);
}

function DemarrerPrincipal() {
  try { System.Gadget.settingsUI = 'settings.html'; } catch (e) {}
  Actualiser();
  window.setInterval(Actualiser, GDelaiActualisation);
}

function DemarrerDetail() {
  var jour = '';
  try { jour = System.Gadget.Settings.readString('JourDetail'); } catch (e) {}
  AppelerServeur(function (ARacine) {
    Afficher(ARacine);
    if (!jour) return;
    var lignes = document.body.childNodes;
    for (var i = lignes.length - 1; i >= 0; i--) {
      var ligne = lignes[i];
      if (ligne.className == 'Jour' && Texte(ligne) != jour) ligne.style.display = 'none';
    }
  });
}

function DemarrerOptions() {
  var champ = Element('input');
  champ.type = 'text';
  champ.value = AdresseServeur();
  document.body.appendChild(Element('div', 'Titre', 'Adresse du serveur'));
  document.body.appendChild(champ);
  try {
    System.Gadget.onSettingsClosing = function (AEvenement) {
      if (AEvenement.closeAction == AEvenement.Action.commit)
        System.Gadget.Settings.writeString('AdresseServeur', champ.value);
    };
  } catch (e) {}
}
