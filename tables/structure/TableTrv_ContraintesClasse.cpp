#include "tables/structure/TableTrv_ContraintesClasse.h"

#include "platform/Assertions.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TXiContraintesClasse_Base, TXiClientServeur<TypeContraintesClasse>, nullptr)
MK_DEFINIR_CLASSE(TXiContraintesClasse, TXiContraintesClasse_Base, nullptr)

TXiContraintesClasse_Base::TXiContraintesClasse_Base() = default;

TXiContraintesClasse::TXiContraintesClasse(TParametresGrille* AParametresGrille)
    : FParametresGrille(AParametresGrille) {
  // Every new row reads it: a table without it could make no row.
  MK_ASSERT(FParametresGrille != nullptr, LoadResString(rsContraintesClasseSansGrille));
}

void TXiContraintesClasse::InitialiserArticle(TypeContraintesClasse& AArticle) {
  TXiContraintesClasse_Base::InitialiserArticle(AArticle);
  AArticle.MaxMatinsTravailles = 8;
  AArticle.MaxApresMidisTravailles = 8;
  AArticle.NombreHeuresEcourteesAuPlusTot = FParametresGrille->GetPlacesParSequence();
  AArticle.NombreHeuresEcourteesAuPlusTard = FParametresGrille->GetPlacesParSequence();
  AArticle.JoursConcernesDemiPension = FParametresGrille->GetJoursConcernesDemiPension();
}
