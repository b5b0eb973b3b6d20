#include "shell/JournalEvenementsHTML.h"

#include <exception>
#include <limits>
#include <memory>

#include "foundation/CheminFichier.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/FluxTexte.h"
#include "foundation/FormateurTexte.h"
#include "foundation/Repertoire.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/ErreurSysteme.h"
#include "platform/Exceptions.h"
#include "platform/FichiersPrives.h"
#include "platform/Flux.h"
#include "platform/JournalSysteme.h"
#include "platform/ListeChaines.h"
#include "platform/OperationsFichiers.h"
#include "shell/JournalInaccessible.h"
#include "shell/RessourcesShell.h"
#include "shell/SuppressionFichierJournal.h"

namespace {

constexpr char16_t kExtension[] = u".log";
constexpr char16_t kPrefixeSauvegarde[] = u"Backup";
constexpr char16_t kIdentInterne[] = u"Interne";
constexpr char16_t kFormatHeure[] = u"hh:nn:ss:z";
constexpr char16_t kFormatSauvegarde[] = u"dd_mm_yy__hh_nn_ss_zzz";
// Shared with every other access, as the administration page reads it.
constexpr uint16_t fmShareDenyNone = 0x0040;

Chaine Js(const TResourceString& ATexte) { return TJournalEvenementsHTML::EchapperPourScript(LoadResString(ATexte)); }

Chaine Html(const TResourceString& ATexte) { return FluxTexte::EchapperHtml(LoadResString(ATexte), false); }

}  // namespace

MK_DEFINIR_CLASSE(TCategorie, TObject, nullptr)
MK_DEFINIR_CLASSE(TJournalEvenementsHTML, TObjetInterfacable, nullptr)

TCategorie::TCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription, bool AObligatoire,
                       uint32_t ANiveauActivation, uint32_t ANiveauActivationMax)
    : FIdent(AIdent),
      FNom(ANom),
      FDescription(ADescription),
      FObligatoire(AObligatoire),
      FNiveauActivation(ANiveauActivation),
      FNiveauActivationMax(ANiveauActivationMax) {}

