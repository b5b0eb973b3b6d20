// The viewer page of the journals of exchanges (TJournalHttpHtml::
// PageEvenements). Every record that follows it is one call of
// AjouterEvenement; once the page has loaded, its script shows them. Values
// are always shown as text, never as markup.
#include <iterator>

#include "shell/JournalEvenementsHTML.h"
#include "shell/JournalHttpCommun.h"
#include "shell/RessourcesShell.h"

namespace {

Chaine ChaineScriptPageEvenements(const TResourceString& ATexte) {
  return u"\"" + TJournalEvenementsHTML::EchapperPourScript(LoadResString(ATexte)) + u"\"";
}

}  // namespace

Chaine TJournalHttpHtml::PageEvenements() {
  Chaine page;
  page += u"\uFEFF<HTML>\r\n<HEAD>\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n";
  page +=
      u"<STYLE>\r\n"
      u"body{font-family:Verdana,Arial,sans-serif;font-size:12px}\r\n"
      u"table{border-collapse:collapse}\r\n"
      u"th{background:#3A5F8A;color:#FFF;cursor:pointer;padding:3px}\r\n"
      u"td{border:1px solid #CCC;padding:2px 4px;white-space:pre}\r\n"
      u"input{margin:1px 4px 1px 0}\r\n"
      u"tr.Requete1 td,span.Requete1{color:green}\r\n"
      u"tr.Requete2 td,span.Requete2{color:purple}\r\n"
      u"tr.Requete3 td,span.Requete3{color:blue}\r\n"
      u"tr.Requete4 td,span.Requete4{color:gray}\r\n"
      u"</STYLE>\r\n";
  page += u"<SCRIPT>\r\nvar Colonnes = [";
  const TResourceString* colonnes[] = {
      &rsPageEvenementsHeure,     &rsPageEvenementsIP,       &rsPageEvenementsMethode, &rsPageEvenementsRequete,
      &rsPageEvenementsStatut,    &rsPageEvenementsSession,  &rsPageEvenementsSysteme, &rsPageEvenementsNavigateur,
      &rsPageEvenementsMessage,   &rsPageEvenementsXForwardedFor};
  for (size_t i = 0; i < std::size(colonnes); ++i) page += (i ? u", " : u"") + ChaineScriptPageEvenements(*colonnes[i]);
  page += u"];\r\n";
  page += u"var Libelles = {requete: " + ChaineScriptPageEvenements(rsPageEvenementsLigneRequete) +
          u", session: " + ChaineScriptPageEvenements(rsPageEvenementsSession) +
          u", adresse: " + ChaineScriptPageEvenements(rsPageEvenementsIP) +
          u", statut: " + ChaineScriptPageEvenements(rsPageEvenementsStatut) +
          u", debut: " + ChaineScriptPageEvenements(rsPageEvenementsHeureDebut) +
          u", fin: " + ChaineScriptPageEvenements(rsPageEvenementsHeureFin) +
          u", masquer: " + ChaineScriptPageEvenements(rsPageEvenementsMasquer) +
          u", appliquer: " + ChaineScriptPageEvenements(rsPageEvenementsAppliquer) + u"};\r\n";
  page +=
      u"var Evenements = new Array(10000), NombreEvenements = 0;\r\n"
      u"var Tri = -1, TriDescendant = false;\r\n"
      u"function AjouterEvenement (AStringDate, AIP, AMethode, ARequete, AStatut, ANumeroConnexion, ASysteme, "
      u"ANavigateur, AMessage,AXForwardedFor) {\r\n"
      u"  Evenements[NombreEvenements] = {ordre: NombreEvenements, valeurs: [AStringDate, AIP, AMethode, ARequete,\r\n"
      u"    String(AStatut), ANumeroConnexion, ASysteme, ANavigateur, AMessage, AXForwardedFor]};\r\n"
      u"  NombreEvenements++;\r\n"
      u"}\r\n"
      u"function Element(ANom, AParent, ATexte) {\r\n"
      u"  var e = document.createElement(ANom);\r\n"
      u"  if (ATexte !== undefined) e.textContent = ATexte;\r\n"
      u"  if (AParent) AParent.appendChild(e);\r\n"
      u"  return e;\r\n"
      u"}\r\n"
      u"function Valeur(AId) { return document.getElementById(AId).value.replace(/^\\s+|\\s+$/g, \"\"); }\r\n"
      u"function Adresse(AEvenement) { return AEvenement.valeurs[1].split(\" \")[0]; }\r\n"
      u"function AdresseConcorde(AModele, AAdresse) {\r\n"
      u"  if (AModele === AAdresse) return true;\r\n"
      u"  var m = AModele.split(\".\"), a = AAdresse.split(\".\");\r\n"
      u"  for (var i = 0; i < m.length; i++) {\r\n"
      u"    if (m[i] === \"*\") return true;\r\n"
      u"    if (i >= a.length || m[i] !== a[i]) return false;\r\n"
      u"  }\r\n"
      u"  return m.length === a.length;\r\n"
      u"}\r\n"
      u"function Requetes() {\r\n"
      u"  var r = [];\r\n"
      u"  for (var i = 1; i <= 4; i++)\r\n"
      u"    r.push({session: Valeur(\"Session\" + i), adresse: Valeur(\"Adresse\" + i), statut: Valeur(\"Statut\" + i)});\r\n"
      u"  return r;\r\n"
      u"}\r\n"
      u"function RequeteDe(AEvenement, ARequetes) {\r\n"
      u"  for (var i = 0; i < ARequetes.length; i++) {\r\n"
      u"    var r = ARequetes[i];\r\n"
      u"    if ((r.session && r.session === AEvenement.valeurs[5]) || (r.statut && r.statut === AEvenement.valeurs[4]) ||\r\n"
      u"        (r.adresse && AdresseConcorde(r.adresse, Adresse(AEvenement)))) return i + 1;\r\n"
      u"  }\r\n"
      u"  return 0;\r\n"
      u"}\r\n"
      u"function Minutes(ATexte) {\r\n"
      u"  var p = ATexte.split(\":\");\r\n"
      u"  if (p.length < 2 || p[0] === \"\" || p[1] === \"\" || isNaN(+p[0]) || isNaN(+p[1])) return NaN;\r\n"
      u"  return +p[0] * 60 + +p[1];\r\n"
      u"}\r\n"
      u"function Comparer(x, y) {\r\n"
      u"  var nx = Number(x), ny = Number(y);\r\n"
      u"  if (x !== \"\" && y !== \"\" && !isNaN(nx) && !isNaN(ny)) return nx < ny ? -1 : nx > ny ? 1 : 0;\r\n"
      u"  return x < y ? -1 : x > y ? 1 : 0;\r\n"
      u"}\r\n"
      u"function Afficher() {\r\n"
      u"  var requetes = Requetes(), masquer = document.getElementById(\"Masquer\").checked;\r\n"
      u"  var debut = Minutes(Valeur(\"HeureDebut\")), fin = Minutes(Valeur(\"HeureFin\"));\r\n"
      u"  var choisis = [];\r\n"
      u"  for (var i = 0; i < NombreEvenements; i++) {\r\n"
      u"    var e = Evenements[i], m = Minutes(e.valeurs[0]);\r\n"
      u"    if (m < debut || m > fin) continue;\r\n"
      u"    e.requete = RequeteDe(e, requetes);\r\n"
      u"    if (masquer && !e.requete) continue;\r\n"
      u"    choisis.push(e);\r\n"
      u"  }\r\n"
      u"  if (Tri >= 0) choisis.sort(function (a, b) {\r\n"
      u"    var c = Comparer(a.valeurs[Tri], b.valeurs[Tri]);\r\n"
      u"    if (TriDescendant) c = -c;\r\n"
      u"    return c !== 0 ? c : a.ordre - b.ordre;\r\n"
      u"  });\r\n"
      u"  var table = document.getElementById(\"Evenements\");\r\n"
      u"  table.textContent = \"\";\r\n"
      u"  var entete = Element(\"tr\", table);\r\n"
      u"  Colonnes.forEach(function (nom, i) {\r\n"
      u"    Element(\"th\", entete, nom).onclick = function () {\r\n"
      u"      TriDescendant = Tri === i ? !TriDescendant : false; Tri = i; Afficher();\r\n"
      u"    };\r\n"
      u"  });\r\n"
      u"  var fond = 0, precedente;\r\n"
      u"  choisis.forEach(function (e, n) {\r\n"
      u"    var v = Tri >= 0 ? e.valeurs[Tri] : e.ordre;\r\n"
      u"    if (n > 0 && v !== precedente) fond = 1 - fond;\r\n"
      u"    precedente = v;\r\n"
      u"    var ligne = Element(\"tr\", table);\r\n"
      u"    ligne.style.backgroundColor = fond ? \"#F3F3F3\" : \"#FFFFFF\";\r\n"
      u"    if (e.requete) ligne.className = \"Requete\" + e.requete;\r\n"
      u"    ligne.setAttribute(\"data-requete\", String(e.requete));\r\n"
      u"    e.valeurs.forEach(function (x) { Element(\"td\", ligne, x); });\r\n"
      u"  });\r\n"
      u"}\r\n"
      u"function Saisie(AParent, AId, ALibelle, ATaille) {\r\n"
      u"  Element(\"span\", AParent, ALibelle + \" \");\r\n"
      u"  var e = Element(\"input\", AParent);\r\n"
      u"  e.id = AId; e.name = AId; e.size = ATaille; e.onchange = Afficher;\r\n"
      u"  return e;\r\n"
      u"}\r\n"
      u"window.onload = function () {\r\n"
      u"  var f = document.getElementById(\"Requete\");\r\n"
      u"  f.onsubmit = function () { Afficher(); return false; };\r\n"
      u"  for (var i = 1; i <= 4; i++) {\r\n"
      u"    var l = Element(\"div\", f);\r\n"
      u"    Element(\"span\", l, Libelles.requete + \" \" + i + \" : \").className = \"Requete\" + i;\r\n"
      u"    Saisie(l, \"Session\" + i, Libelles.session, 8);\r\n"
      u"    Saisie(l, \"Adresse\" + i, Libelles.adresse, 16);\r\n"
      u"    Saisie(l, \"Statut\" + i, Libelles.statut, 4);\r\n"
      u"  }\r\n"
      u"  var h = Element(\"div\", f);\r\n"
      u"  Saisie(h, \"HeureDebut\", Libelles.debut, 5).placeholder = \"hh:mm\";\r\n"
      u"  Saisie(h, \"HeureFin\", Libelles.fin, 5).placeholder = \"hh:mm\";\r\n"
      u"  var c = Element(\"input\", h);\r\n"
      u"  c.type = \"checkbox\"; c.id = \"Masquer\"; c.name = \"Masquer\"; c.onclick = Afficher;\r\n"
      u"  Element(\"span\", h, Libelles.masquer + \" \");\r\n"
      u"  var b = Element(\"input\", h);\r\n"
      u"  b.type = \"submit\"; b.id = \"Appliquer\"; b.value = Libelles.appliquer;\r\n"
      u"  Afficher();\r\n"
      u"};\r\n"
      u"</SCRIPT>\r\n</HEAD>\r\n<BODY>\r\n"
      u"<FORM id=\"Requete\" name=\"Requete\"></FORM>\r\n"
      u"<TABLE id=\"Evenements\"></TABLE>\r\n";
  return page;
}
