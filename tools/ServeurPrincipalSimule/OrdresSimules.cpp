#include "tools/ServeurPrincipalSimule/OrdresSimules.h"

#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/MetaInfo.h"
#include "foundation/OutilsSerialisation.h"
#include "link/ResultatsServices.h"
#include "platform/Format.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_SERIALIZABLE(TOrdreSimuleEcho, TOrdreReseau, TInfoProprietePubliee{u"Numero", &TypeInfo_Cardinal, 1},
                        TInfoProprietePubliee{u"Texte", &TypeInfo_String, 2})
MK_DEFINIR_SERIALIZABLE(TOrdreSimuleReferenceInvalide, TOrdreReseau,
                        TInfoProprietePubliee{u"Numero", &TypeInfo_Cardinal, 1})
MK_DEFINIR_SERIALIZABLE(TCommandeSimuleeJournal, TCommandeReseau,
                        TInfoProprietePubliee{u"Numero", &TypeInfo_Cardinal, 1})
MK_DEFINIR_SERIALIZABLE(TOrdreSimuleArret, TOrdreReseau)

namespace {

std::function<void(const std::string&)>& SortieOrdresSimules() {
  static std::function<void(const std::string&)> sortie;
  return sortie;
}

}  // namespace

void DefinirSortieOrdresSimules(std::function<void(const std::string&)> ASortie) {
  SortieOrdresSimules() = std::move(ASortie);
}

void TOrdreSimuleEcho::Traiter(IPtr<IResultat>& AResultat) {
  AResultat = NouvelleErreur(Format(u"écho %s %u", {Texte(), Numero()}));
}

void TOrdreSimuleEcho::TraiterReponse(IPtr<IResultat>& AResultat) {
  AResultat = GetResultatTraiter();
  ReponsesAsynchrones().push_back(AResultat ? AResultat->GetMessage() : Chaine(u"(nil)"));
}

std::vector<Chaine>& TOrdreSimuleEcho::ReponsesAsynchrones() {
  static std::vector<Chaine> reponses;
  return reponses;
}

void TOrdreSimuleReferenceInvalide::Traiter(IPtr<IResultat>&) {
  throw EReferenceInvalide(TXiVille::StaticClass(), Numero(), u"suppression");
}

void TCommandeSimuleeJournal::Traiter(IPtr<IResultat>& AResultat) {
  AResultat.reset();
  if (SortieOrdresSimules()) SortieOrdresSimules()("JOURNAL " + std::to_string(Numero()));
}

void TOrdreSimuleArret::Traiter(IPtr<IResultat>&) {
  throw EExceptionArretServeurNecessaire(NouvelleErreur(u"arrêt demandé"));
}

void DeclarerOrdresSimules() {
  TOrdreSimuleEcho::GetMetaInfoClasse();
  TOrdreSimuleReferenceInvalide::GetMetaInfoClasse();
  TCommandeSimuleeJournal::GetMetaInfoClasse();
  TOrdreSimuleArret::GetMetaInfoClasse();
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(TXiVille::StaticClass(), metaInfo);
}
