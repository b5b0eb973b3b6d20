#include "tables/school-life/TableTrv_InfoMedicale.h"

#include "tables/common/ArticlesProteges.h"

MK_DEFINIR_CLASSE(TXiInfoMedicale_Base, TXiClientServeur<TypeInfoMedicale>, nullptr)
MK_DEFINIR_CLASSE(TXiInfoMedicale, TXiInfoMedicale_Base, nullptr)

TXiInfoMedicale_Base::TXiInfoMedicale_Base() {
  FIndexTypeLibelle = DeclarerIndex(true, {u"TypeInfo", u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiInfoMedicale_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

TXiInfoMedicale::TXiInfoMedicale() : FArticlesProteges(new TArticlesProteges(this)) {}

TypeModeIndexation TXiInfoMedicale::FiltreIndexConditionnel(const TypeInfoMedicale& AArticle) {
  return ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCIFM_Pre_Vaccin_Tetanos,
                                       OCIFM_Pre_Restriction_Vegetarien);
}

void TXiInfoMedicale::InitialiserArticle(TypeInfoMedicale& AArticle) {
  TXiInfoMedicale_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCIFM_Utilisateur;
}

bool TXiInfoMedicale::EstModifiable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

bool TXiInfoMedicale::EstSupprimable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

void TXiInfoMedicale::AjouterArticleProtege(uint32_t ANumero) { FArticlesProteges->Ajouter(ANumero); }
