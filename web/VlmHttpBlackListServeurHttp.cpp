#include "web/VlmHttpBlackListServeurHttp.h"

#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "web/ServicesEchangeWeb.h"

MK_DEFINIR_CLASSE(TVlmHttpBlackListServeurHttp, TBlackListServeurHttp, nullptr)

namespace {

// The head of every page and of the journal's files. It leaves the head
// element open: the data script blocks follow it, and the caller's end text
// closes the page. The body has no markup of its own: on load the script
// adds the filter form and draws the logs. Every value is put in the page as
// a text node, so that what a client wrote (a forwarded address, a name)
// never becomes markup.
constexpr const char16_t* kEntetePage = uR"PAGE(<HTML>
 <HEAD>
  <META http-equiv="Content-Type" content="text/html; charset=utf-8">
  <STYLE type="text/css">
   body, td, th, input, div { font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; }
   .message { font-size: 13px; font-weight: bold; margin: 8px 0; }
   .Titre { font-size: 12px; font-weight: bold; margin: 10px 0 4px 0; }
   .Informations { width: 100%; border-bottom: 1px solid black; margin-top: 14px; font-size: 12px; font-weight: bold; }
   .Note { font-size: 10px; color: #555555; }
   table.Tableau { border-collapse: collapse; border: 1px solid black; margin-top: 6px; }
   table.Tableau th { border: 1px solid gray; background-color: #DDDDDD; padding: 2px 4px; font-size: 11px; }
   table.Tableau td { border: 1px solid gray; padding: 2px 4px; font-size: 10px; }
   table.Requete td { font-size: 11px; padding: 1px 3px; }
   span.Marque { display: inline-block; width: 10px; height: 10px; margin-right: 1px; border: 1px solid black; }
  </STYLE>
  <SCRIPT type="text/javascript">
   var Professeur = 0, Parent = 1, Eleve = 2, Entreprise = 3, Academie = 4, VieScolaire = 5;
   var MobileProfesseur = 6, MobileEleve = 7, MobileParent = 8;
   var NbrRequetes = 4;
   var CouleursRequetes = ["green", "purple", "blue", "gray"];
   var NbrMaxLogs = 1000, NbrMaxConnexions = 100, NbrMaxBlacklist = 200;
   var TitresEspaces = ["Professeurs connectés ou en attente de connexion",
     "Parents connectés ou en attente de connexion",
     "Elèves connectés ou en attente de connexion",
     "Entreprises connectés ou en attente de connexion",
     "Inspecteurs d'Académie connectés ou en attente de connexion",
     "Personnels de l'établissement connectés ou en attente de connexion"];
   var ColonnesResume = ["Professeurs", "Parents", "Elèves", "Entreprises", "Inspecteurs", "Vie Scolaire"];
   var ColonnesConnexions = ["Nom", "IP", "Dernière connexion", "Dernière opération", "Session", "Total requête"];
   var ColonnesBlacklist = ["IP", "Dernière connexion", "Accès sur page publique", "Authentification",
     "Accès sur page privée", "Authentification refusée", "Accès sur page privé refusée",
     "Nombre de suspension de l'IP"];
   var Logs = [];

   function AjouterLog(AAvecInformations, AAvecConnexions, AAvecBlacklist) {
     if (Logs.length >= NbrMaxLogs) Logs.shift();
     Logs.push({AvecInformations: AAvecInformations, AvecConnexions: AAvecConnexions, AvecBlacklist: AAvecBlacklist,
       Version: "", Heure: null, Minute: null, Connectes: null, Connexions: [], Blacklist: []});
   }
   function DernierLog() {
     if (Logs.length == 0) AjouterLog(true, true, true);
     return Logs[Logs.length - 1];
   }
   function AjouterInformations(AVersion, AHeure, AMinute) {
     var log = DernierLog();
     log.Version = String(AVersion);
     log.Heure = parseInt(AHeure, 10);
     log.Minute = parseInt(AMinute, 10);
   }
   function AjouterNombreConnectes() {
     var nombres = [];
     for (var i = 0; i < 12; i++) nombres.push(i < arguments.length ? String(arguments[i]) : "0");
     DernierLog().Connectes = nombres;
   }
   function EspaceDeBureau(ASite) {
     if (ASite == MobileProfesseur) return Professeur;
     if (ASite == MobileEleve) return Eleve;
     if (ASite == MobileParent) return Parent;
     return ASite;
   }
   function AjouterConnexion(ASite, ANom, AIP, AConnexion, ADerniereOperation, ASession, ATotalRequete) {
     var log = DernierLog();
     if (log.Connexions.length >= NbrMaxConnexions) return;
     log.Connexions.push({Site: EspaceDeBureau(ASite), Nom: String(ANom), IP: String(AIP),
       Valeurs: [String(ANom), String(AIP), String(AConnexion), String(ADerniereOperation), String(ASession),
         String(ATotalRequete)]});
   }
   function AjouterBlacklist(AEnBlackList, AIP, ADerniereConnexion, AAccesPagePublic, AAuthentification,
       AAccesPagePrive, AAuthentificationRefuse, AAccesPagePriveRefuse, ANombreSuspensionIP) {
     var log = DernierLog();
     if (log.Blacklist.length >= NbrMaxBlacklist) return;
     log.Blacklist.push({EnBlackList: String(AEnBlackList), IP: String(AIP), Suspensions: String(ANombreSuspensionIP),
       Valeurs: [String(AIP), String(ADerniereConnexion), String(AAccesPagePublic), String(AAuthentification),
         String(AAccesPagePrive), String(AAuthentificationRefuse), String(AAccesPagePriveRefuse),
         String(ANombreSuspensionIP)]});
   }

   function Element(ANom, AClasse, ATexte) {
     var element = document.createElement(ANom);
     if (AClasse) element.className = AClasse;
     if (ATexte !== undefined) element.appendChild(document.createTextNode(ATexte));
     return element;
   }
   function ValeurChamp(ANom) {
     var champ = document.forms["Requete"] ? document.forms["Requete"].elements[ANom] : null;
     return champ ? champ.value.replace(/^\s+|\s+$/g, "") : "";
   }
   // "*" in a part matches that part and every one after it.
   function AdresseCorrespond(ACritere, AAdresse) {
     if (ACritere == "") return false;
     if (ACritere == AAdresse) return true;
     var criteres = ACritere.split("."), parties = AAdresse.split(".");
     for (var i = 0; i < criteres.length; i++) {
       if (criteres[i] == "*") return true;
       if (i >= parties.length || criteres[i] != parties[i]) return false;
     }
     return false;
   }
   function Criteres() {
     var criteres = [];
     for (var i = 0; i < NbrRequetes; i++) criteres.push({Nom: ValeurChamp("Nom" + i), IP: ValeurChamp("IP" + i)});
     return criteres;
   }
   function LignesCorrespondantes(ACriteres, ANom, AIP) {
     var lignes = [];
     for (var i = 0; i < ACriteres.length; i++)
       if ((ANom !== null && ACriteres[i].Nom != "" && ACriteres[i].Nom == ANom) || AdresseCorrespond(ACriteres[i].IP, AIP))
         lignes.push(i);
     return lignes;
   }
   function Borne(AHeure, AMinute, ADefautMinute) {
     var heure = ValeurChamp(AHeure);
     if (heure == "" || isNaN(parseInt(heure, 10))) return null;
     var minute = parseInt(ValeurChamp(AMinute), 10);
     return 60 * parseInt(heure, 10) + (isNaN(minute) ? ADefautMinute : minute);
   }
   function DansLaFenetre(ALog, ADebut, AFin) {
     if (ALog.Heure === null || isNaN(ALog.Heure)) return true;
     var temps = 60 * ALog.Heure + (isNaN(ALog.Minute) ? 0 : ALog.Minute);
     return (ADebut === null || temps >= ADebut) && (AFin === null || temps <= AFin);
   }
   function Tableau(AColonnes) {
     var table = Element("TABLE", "Tableau");
     var entete = document.createElement("TR");
     entete.appendChild(Element("TH", null, ""));
     for (var i = 0; i < AColonnes.length; i++) entete.appendChild(Element("TH", null, AColonnes[i]));
     table.appendChild(entete);
     return table;
   }
   function AjouterLigne(ATable, ALignesCriteres, AValeurs, ACouleur) {
     var ligne = document.createElement("TR");
     if (ACouleur) ligne.style.backgroundColor = ACouleur;
     var marques = Element("TD");
     for (var i = 0; i < ALignesCriteres.length; i++) {
       var marque = Element("SPAN", "Marque");
       marque.style.backgroundColor = CouleursRequetes[ALignesCriteres[i]];
       marques.appendChild(marque);
     }
     ligne.appendChild(marques);
     for (var j = 0; j < AValeurs.length; j++) ligne.appendChild(Element("TD", null, AValeurs[j]));
     ATable.appendChild(ligne);
   }
   function BlocsConnexions(ALog, ACriteres, AMasquer) {
     var blocs = [];
     for (var espace = 0; espace < TitresEspaces.length; espace++) {
       var table = null;
       for (var i = 0; i < ALog.Connexions.length; i++) {
         var connexion = ALog.Connexions[i];
         if (connexion.Site != espace) continue;
         var lignes = LignesCorrespondantes(ACriteres, connexion.Nom, connexion.IP);
         if (AMasquer && lignes.length == 0) continue;
         if (!table) table = Tableau(ColonnesConnexions);
         AjouterLigne(table, lignes, connexion.Valeurs, connexion.Nom != "" ? "#99FF99" : "#CCFFCC");
       }
       if (table) {
         blocs.push(Element("DIV", "Titre", TitresEspaces[espace]));
         blocs.push(table);
       }
     }
     if (blocs.length == 0) return blocs;
     var resume = Element("TABLE", "Tableau");
     var entete = document.createElement("TR");
     entete.appendChild(Element("TH", null, ""));
     for (var c = 0; c < ColonnesResume.length; c++) entete.appendChild(Element("TH", null, ColonnesResume[c]));
     resume.appendChild(entete);
     var intitules = ["Nombre d'utilisateurs connectés", "Nombre de sessions utilisateurs en attente de connexion"];
     var couleurs = ["#99FF99", "#CCFFCC"];
     for (var r = 0; r < 2; r++) {
       var ligne = document.createElement("TR");
       ligne.appendChild(Element("TD", null, intitules[r]));
       for (var k = 0; k < 6; k++) {
         var cellule = Element("TD", null, ALog.Connectes ? ALog.Connectes[6 * r + k] : "0");
         cellule.style.backgroundColor = couleurs[r];
         ligne.appendChild(cellule);
       }
       resume.appendChild(ligne);
     }
     return [resume].concat(blocs);
   }
   function BlocsBlacklist(ALog, ACriteres, AMasquer) {
     var table = null;
     for (var i = 0; i < ALog.Blacklist.length; i++) {
       var entree = ALog.Blacklist[i];
       var lignes = LignesCorrespondantes(ACriteres, null, entree.IP);
       if (AMasquer && lignes.length == 0) continue;
       if (!table) table = Tableau(ColonnesBlacklist);
       var couleur = entree.EnBlackList == "1" ? "red" : (entree.Suspensions != "0" ? "#FF8040" : null);
       AjouterLigne(table, lignes, entree.Valeurs, couleur);
     }
     return table ? [table] : [];
   }
   function Afficher() {
     var resultat = document.getElementById("Resultat");
     if (!resultat) return false;
     while (resultat.firstChild) resultat.removeChild(resultat.firstChild);
     var criteres = Criteres();
     var masquer = document.forms["Requete"] && document.forms["Requete"].elements["Masquer"].checked;
     var debut = Borne("HeureDeb", "MinuteDeb", 0), fin = Borne("HeureFin", "MinuteFin", 59);
     for (var i = 0; i < Logs.length; i++) {
       var log = Logs[i];
       if (!DansLaFenetre(log, debut, fin)) continue;
       var blocs = [];
       if (log.AvecConnexions) blocs = blocs.concat(BlocsConnexions(log, criteres, masquer));
       if (log.AvecBlacklist) blocs = blocs.concat(BlocsBlacklist(log, criteres, masquer));
       if (blocs.length == 0) continue;
       if (log.AvecInformations) {
         var informations = Element("TABLE", "Informations");
         var ligne = document.createElement("TR");
         ligne.appendChild(Element("TD", null, log.Heure === null ? "" : log.Heure + "H" + log.Minute));
         var version = Element("TD", null, "version " + log.Version);
         version.style.textAlign = "right";
         ligne.appendChild(version);
         informations.appendChild(ligne);
         resultat.appendChild(informations);
       }
       for (var b = 0; b < blocs.length; b++) resultat.appendChild(blocs[b]);
     }
     return false;
   }
   function ChampTexte(ANom, ATaille) {
     var champ = document.createElement("INPUT");
     champ.type = "text";
     champ.name = ANom;
     champ.size = ATaille;
     return champ;
   }
   function CreerFormulaire() {
     var formulaire = document.createElement("FORM");
     formulaire.name = "Requete";
     formulaire.onsubmit = Afficher;
     var table = Element("TABLE", "Requete");
     for (var i = 0; i < NbrRequetes; i++) {
       var ligne = document.createElement("TR");
       var marque = Element("TD");
       var couleur = Element("SPAN", "Marque");
       couleur.style.backgroundColor = CouleursRequetes[i];
       marque.appendChild(couleur);
       ligne.appendChild(marque);
       ligne.appendChild(Element("TD", null, "Nom"));
       var nom = Element("TD");
       nom.appendChild(ChampTexte("Nom" + i, 20));
       ligne.appendChild(nom);
       ligne.appendChild(Element("TD", null, "IP"));
       var ip = Element("TD");
       ip.appendChild(ChampTexte("IP" + i, 20));
       ligne.appendChild(ip);
       table.appendChild(ligne);
     }
     formulaire.appendChild(table);
     var fenetre = Element("DIV");
     fenetre.appendChild(document.createTextNode("De "));
     fenetre.appendChild(ChampTexte("HeureDeb", 2));
     fenetre.appendChild(document.createTextNode("H"));
     fenetre.appendChild(ChampTexte("MinuteDeb", 2));
     fenetre.appendChild(document.createTextNode(" à "));
     fenetre.appendChild(ChampTexte("HeureFin", 2));
     fenetre.appendChild(document.createTextNode("H"));
     fenetre.appendChild(ChampTexte("MinuteFin", 2));
     formulaire.appendChild(fenetre);
     var options = Element("DIV");
     var masquer = document.createElement("INPUT");
     masquer.type = "checkbox";
     masquer.name = "Masquer";
     masquer.id = "Masquer";
     options.appendChild(masquer);
     var libelle = Element("LABEL", null, "Extraire les données recherchées");
     libelle.htmlFor = "Masquer";
     options.appendChild(libelle);
     options.appendChild(document.createTextNode(" "));
     var valider = document.createElement("INPUT");
     valider.type = "submit";
     valider.name = "Valider";
     valider.value = "Valider";
     options.appendChild(valider);
     formulaire.appendChild(options);
     formulaire.appendChild(Element("DIV", "Note",
       "Chaque donnée correspondant à une ligne de critères sera marquée de la couleur correspondante."));
     return formulaire;
   }
   window.onload = function () {
     var corps = document.body;
     var resultat = Element("DIV");
     resultat.id = "Resultat";
     corps.insertBefore(resultat, corps.firstChild);
     corps.insertBefore(CreerFormulaire(), resultat);
     Afficher();
   };
  </SCRIPT>)PAGE";

}  // namespace

TVlmHttpBlackListServeurHttp::TVlmHttpBlackListServeurHttp(TSourceAdressesAvecPrivilege ASourcePrivilegiees,
                                                           TSourceAdressesAvecPrivilege ASourceProxyCAS)
    : FAdressesProxyCAsAutorisees(std::make_unique<THTTPAdressesProxyCASAutorisees>(u"AdressesProxyCASAutorisees.txt",
                                                                                    std::move(ASourceProxyCAS))),
      FAdressesPrivilegiees(
          std::make_unique<THTTPAdressesPrivilegiees>(u"AdressesPrivilegiees.txt", std::move(ASourcePrivilegiees))),
      FAdressesProxyInterdit(std::make_unique<THTTPAdressesProxyInterdit>(u"listedeproxy.txt")),
      FAdressesXForwardedFor(std::make_unique<THTTPAdressesXForwardedFor>(u"AdresseXForwardedFor.txt")) {
  InitialiserLeJournal();
}

TVlmHttpBlackListServeurHttp::~TVlmHttpBlackListServeurHttp() = default;

void TVlmHttpBlackListServeurHttp::LireAdressesPrivilegiees() { FAdressesPrivilegiees->LireAdressesAvecPrivilege(); }

void TVlmHttpBlackListServeurHttp::LireAdressesProxyCAsAutorisees() {
  FAdressesProxyCAsAutorisees->LireAdressesAvecPrivilege();
}

Chaine TVlmHttpBlackListServeurHttp::ComposerEntetePage() { return kEntetePage; }

Chaine TVlmHttpBlackListServeurHttp::ComposerInformations(int32_t AHeure, int32_t AMinute) {
  return u"<SCRIPT>\r\n  AjouterLog (true, true, true);\r\n  AjouterInformations (" + ChaineScript(FNumeroVersionPourLog) +
         u", " + IntToStr(AHeure) + u", " + IntToStr(AMinute) + u");\r\n</SCRIPT>\r\n";
}

bool TVlmHttpBlackListServeurHttp::EstUneAdressePrivilegiee(const TypeClientBlackList& AClient) {
  return FAdressesPrivilegiees->EstUneAdresseAvecPrivilege(AClient);
}

bool TVlmHttpBlackListServeurHttp::EstUnAccesParProxy(const TypeClientBlackList& AClient) {
  return FAdressesProxyInterdit->EstUneAdresseAvecPrivilege(AClient);
}

bool TVlmHttpBlackListServeurHttp::EstUneAdresseProxyCasAutorisee(const TypeClientBlackList& AClient) {
  return FAdressesProxyCAsAutorisees->EstUneAdresseAvecPrivilege(AClient);
}

bool TVlmHttpBlackListServeurHttp::EstUneAdresseXForwardedFor(const TypeClientBlackList& AClient) {
  return FAdressesXForwardedFor->EstUneAdresseXForwardedFor(AClient);
}

bool TVlmHttpBlackListServeurHttp::EstUneAdresseInterdite(const TypeClientBlackList&) { return false; }

Chaine TVlmHttpBlackListServeurHttp::ComposerPageConnexionEnCours(bool ASauverSurDique,
                                                                   const Chaine& AConnexionEnCours) {
  Chaine page;
  if (!ASauverSurDique) {
    int heure = 0, minute = 0, seconde = 0, milliseconde = 0;
    DecodeTime(Now(), heure, minute, seconde, milliseconde);
    page = ComposerEntetePage() + u"\r\n" + ComposerInformations(heure, minute);
  }
  page += AConnexionEnCours;
  if (!ASauverSurDique) page += u"</BODY>\r\n</HTML>\r\n";
  return page;
}

TVlmHttpBlackListServeurHttp* BlackListServeurHttpVlm() {
  return dynamic_cast<TVlmHttpBlackListServeurHttp*>(ServicesEchangeWeb().BlackList);
}