TJournalEvenementsHTML::TJournalEvenementsHTML(const Chaine& ARepertoire, const Chaine& ASousRepertoire,
                                               const Chaine& ANomFichier, bool ALiberationAuto)
    : TObjetInterfacable(ALiberationAuto),
      FRepertoire(TPath::Make(ARepertoire.empty() ? DisqueVolumeInformations::RepertoireApplication() : ARepertoire,
                              ASousRepertoire, true)),
      FNomFichier(ANomFichier),
      FExtension(kExtension),
      FPrefixeSauvegarde(kPrefixeSauvegarde),
      FRepertoireTemporaire(TPath::RepertoireTemporaire()),
      FCategories(true, false) {
  const Chaine interne = LoadResString(rsJournalEvenementsCategorieInterne);
  AjouterCategorie(kIdentInterne, interne, interne, true, 1, 1);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() { Fermer(); }

bool TJournalEvenementsHTML::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TJournalEvenementsHTML, IJournalEvenementsFichier, IJournalEvenements>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TCategorie* TJournalEvenementsHTML::Categorie(const Chaine& AIdent) const {
  return static_cast<TCategorie*>(FCategories.Valeur(AIdent));
}

Chaine TJournalEvenementsHTML::GetNomFichier() { return TPath::Make(FRepertoire, FNomFichier + FExtension); }

int64_t TJournalEvenementsHTML::GetTaille() {
  try {
    return FFlux ? FFlux->GetSize() : 0;
  } catch (...) {
    // A size that cannot be read is reported as an empty journal.
    return 0;
  }
}

void TJournalEvenementsHTML::AjouterCategorie(const Chaine& AIdent, const Chaine& ANom, const Chaine& ADescription,
                                              bool AObligatoire, uint32_t ANiveauActivationMax,
                                              uint32_t ANiveauActivation) {
  // The association does not free the category it replaces: nothing else
  // holds it, so it goes here, once the new one has taken its place.
  std::unique_ptr<TCategorie> remplacee(Categorie(AIdent));
  FCategories.Associer(
      AIdent, new TCategorie(AIdent, ANom, ADescription, AObligatoire, ANiveauActivation, ANiveauActivationMax));
}

void TJournalEvenementsHTML::SetNiveauActivation(const Chaine& AIdent, uint32_t ANiveau) {
  if (TCategorie* categorie = Categorie(AIdent)) categorie->SetNiveauActivation(ANiveau);
}

void TJournalEvenementsHTML::Fermer() {
  FFormateur.reset();
  FFlux = nullptr;
}

void TJournalEvenementsHTML::EcrireLigne(const Chaine& ATexte) {
  FFlux->Seek(0, TSeekOrigin::soEnd);
  FFormateur->WriteString(ATexte);
}

void TJournalEvenementsHTML::PreparerFichier() {
  const Chaine nom = GetNomFichier();
  CreerRepertoiresPrives(FRepertoire);
  const bool nouveau = !TFile::Exists(nom);
  if (nouveau) {
    // A file removed behind the journal's back is begun again.
    Fermer();
    if (!CreerFichierPrive(nom)) throw EFCreateError(nom + u" : " + SysErrorMessage(GetLastError()));
  }
  if (!FFormateur) {
    auto flux = std::make_unique<TFileStream>(nom, TFileStream::fmOpenReadWrite | fmShareDenyNone);
    FFormateur = std::make_unique<TFormateurTexte>(TEncoding::UTF8(), u"  ", u"", true, flux.get(), true);
    FFlux = flux.release();
  }
  if (nouveau) EcrireLigne(ModelePage());
}

void TJournalEvenementsHTML::EcrireEvenement(const Chaine& AProcessID, const Chaine& ACategorie,
                                             const Chaine& APriorite, const Chaine& ADescription, const Chaine& ADetail,
                                             const Chaine& ADate, const Chaine& AHeure) {
  const Chaine valeurs[] = {AProcessID, ACategorie, APriorite, ADescription, ADetail, ADate, AHeure};
  Chaine ligne = u"<SCRIPT>AjouterEvenement (";
  bool premier = true;
  for (const Chaine& valeur : valeurs) {
    if (!premier) ligne += u", ";
    premier = false;
    ligne += u"\"" + EchapperPourScript(valeur) + u"\"";
  }
  ligne += u");</SCRIPT>";
  EcrireLigne(ligne);
}

void TJournalEvenementsHTML::AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite,
                                              const Chaine& ADescription, const Chaine& ADetail, uint32_t ANiveau) {
  // The journal never raises: an event that cannot be written is lost.
  try {
    TCategorie* categorie = Categorie(ACategorie);
    if (!categorie || categorie->NiveauActivation() < ANiveau) return;
    PreparerFichier();
    if (!FFormateur) return;
    const TDateTime instant = Now();
    const Chaine processus = UIntToStr(IdentifiantProcessus());
    const Chaine date = DateToStr(instant);
    const Chaine heure = FormatDateTime(kFormatHeure, instant);
    if (FFlux->GetSize() > FTailleMax) Basculer(instant, processus, date, heure);
    EcrireEvenement(processus, categorie->Nom(), APriorite, ADescription, ADetail, date, heure);
    FEcritureEnEchec = false;
  } catch (const Exception& E) {
    NoterEchecEcriture(E.Message());
  } catch (const std::exception& E) {
    NoterEchecEcriture(DepuisUtf8(E.what()));
  }
}

void TJournalEvenementsHTML::NoterEchecEcriture(const Chaine& ARaison) {
  if (FEcritureEnEchec) return;
  // Set first: the notice comes back here through the application's event
  // journal, where it is lost with the others.
  FEcritureEnEchec = true;
  SignalerJournalInaccessible(LoadResString(rsJournalEvenementsNomJournal), FRepertoire, ARaison);
}

void TJournalEvenementsHTML::Basculer(TDateTime AInstant, const Chaine& AProcessID, const Chaine& ADate,
                                      const Chaine& AHeure) {
  const Chaine sauvegarde =
      TPath::Make(FRepertoire, FPrefixeSauvegarde + u"_" + FormatDateTime(kFormatSauvegarde, AInstant) + FExtension);
  // Without its backup the file is kept whole: emptying it would lose the
  // events it holds.
  if (!CopierFichier(GetNomFichier(), sauvegarde, false)) return;
  FFlux->SetSize(0);
  EcrireLigne(ModelePage());
  TCategorie* interne = Categorie(kIdentInterne);
  EcrireEvenement(AProcessID, interne ? interne->Nom() : Chaine(kIdentInterne),
                  LoadResString(I_JournalEvenements_RS_PrioriteInfo),
                  LoadResString(rsJournalEvenementsTailleMaxAtteinte),
                  LoadResString(rsJournalEvenementsSauvegardeDansFichier) + sauvegarde, ADate, AHeure);
  SupprimerSauvegardeLaPlusAncienne();
}

