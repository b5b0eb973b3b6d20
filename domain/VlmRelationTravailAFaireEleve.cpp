#include "domain/VlmRelationTravailAFaireEleve.h"

#include "base/BaseXiTrv.h"
#include "domain/OutilsAbsences.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"

bool TRelationTravailAFaireEleve::Existe(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire) {
  return GetArticleNumero(ANumeroEleve, ANumeroTravailAFaire) != 0;
}

bool TRelationTravailAFaireEleve::ExisteListeDesEleves(uint32_t ANumeroTravailAFaire) {
  return !OutilsAbsences::BaseCourante().XiRelationTravailAFaireEleve()->EstPourTousLesEleves(ANumeroTravailAFaire);
}

uint32_t TRelationTravailAFaireEleve::GetArticleNumero(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire) {
  if (ANumeroEleve == 0 || ANumeroTravailAFaire == 0) return 0;
  return OutilsAbsences::BaseCourante().XiRelationTravailAFaireEleve()->NumeroRelation(ANumeroTravailAFaire,
                                                                                      ANumeroEleve);
}
