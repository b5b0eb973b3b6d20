#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiRelationNiveauPeriodeNotation_Base, TXiClientServeur<TypeRelationNiveauPeriodeNotation>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation_Base, nullptr)

TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux,
                                                                             TXiPeriodeNotation* APeriodesNotation)
    : FNiveaux(ANiveaux), FPeriodesNotation(APeriodesNotation) {
  FIndexPeriodeNiveau = DeclarerIndex(true, {u"NumeroPeriodeNotation", u"NumeroNiveau"});
  FIndexNiveauPeriode = DeclarerIndex(false, {u"NumeroNiveau", u"NumeroPeriodeNotation"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiRelationNiveauPeriodeNotation_Base::ModeIndexationOrigineCreation>(
          {u"OrigineCreation"});
}

void TXiRelationNiveauPeriodeNotation_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationNiveauPeriodeNotation>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, false);
}

TXiRelationNiveauPeriodeNotation::TXiRelationNiveauPeriodeNotation(TXiNiveau* ANiveaux,
                                                                   TXiPeriodeNotation* APeriodesNotation)
    : TXiRelationNiveauPeriodeNotation_Base(ANiveaux, APeriodesNotation) {}

bool TXiRelationNiveauPeriodeNotation::EstModifiable(uint32_t ANumero) {
  return ArticleExiste(ANumero) &&
         static_cast<const TypeRelationNiveauPeriodeNotation*>(RecordDeNumero(ANumero))->OrigineCreation < 3;
}

bool TXiRelationNiveauPeriodeNotation::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

void TXiRelationNiveauPeriodeNotation::InitialiserArticle(TypeRelationNiveauPeriodeNotation& AArticle) {
  TXiRelationNiveauPeriodeNotation_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCRNPN_Utilisateur;
}

TypeModeIndexation TXiRelationNiveauPeriodeNotation::ModeIndexationOrigineCreation(
    const TypeRelationNiveauPeriodeNotation& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCRNPN_Expl_3iemeBrevetBlanc,
                                         OCRNPN_Expl_TerminaleBacBlanc);
}

uint32_t TXiRelationNiveauPeriodeNotation::NumeroRelation(uint32_t ANumeroPeriode, uint32_t ANumeroNiveau) {
  return NumeroDeCle(FIndexPeriodeNiveau, {ANumeroPeriode, ANumeroNiveau});
}

TypeListeCardinal TXiRelationNiveauPeriodeNotation::NumerosRelationsDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveauPeriode, {ANumeroNiveau});
}

TypeListeCardinal TXiRelationNiveauPeriodeNotation::NumerosRelationsDePeriode(uint32_t ANumeroPeriode) {
  return ListeNumerosDeCle(FIndexPeriodeNiveau, {ANumeroPeriode});
}

TypeOrigineCreationRelationNiveauperiodeNotation TXiRelationNiveauPeriodeNotation::OrigineCreationDeLien(
    TypeOrigineCreationNiveau AOrigineNiveau, TypeOrigineCreationPeriodeNotation AOriginePeriode) {
  if (AOrigineNiveau == TypeOrigineCreationNiveau::OCN_Pre_3EME && AOriginePeriode == OCPN_Expl_BrevetBlanc)
    return OCRNPN_Expl_3iemeBrevetBlanc;
  if (AOrigineNiveau == TypeOrigineCreationNiveau::OCN_Pre_TERMINALE && AOriginePeriode == OCPN_Expl_BacBlanc)
    return OCRNPN_Expl_TerminaleBacBlanc;
  return OCRNPN_Utilisateur;
}