void TJournalEvenementsHTML::SupprimerSauvegardeLaPlusAncienne() {
  const std::unique_ptr<TStringList> fichiers = TDirectory::GetFiles(FRepertoire, u"*", true);
  int32_t nombre = 0;
  Chaine plusAncienne;
  TDateTime dateAncienne = std::numeric_limits<double>::max();
  for (int32_t i = 0; i < fichiers->Count(); ++i) {
    const Chaine& nom = fichiers->Strings(i);
    if (nom.compare(0, FPrefixeSauvegarde.size(), FPrefixeSauvegarde) != 0) continue;
    ++nombre;
    const Chaine chemin = TPath::Make(FRepertoire, nom);
    const TDateTime creation = TFile::CreationTime(chemin);
    if (creation < dateAncienne) {
      dateAncienne = creation;
      plusAncienne = chemin;
    }
  }
  if (nombre > FNombreSauvegardesMax && !plusAncienne.empty()) SupprimerFichierJournal(plusAncienne);
}

void TJournalEvenementsHTML::Afficher() {
  // Showing the journal is a convenience: a failure leaves nothing behind.
  try {
    PreparerFichier();
    const Chaine copie = TPath::Make(FRepertoireTemporaire, FNomFichier + u".html");
    if (CopierFichier(GetNomFichier(), copie, false)) OuvrirDocument(copie);
  } catch (...) {
  }
}

Chaine TJournalEvenementsHTML::EchapperPourScript(const Chaine& ATexte) {
  Chaine resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    switch (c) {
      case u'\\':
        resultat += u"\\\\";
        break;
      case u'\r':
        if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') {
          resultat += u"\\n";
          ++i;
        } else {
          resultat += u"\\r";
        }
        break;
      case u'\n':
        resultat += u"\\n";
        break;
      case u'"':
        resultat += u"\\\"";
        break;
      case u'\'':
        resultat += u"\\'";
        break;
      // "<" would let "</SCRIPT>" inside a text close the script.
      case u'<':
        resultat += u"\\x3C";
        break;
      default:
        if (c < 0x20 || c == 0x2028 || c == 0x2029) {
          resultat += u"\\u" + IntToHex(c, 4);
        } else {
          resultat += c;
        }
    }
  }
  return resultat;
}

