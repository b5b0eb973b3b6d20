#include "tables/people/TableTrv_ContraintesProfesseur.h"

#include "platform/Assertions.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TXiContraintesProfesseur_Base, TXiClientServeur<TypeContraintesProfesseur>, nullptr)
MK_DEFINIR_CLASSE(TXiContraintesProfesseur, TXiContraintesProfesseur_Base, nullptr)

namespace {

// A teacher may work every morning and every afternoon of a week.
constexpr uint32_t cMaxDemiJourneesTravaillees = 8;

}  // namespace

TXiContraintesProfesseur_Base::TXiContraintesProfesseur_Base() = default;

TXiContraintesProfesseur::TXiContraintesProfesseur(TParametresGrille* AGrille) : FParametresGrille(AGrille) {
  MK_ASSERT(AGrille != nullptr, LoadResString(rsContraintesProfesseurSansGrille));
}

void TXiContraintesProfesseur::InitialiserArticle(TypeContraintesProfesseur& AArticle) {
  TXiContraintesProfesseur_Base::InitialiserArticle(AArticle);
  AArticle.MaxMatinsTravailles = cMaxDemiJourneesTravaillees;
  AArticle.MaxApresMidisTravailles = cMaxDemiJourneesTravaillees;
  AArticle.NombreHeuresEcourteesAuPlusTot = FParametresGrille->GetPlacesParSequence();
  AArticle.NombreHeuresEcourteesAuPlusTard = FParametresGrille->GetPlacesParSequence();
  AArticle.JoursConcernesDemiPension = FParametresGrille->GetJoursConcernesDemiPension();
}
