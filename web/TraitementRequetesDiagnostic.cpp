#include "web/TraitementRequetesDiagnostic.h"

#include <algorithm>

#include "foundation/ListeChemins.h"
#include "http/BlackListServeurHttp.h"
#include "http/CheminsRequeteHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "platform/Chaines.h"
#include "shell/CustomJournal.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ServicesEchangeWeb.h"
#include "web/ServeurHttpViramel.h"

MK_DEFINIR_CLASSE(TTraitementRequeteBlacklistEnCours, TTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteConnexionsEnCours, TTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TFiltreRequeteFichierRequetes, TFiltreTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteConsultationRequetes, TTraitementRequeteHttpFichier, nullptr)
MK_DEFINIR_CLASSE(TFiltreRequeteFichiersExternes, TFiltreTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteFichiersExternes, TTraitementRequeteHttpFichier, nullptr)

namespace {

constexpr ChaineVue kPrefixeRequetes = u"/requetes/";
constexpr ChaineVue kPrefixeFichiersExternes = u"/FichiersExternes/";

void RepondrePage(TReponseHttp& AReponse, const Chaine& APage) {
  AReponse.TypeMime = u"text/html";
  AReponse.NonCachable();
  AReponse.Corps = APage;
}

// The folder without its final separators, and the name without "\".
Chaine SansSeparateurFinal(Chaine AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), u'\\', u'/');
  while (AChemin.size() > 1 && AChemin.back() == u'/') AChemin.pop_back();
  return AChemin;
}

}  // namespace

TTraitementRequeteBlacklistEnCours::TTraitementRequeteBlacklistEnCours() {
  DefinirIpsAutorisees(TServeurHttpViramel::cAdressesLocales);
}

void TTraitementRequeteBlacklistEnCours::ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  TBlackListServeurHttp* blackList = ServicesEchangeWeb().BlackList;
  if (!blackList) {
    AReponse.NotFound();
    return;
  }
  RepondrePage(AReponse, blackList->ComposerPageBlackListEnCours(false));
}

TTraitementRequeteConnexionsEnCours::TTraitementRequeteConnexionsEnCours() {
  DefinirIpsAutorisees(TServeurHttpViramel::cAdressesLocales);
}

void TTraitementRequeteConnexionsEnCours::ComposerReponse(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp& AReponse) {
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  if (!services.BlackList) {
    AReponse.NotFound();
    return;
  }
  const Chaine sessions = services.AnalyseRequeteXML ? services.AnalyseRequeteXML->RenvoyerListeDesSessionsHTML()
                                                     : Chaine();
  RepondrePage(AReponse, services.BlackList->ComposerPageConnexionEnCours(false, sessions));
}

bool TFiltreRequeteFichierRequetes::EstConcernePar(const Chaine& AUrl) {
  return ChaineVue(AUrl).substr(0, kPrefixeRequetes.size()) == kPrefixeRequetes;
}

TTraitementRequeteConsultationRequetes::TTraitementRequeteConsultationRequetes(const Chaine& ARepertoireProgramme)
    : TTraitementRequeteHttpFichier(SansSeparateurFinal(ARepertoireProgramme) + u"/wwwroot/requetes") {
  DefinirIpsAutorisees(TServeurHttpViramel::cAdressesLocales);
}

Chaine TTraitementRequeteConsultationRequetes::GetNomFichier(TMkConnexionHttp& AConnexion) {
  const ChaineVue chemin(AConnexion.Chemin);
  if (chemin.substr(0, kPrefixeRequetes.size()) != kPrefixeRequetes) return Chaine();
  // The dumped file's name: confined to the folder like any served path, so
  // that "..", its encoded forms and absolute forms name nothing.
  Chaine nom;
  CheminSousRacine(Racine(), chemin.substr(kPrefixeRequetes.size()), nom);
  return nom;
}

Chaine TTraitementRequeteConsultationRequetes::TypeMimeDeLExtension(const Chaine&) { return u"text/xml"; }

bool TFiltreRequeteFichiersExternes::EstConcernePar(const Chaine& AUrl) {
  return AUrl.size() >= kPrefixeFichiersExternes.size() &&
         SameText(ChaineVue(AUrl).substr(0, kPrefixeFichiersExternes.size()), kPrefixeFichiersExternes);
}

TTraitementRequeteFichiersExternes::TTraitementRequeteFichiersExternes(
    TGestionnaireFichiersPubliesRurovEra* ADeclarationFichiersExternes, TCustomJournal* AJournal)
    : TTraitementRequeteHttpFichier(Chaine()),
      FDeclarationFichiersExternes(ADeclarationFichiersExternes),
      FJournal(AJournal) {}

bool TTraitementRequeteFichiersExternes::Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                  TReponseHttp& AReponse) {
  if (FJournal) FJournal->EcrireSiActif(u"TTraitementRequeteFichiersExternes.Verifier> " + AConnexion.Chemin);
  if (!TTraitementRequeteHttpFichier::Verifier(AConnexion, AFlag, AReponse)) return false;
  // The manager decodes the path once (as the request's path is decoded
  // everywhere else) before it looks it up.
  if (!FDeclarationFichiersExternes || !FDeclarationFichiersExternes->ExisteFichierDUrl(AConnexion.Chemin)) {
    AReponse.NotFound();
    return false;
  }
  return true;
}

Chaine TTraitementRequeteFichiersExternes::GetNomFichier(TMkConnexionHttp& AConnexion) {
  return FDeclarationFichiersExternes ? FDeclarationFichiersExternes->GetNomFichierDUrl(AConnexion.Chemin) : Chaine();
}

Chaine TTraitementRequeteFichiersExternes::RacineDuFichier(const Chaine& ANomFichier) {
  if (!FDeclarationFichiersExternes || ANomFichier.empty()) return Chaine();
  Chaine nom = ANomFichier;
  std::replace(nom.begin(), nom.end(), u'\\', u'/');
  const TListeChemins& chemins = FDeclarationFichiersExternes->Chemins();
  for (int32_t i = 0; i < chemins.Count(); ++i) {
    if (chemins.Strings(i).empty()) continue;
    const Chaine racine = SansSeparateurFinal(chemins.Strings(i));
    if (nom.size() > racine.size() && nom.compare(0, racine.size(), racine) == 0 &&
        (racine.back() == u'/' || nom[racine.size()] == u'/'))
      return racine;
  }
  return Chaine();
}
