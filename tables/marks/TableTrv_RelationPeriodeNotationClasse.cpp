#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TXiRelationPeriodeNotationClasse_Base, TXiClientServeur<TypeRelationPeriodeNotationClasse>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse_Base, nullptr)

TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins,
                                                                             TXiPeriodeNotation* APeriodesNotation,
                                                                             TXiClasse* AClasses)
    : FBulletins(ABulletins), FPeriodesNotation(APeriodesNotation), FClasses(AClasses) {
  FIndexClassePeriode = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation"});
  FIndexPeriodeClasse = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
  FIndexBulletin = DeclarerIndex(false, {u"NumeroBulletin"});
}

void TXiRelationPeriodeNotationClasse_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationPeriodeNotationClasse>::DeclarerReferences();
  DeclarerReference(u"NumeroBulletin", FBulletins, false);
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, true);
}

TXiRelationPeriodeNotationClasse::TXiRelationPeriodeNotationClasse(TXiBulletin* ABulletins,
                                                                   TXiPeriodeNotation* APeriodesNotation,
                                                                   TXiClasse* AClasses)
    : TXiRelationPeriodeNotationClasse_Base(ABulletins, APeriodesNotation, AClasses) {}

void TXiRelationPeriodeNotationClasse::InitialiserArticle(TypeRelationPeriodeNotationClasse& AArticle) {
  TXiRelationPeriodeNotationClasse_Base::InitialiserArticle(AArticle);
  AArticle.Coefficient = cNoteCoefficientNeutre;
  AArticle.Arrondi = Type_Arrondi::TypeArrondi::PasDArrondi;
  AArticle.NumeroBulletin = FBulletins != nullptr ? FBulletins->NumeroBulletinParDefaut() : 0;
  AArticle.BulletinPublie = true;
  AArticle.RelevePublie = true;
}

uint32_t TXiRelationPeriodeNotationClasse::NumeroRelation(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  return NumeroDeCle(FIndexClassePeriode, {ANumeroClasse, ANumeroPeriode});
}

TypeListeCardinal TXiRelationPeriodeNotationClasse::NumerosRelationsDeClasse(uint32_t ANumeroClasse) {
  return ListeNumerosDeCle(FIndexClassePeriode, {ANumeroClasse});
}

TypeListeCardinal TXiRelationPeriodeNotationClasse::NumerosRelationsDePeriode(uint32_t ANumeroPeriode) {
  return ListeNumerosDeCle(FIndexPeriodeClasse, {ANumeroPeriode});
}

TypeListeCardinal TXiRelationPeriodeNotationClasse::NumerosRelationsDeBulletin(uint32_t ANumeroBulletin) {
  return ListeNumerosDeCle(FIndexBulletin, {ANumeroBulletin});
}

bool TXiRelationPeriodeNotationClasse::NotesCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) {
  const uint32_t relation = NumeroRelation(ANumeroClasse, ANumeroPeriode);
  return relation != 0 && static_cast<const TypeRelationPeriodeNotationClasse*>(RecordDeNumero(relation))->NoteCloturee;
}

bool TXiRelationPeriodeNotationClasse::AppreciationsCloturees(uint32_t ANumeroPeriode, uint32_t ANumeroClasse) {
  const uint32_t relation = NumeroRelation(ANumeroClasse, ANumeroPeriode);
  return relation != 0 && static_cast<const TypeRelationPeriodeNotationClasse*>(RecordDeNumero(relation))->AppCloturee;
}

uint32_t TXiRelationPeriodeNotationClasse::NumeroBulletin(uint32_t ANumeroClasse, uint32_t ANumeroPeriode) {
  // A class marked by semesters has no report card for a predefined
  // trimester, whatever links remain from an earlier scheme.
  if (FPeriodesNotation != nullptr && FClasses != nullptr && FPeriodesNotation->EstPeriodePredefinie(ANumeroPeriode) &&
      FClasses->GetGenreNotation(ANumeroClasse) != FPeriodesNotation->GenreNotationDePeriode(ANumeroPeriode))
    return 0;
  const uint32_t relation = NumeroRelation(ANumeroClasse, ANumeroPeriode);
  return relation != 0 ? static_cast<const TypeRelationPeriodeNotationClasse*>(RecordDeNumero(relation))->NumeroBulletin
                       : 0;
}
