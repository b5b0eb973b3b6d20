#include "web/TraitementRequeteFichierCalendrier.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/I_ExportIcalEmploi.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/HttpChaine.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/TypesMIME.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Autorisation.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "web/CleIdentiteICal.h"
#include "web/CryptageInternet.h"
#include "web/HttpRessource.h"
#include "web/RessourcesWeb.h"

MK_DEFINIR_CLASSE(TFiltreRequeteFichierCalendrier, TFiltreTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteFichierCalendrier, TTraitementRequeteHttp, nullptr)

namespace {

constexpr ChaineVue kExtension = u".ics";
constexpr ChaineVue kDossier = u"ical/";
// Every kind of course: normal, council, replacement, cancelled, study.
constexpr uint8_t kFiltreCours = cFiltreCoursICalTous;

// Whose timetable the identity names, when it may be exported.
bool RessourceExportable(uint32_t ANumero, uint8_t AGenre, TypeRessourceExportICal& ARessource) {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumero == 0) return false;
  switch (AGenre) {
    case HttpRessource_Enseignant:
      ARessource = TypeRessourceExportICal::Professeur;
      // The web rights of the teacher's profile, whatever program reads
      // them: the calendar files are the web server's.
      return base->XiProfesseur()->ArticleExiste(ANumero) &&
             base->RequetesAutorisation()->ProfesseurAccesExportICAL(ANumero, IBTA_ServeurHTTP);
    case HttpRessource_Eleve:
      ARessource = TypeRessourceExportICal::Eleve;
      return base->XiEleve()->ArticleExiste(ANumero) && base->XiPublicationSurInternet()->PublierICAL();
    default:
      return false;
  }
}

}  // namespace

bool TFiltreRequeteFichierCalendrier::EstConcernePar(const Chaine& AUrl) {
  const ChaineVue url(AUrl);
  return url.size() >= kExtension.size() && SameText(url.substr(url.size() - kExtension.size()), kExtension) &&
         url.find(kDossier) == 1;
}

void TTraitementRequeteFichierCalendrier::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                          TReponseHttp& AReponse) {
  // No link was given under a key that is not stored: the calendar
  // programs are told to come back, and why.
  if (!CleIdentiteICal::Enregistree()) {
    AReponse.DefinirStatut(503, u"Service Unavailable", LoadResString(rsWebLiensCalendrierSuspendus));
    return;
  }
  Chaine identite, fuseau, semaines;
  AConnexion.LireChampFormulaire(u"icalsecurise", false, identite);
  AConnexion.LireChampFormulaire(u"fh", false, fuseau);
  AConnexion.LireChampFormulaire(u"d", false, semaines);

  // An identity that does not decipher names nobody.
  uint32_t numero = 0;
  uint8_t genre = 0;
  try {
    TCryptageInternet::DecrypterParametreICal(identite, numero, genre);
  } catch (const Exception&) {
    numero = 0;
  }
  TypeRessourceExportICal ressource = TypeRessourceExportICal::Professeur;
  if (!RessourceExportable(numero, genre, ressource)) {
    AReponse.DefinirStatut(404, u"Not Found", Chaine());
    AReponse.Corps.clear();
    return;
  }

  TypeDomaine domaine = _THttpChaine::StringCourteToTypeDomaine(semaines) * DomaineComplet;
  if (domaine == DomaineVide) domaine = DomaineComplet;
  std::vector<Chaine> flux;
  if (const IPtr<IFabriqueExportIcalEmploi> fabrique = GetExtensionTypee<IFabriqueExportIcalEmploi>()) {
    try {
      const IPtr<IExportIcalEmploi> exportation =
          fabrique->CreerExportIcalEmploi(TRenduCoursTRV::Complet(), domaine, true, fuseau == u"1", 0);
      exportation->GenererFluxICAL(ressource, numero, kFiltreCours, flux);
    } catch (const Exception&) {
      // A failing export answers an empty file: the calendar program keeps
      // what it has and asks again later.
      flux.clear();
    }
  }
  AReponse.TypeMime = TTypesMIME::C_ApplicationOctetStream();
  AReponse.Corps = flux.empty() ? Chaine() : flux.front();
}
