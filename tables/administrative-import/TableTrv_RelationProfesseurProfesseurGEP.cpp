#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

MK_DEFINIR_CLASSE(TXiRelationProfesseurProfesseurGEP_Base, TXiClientServeur<TypeRelationProfesseurProfesseurGEP>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP_Base, nullptr)

TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base(TXiProfesseur* AProfesseurs,
                                                                                 TXiProfesseurGEP* AProfesseursGEP)
    : FProfesseurs(AProfesseurs), FProfesseursGEP(AProfesseursGEP) {
  FIndexProfesseurGEP = DeclarerIndex(false, {u"NumeroProfesseurGEP"});
  FIndexProfesseurProfesseurGEP = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroProfesseurGEP"});
}

void TXiRelationProfesseurProfesseurGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfesseurProfesseurGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroProfesseurGEP", FProfesseursGEP, true);
}

TXiRelationProfesseurProfesseurGEP::TXiRelationProfesseurProfesseurGEP(TXiProfesseur* AProfesseurs,
                                                                       TXiProfesseurGEP* AProfesseursGEP)
    : TXiRelationProfesseurProfesseurGEP_Base(AProfesseurs, AProfesseursGEP) {}

TypeListeCardinal TXiRelationProfesseurProfesseurGEP::NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseurProfesseurGEP, {ANumeroProfesseur});
}

TypeListeCardinal TXiRelationProfesseurProfesseurGEP::NumerosRelationsDeProfesseurGEP(
    uint32_t ANumeroProfesseurGEP) {
  return ListeNumerosDeCle(FIndexProfesseurGEP, {ANumeroProfesseurGEP});
}
