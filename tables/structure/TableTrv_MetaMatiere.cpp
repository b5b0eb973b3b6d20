#include "tables/structure/TableTrv_MetaMatiere.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"

MK_DEFINIR_CLASSE(TXiMetaMatiere_Base, TXiClientServeur<TypeMetaMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiMetaMatiere, TXiMetaMatiere_Base, nullptr)

TXiMetaMatiere_Base::TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers) : FPiliers(APiliers) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiMetaMatiere_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexPilier = DeclarerIndex(false, {u"NumeroPilierDeCompetence"});
}

void TXiMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeMetaMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, true);
}

uint32_t TXiMetaMatiere_Base::NumeroMetaMatiereDeLibelle(const Chaine& ALibelle) {
  return NumeroDeCle(FIndexLibelle, {ALibelle});
}

uint32_t TXiMetaMatiere_Base::NumeroMetaMatiereDOrigine(TypeOrigineCreationMetaMatiere AOrigine) {
  TypeMetaMatiere cle{};
  cle.OrigineCreation = AOrigine;
  if (ModeIndexationOrigineCreation(cle) == modeNonIndexe) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

TypeListeCardinal TXiMetaMatiere_Base::GetMetaMatieresDePilier(uint32_t ANumeroPilier) {
  return ListeNumerosDeCle(FIndexPilier, {ANumeroPilier});
}

TXiMetaMatiere::TXiMetaMatiere(TXiPilierDeCompetence* APiliers) : TXiMetaMatiere_Base(APiliers) {}

TypeModeIndexation TXiMetaMatiere::ModeIndexationOrigineCreation(const TypeMetaMatiere& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMM_Pre_Francais, OCMM_Pre_HistoireDesArts);
}

void TXiMetaMatiere::InitialiserArticle(TypeMetaMatiere& AArticle) {
  TXiMetaMatiere_Base::InitialiserArticle(AArticle);
  AArticle.Ordre = 4294967295u;
  AArticle.EstAffichee = true;
  AArticle.OrigineCreation = OCMM_Utilisateur;
  AArticle.CouleurMeta = cCouleurMetaMatiereParDefaut;
}

bool TXiMetaMatiere::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeMetaMatiere::OrigineCreation, OCMM_Utilisateur, OCMM_Utilisateur);
}

bool TXiMetaMatiere::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

uint32_t TXiMetaMatiere::ChercherParLibelle(const Chaine& ALibelle, bool ASansAccents) {
  if (!ASansAccents) return NumeroMetaMatiereDeLibelle(ALibelle);
  return NumeroSansAccents(FIndexLibelle, {ALibelle}, true);
}

bool TXiMetaMatiere::EstMetaMatiereLV1(uint32_t ANumero) {
  return ANumero != 0 && ANumero == NumeroMetaMatiereDeLibelle(u"LV1");
}

bool TXiMetaMatiere::EstMetaMatiereLV2(uint32_t ANumero) {
  return ANumero != 0 && ANumero == NumeroMetaMatiereDeLibelle(u"LV2");
}

bool TXiMetaMatiere::EstMetaMatiereLV3(uint32_t ANumero) {
  return ANumero != 0 && ANumero == NumeroMetaMatiereDeLibelle(u"LV3");
}

bool TXiMetaMatiere::EstMetaMatiereLangueVivante(uint32_t ANumero) {
  return EstMetaMatiereLV1(ANumero) || EstMetaMatiereLV2(ANumero) || EstMetaMatiereLV3(ANumero);
}

uint32_t TXiMetaMatiere::GetNumeroPilier(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 0;
  return static_cast<const TypeMetaMatiere*>(RecordDeNumero(ANumero))->NumeroPilierDeCompetence;
}

int32_t TXiMetaMatiere::GetCouleur(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return cCouleurMetaMatiereParDefaut;
  return static_cast<const TypeMetaMatiere*>(RecordDeNumero(ANumero))->CouleurMeta;
}

bool TXiMetaMatiere::EstHistoireDesArts(uint32_t ANumero) const {
  return EstOrigineCreationDans(*this, ANumero, &TypeMetaMatiere::OrigineCreation, OCMM_Pre_HistoireDesArts,
                                OCMM_Pre_HistoireDesArts);
}

Chaine TXiMetaMatiere::GetLibelle(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return Chaine();
  return static_cast<const TypeMetaMatiere*>(RecordDeNumero(ANumero))->Libelle;
}
