// The head of the daily event page of the web-service server: a style sheet,
// the script that collects the lines "AjouterEvenement (...)" appended after
// it, the search form and the table drawn once the whole file is read. The
// file is one line of page followed by one line per event, so the page is
// written here on several lines for reading and joined into one.
#include <string>

#include "http/MkHttpServer.h"

namespace {

constexpr const char* kPage = R"PAGE(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML><HEAD><META http-equiv="Content-Type" content="text/html; charset=utf-8"><TITLE>Evénements</TITLE>
<STYLE type="text/css">
body {font-family: Arial, sans-serif; font-size: 12px;}
table.Evenements {border-collapse: collapse;}
table.Evenements td, table.Evenements th {border: 1px solid #C0C0C0; padding: 2px 4px; font-size: 11px;}
table.Evenements th {background-color: #D8D8D8;}
td.Critere {width: 8px;}
</STYLE>
<SCRIPT type="text/javascript">
var GEvenements = [];
var GMaxEvenements = 10000;
var GCouleurs = ["green", "purple", "blue", "gray"];
var GColonnes = ["Heure", "IP", "Méthode", "Requête", "Statut", "Session", "Système", "Navigateur", "Message"];
function AjouterEvenement (AStringDate, AIP, AMethode, ARequete, AStatut, ANumeroConnexion, ASysteme, ANavigateur, AMessage) {
  if (GEvenements.length >= GMaxEvenements) { return; }
  var LMorceaux = String(AStringDate).split(":");
  var LMinutes = parseInt(LMorceaux[0], 10) * 60 + parseInt(LMorceaux.length > 1 ? LMorceaux[1] : "0", 10);
  GEvenements.push({Numero: GEvenements.length, Minutes: isNaN(LMinutes) ? 0 : LMinutes,
    Valeurs: [AStringDate, AIP, AMethode, ARequete, AStatut, ANumeroConnexion, ASysteme, ANavigateur, AMessage]});
}
function Echapper (ATexte) {
  return String(ATexte).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}
function ValeurChamp (ANom) {
  var LChamp = document.forms["Requete"].elements[ANom];
  return LChamp ? String(LChamp.value).replace(/^\s+|\s+$/g, "") : "";
}
function AdresseCorrespond (ACritere, AAdresse) {
  if (ACritere === "") { return false; }
  if (ACritere === AAdresse) { return true; }
  var LCritere = ACritere.split(".");
  var LAdresse = String(AAdresse).split(".");
  for (var i = 0; i < LCritere.length; i++) {
    if (LCritere[i] === "*") { return true; }
    if (i >= LAdresse.length || LCritere[i] !== LAdresse[i]) { return false; }
  }
  return false;
}
function LignesCorrespondantes (AEvenement) {
  var LResultat = [];
  for (var i = 0; i < 4; i++) {
    var LNumero = ValeurChamp("NumeroConnexion" + i);
    var LIP = ValeurChamp("IP" + i);
    var LStatut = ValeurChamp("Statut" + i);
    var LNumeroEvenement = String(AEvenement.Valeurs[5]).split("_")[0];
    LResultat.push((LNumero !== "" && LNumero === LNumeroEvenement) || (LStatut !== "" && LStatut === String(AEvenement.Valeurs[4])) ||
      AdresseCorrespond(LIP, AEvenement.Valeurs[1]));
  }
  return LResultat;
}
function MinutesChamps (AHeure, AMinute, ADefaut) {
  var LHeure = parseInt(ValeurChamp(AHeure), 10);
  var LMinute = parseInt(ValeurChamp(AMinute), 10);
  if (isNaN(LHeure)) { return ADefaut; }
  return LHeure * 60 + (isNaN(LMinute) ? 0 : LMinute);
}
function ConstruireTable () {
  var LDebut = MinutesChamps("HeureDeb", "MinuteDeb", 0);
  var LFin = MinutesChamps("HeureFin", "MinuteFin", 24 * 60);
  var LTri = document.forms["Requete"].elements["Trier"].selectedIndex;
  var LMasquer = document.forms["Requete"].elements["Masquer"].checked;
  var LListe = [];
  for (var i = 0; i < GEvenements.length; i++) {
    var LEvenement = GEvenements[i];
    if (LEvenement.Minutes < LDebut || LEvenement.Minutes > LFin) { continue; }
    var LCorrespondances = LignesCorrespondantes(LEvenement);
    var LUne = LCorrespondances[0] || LCorrespondances[1] || LCorrespondances[2] || LCorrespondances[3];
    if (LMasquer && !LUne) { continue; }
    LListe.push({Evenement: LEvenement, Correspondances: LCorrespondances});
  }
  LListe.sort(function (A, B) {
    var LA = A.Evenement.Valeurs[LTri < 0 ? 0 : LTri];
    var LB = B.Evenement.Valeurs[LTri < 0 ? 0 : LTri];
    if (LA < LB) { return -1; }
    if (LA > LB) { return 1; }
    return A.Evenement.Numero - B.Evenement.Numero;
  });
  var LHtml = "<TABLE class=\"Evenements\"><TR><TH colspan=\"4\"></TH>";
  for (var c = 0; c < GColonnes.length; c++) { LHtml += "<TH>" + GColonnes[c] + "</TH>"; }
  LHtml += "</TR>";
  var LFond = "#F3F3F3";
  var LCle = null;
  for (var j = 0; j < LListe.length; j++) {
    var LValeurs = LListe[j].Evenement.Valeurs;
    var LCleLigne = LValeurs[LTri < 0 ? 0 : LTri];
    if (j === 0 || LCleLigne !== LCle) { LFond = LFond === "#FFFFFF" ? "#F3F3F3" : "#FFFFFF"; LCle = LCleLigne; }
    LHtml += "<TR style=\"background-color:" + LFond + "\">";
    for (var k = 0; k < 4; k++) {
      LHtml += "<TD class=\"Critere\"" + (LListe[j].Correspondances[k] ? " style=\"background-color:" + GCouleurs[k] + "\"" : "") + "></TD>";
    }
    for (var v = 0; v < LValeurs.length; v++) { LHtml += "<TD>" + Echapper(LValeurs[v]) + "</TD>"; }
    LHtml += "</TR>";
  }
  return LHtml + "</TABLE>";
}
function Valider () {
  document.getElementById("Table").innerHTML = ConstruireTable();
  return false;
}
function Exporter () {
  var LFenetre = window.open("", "_blank");
  if (!LFenetre) { return false; }
  var LStyle = document.getElementsByTagName("STYLE")[0].innerHTML;
  LFenetre.document.write("<HTML><HEAD><STYLE type=\"text/css\">" + LStyle + "</STYLE></HEAD><BODY><TEXTAREA rows=\"40\" cols=\"160\">" +
    Echapper("<STYLE type=\"text/css\">" + LStyle + "</STYLE>" + ConstruireTable()) + "</TEXTAREA></BODY></HTML>");
  LFenetre.document.close();
  return false;
}
function LigneCritere (AIndex) {
  return "<TR><TD style=\"background-color:" + GCouleurs[AIndex] + "\">&nbsp;</TD>" +
    "<TD>Session <INPUT type=\"text\" size=\"8\" name=\"NumeroConnexion" + AIndex + "\"></TD>" +
    "<TD>IP <INPUT type=\"text\" size=\"16\" name=\"IP" + AIndex + "\"></TD>" +
    "<TD>Statut <INPUT type=\"text\" size=\"4\" name=\"Statut" + AIndex + "\"></TD></TR>";
}
function EcrireFormulaire () {
  var LHtml = "<FORM name=\"Requete\" onsubmit=\"return Valider();\"><TABLE>";
  for (var i = 0; i < 4; i++) { LHtml += LigneCritere(i); }
  LHtml += "</TABLE>De <INPUT type=\"text\" size=\"2\" name=\"HeureDeb\">h<INPUT type=\"text\" size=\"2\" name=\"MinuteDeb\">" +
    " à <INPUT type=\"text\" size=\"2\" name=\"HeureFin\">h<INPUT type=\"text\" size=\"2\" name=\"MinuteFin\"> Trier par <SELECT name=\"Trier\">";
  for (var c = 0; c < GColonnes.length; c++) { LHtml += "<OPTION value=\"" + GColonnes[c] + "\">" + GColonnes[c] + "</OPTION>"; }
  LHtml += "</SELECT> <INPUT type=\"checkbox\" name=\"Masquer\">Extraire les données recherchées" +
    " <INPUT type=\"button\" name=\"Exporter\" value=\"Exporter\" onclick=\"return Exporter();\">" +
    " <INPUT type=\"submit\" name=\"Valider\" value=\"Valider\"></FORM><DIV id=\"Table\"></DIV>";
  document.getElementById("Formulaire").innerHTML = LHtml;
}
window.onload = function () { EcrireFormulaire(); Valider(); };
</SCRIPT></HEAD><BODY><DIV id="Formulaire"></DIV></BODY></HTML>
)PAGE";

}  // namespace

const std::string& PageEvenementsMkHttp() {
  static const std::string page = [] {
    std::string texte = "\xEF\xBB\xBF";
    for (const char* c = kPage; *c != '\0'; ++c)
      if (*c != '\n') texte += *c;
    return texte;
  }();
  return page;
}
