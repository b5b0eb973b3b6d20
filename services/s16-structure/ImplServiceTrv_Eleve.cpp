#include "services/s16-structure/ImplServiceTrv_Eleve.h"

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/teaching/TableTrv_EleveHistorique.h"
#include "tables/teaching/TableTrv_Historique.h"

MK_DEFINIR_CADRE_SERVICE(TServiceEleve, IServiceEleve, DescriptionServiceEleve, cMasqueClientsTrvEtVlm)

TXiEleve& TServiceEleve::Xi() const { return *BaseTrv().XiEleve(); }

void TServiceEleve::NonConstruit(const char16_t* AMethode) {
  throw Exception(Chaine(u"IServiceEleve.") + AMethode + u" : pas encore construit");
}

void TServiceEleve::RattacherHistorique(uint32_t, const Chaine&, TDateTime, const Chaine&) {
  NonConstruit(u"RattacherHistorique");
}

void TServiceEleve::RepointerHistorique(TypeGenreEleveHistorique, uint32_t, TypeGenreEleveHistorique, uint32_t) {
  NonConstruit(u"RepointerHistorique");
}

void TServiceEleve::AssurerAuthentifiants(TypeEleve&) { NonConstruit(u"AssurerAuthentifiants"); }

void TServiceEleve::CreerAuthentifiantDeGenre(TypeEleve&, TypeGenreAuthentifiant) {
  NonConstruit(u"CreerAuthentifiantDeGenre");
}