Chaine TJournalEvenementsHTML::ModelePage() {
  Chaine page;
  page += u"\uFEFF<HTML>\r\n<HEAD>\r\n<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n";
  page += u"<TITLE>" + Html(rsJournalEvenementsTitrePage) + u"</TITLE>\r\n";
  page +=
      u"<STYLE>\r\n"
      u"body{font-family:Verdana,Arial,sans-serif;font-size:12px}\r\n"
      u"table{border-collapse:collapse;width:100%}\r\n"
      u"th{background:#3A5F8A;color:#FFF;cursor:pointer;padding:3px}\r\n"
      u"td{border:1px solid #CCC;padding:3px;vertical-align:top;white-space:pre-wrap}\r\n"
      u"tr.Anomalie td,tr.EchecSecurite td{color:#B00000}\r\n"
      u"tr.Avertissement td{color:#A06000}\r\n"
      u"</STYLE>\r\n";
  page += u"<SCRIPT>\r\nvar Evenements = [];\r\nvar Colonnes = [\"" + Js(rsJournalEvenementsColonneHeure) + u"\", \"" +
          Js(rsJournalEvenementsColonneProcessID) + u"\", \"" + Js(rsJournalEvenementsColonneCategorie) + u"\", \"" +
          Js(rsJournalEvenementsColonnePriorite) + u"\", \"" + Js(rsJournalEvenementsColonneDescription) + u"\", \"" +
          Js(rsJournalEvenementsColonneDetail) + u"\"];\r\n";
  page += u"var TexteTous = \"" + Js(rsJournalEvenementsFiltreTous) + u"\";\r\nvar TexteDu = \"" +
          Js(rsJournalEvenementsFiltreDu) + u"\";\r\nvar TexteAu = \"" + Js(rsJournalEvenementsFiltreAu) + u"\";\r\n";
  page +=
      u"var Tri = 0, TriDescendant = true;\r\n"
      u"function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {\r\n"
      u"  var d = AStringDate.split(\"/\"), t = AStringTime.split(\":\");\r\n"
      u"  var instant = new Date(+d[2], +d[1] - 1, +d[0], +t[0], +t[1], +t[2], +t[3]).getTime();\r\n"
      u"  Evenements.push({ordre: Evenements.length, instant: instant, valeurs: [AStringDate + \" \" + AStringTime,\r\n"
      u"    AProcessID, ACategorie, APriorite, AInfos, ADetail]});\r\n"
      u"}\r\n"
      u"function Element(ANom, AParent, ATexte) {\r\n"
      u"  var e = document.createElement(ANom);\r\n"
      u"  if (ATexte !== undefined) e.textContent = ATexte;\r\n"
      u"  if (AParent) AParent.appendChild(e);\r\n"
      u"  return e;\r\n"
      u"}\r\n"
      u"function Liste(AId, AColonne) {\r\n"
      u"  var s = document.getElementById(AId), vus = {};\r\n"
      u"  Element(\"option\", s, TexteTous).value = \"\";\r\n"
      u"  Evenements.forEach(function (e) {\r\n"
      u"    var v = e.valeurs[AColonne];\r\n"
      u"    if (!vus[\"_\" + v]) { vus[\"_\" + v] = true; Element(\"option\", s, v).value = v; }\r\n"
      u"  });\r\n"
      u"  s.onchange = Afficher;\r\n"
      u"}\r\n"
      u"function Borne(AId) {\r\n"
      u"  var v = document.getElementById(AId).value;\r\n"
      u"  return v ? new Date(v).getTime() : NaN;\r\n"
      u"}\r\n"
      u"function Afficher() {\r\n"
      u"  var filtres = [[1, \"FiltreProcessus\"], [2, \"FiltreCategorie\"], [3, \"FiltrePriorite\"]];\r\n"
      u"  var debut = Borne(\"FiltreDebut\"), fin = Borne(\"FiltreFin\");\r\n"
      u"  var choisis = Evenements.filter(function (e) {\r\n"
      u"    for (var i = 0; i < filtres.length; i++) {\r\n"
      u"      var v = document.getElementById(filtres[i][1]).value;\r\n"
      u"      if (v && e.valeurs[filtres[i][0]] !== v) return false;\r\n"
      u"    }\r\n"
      u"    return !(e.instant < debut) && !(e.instant > fin);\r\n"
      u"  });\r\n"
      u"  choisis.sort(function (a, b) {\r\n"
      u"    var x = Tri === 0 ? a.instant : a.valeurs[Tri], y = Tri === 0 ? b.instant : b.valeurs[Tri];\r\n"
      u"    var c = x < y ? -1 : x > y ? 1 : 0;\r\n"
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
      u"  choisis.forEach(function (e) {\r\n"
      u"    var ligne = Element(\"tr\", table);\r\n"
      u"    ligne.className = e.valeurs[3];\r\n"
      u"    e.valeurs.forEach(function (v) { Element(\"td\", ligne, v); });\r\n"
      u"  });\r\n"
      u"}\r\n"
      u"window.onload = function () {\r\n"
      u"  document.getElementById(\"Filtres\").style.display = \"\";\r\n"
      u"  document.getElementById(\"TexteDu\").textContent = TexteDu;\r\n"
      u"  document.getElementById(\"TexteAu\").textContent = TexteAu;\r\n"
      u"  Liste(\"FiltreProcessus\", 1); Liste(\"FiltreCategorie\", 2); Liste(\"FiltrePriorite\", 3);\r\n"
      u"  document.getElementById(\"FiltreDebut\").onchange = Afficher;\r\n"
      u"  document.getElementById(\"FiltreFin\").onchange = Afficher;\r\n"
      u"  Afficher();\r\n"
      u"};\r\n"
      u"</SCRIPT>\r\n</HEAD>\r\n<BODY>\r\n";
  page += u"<DIV id=\"Filtres\" style=\"display:none\">\r\n<H3>" + Html(rsJournalEvenementsTitreFiltres) + u"</H3>\r\n";
  page +=
      u"<SELECT id=\"FiltreProcessus\"></SELECT> <SELECT id=\"FiltreCategorie\"></SELECT> "
      u"<SELECT id=\"FiltrePriorite\"></SELECT>\r\n"
      u"<SPAN id=\"TexteDu\"></SPAN> <INPUT id=\"FiltreDebut\" type=\"datetime-local\" step=\"1\"> "
      u"<SPAN id=\"TexteAu\"></SPAN> <INPUT id=\"FiltreFin\" type=\"datetime-local\" step=\"1\">\r\n";
  page += u"<H3>" + Html(rsJournalEvenementsTitreListe) + u"</H3>\r\n<TABLE id=\"Evenements\"></TABLE>\r\n</DIV>\r\n";
  page += u"<NOSCRIPT>" + Html(rsJournalEvenementsJavascriptRequis) + u"</NOSCRIPT>";
  return page;
}
