#include "tables/marks/TableTrv_AvisChefDEtablissement.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiAvisChefDEtablissement_Base, TXiClientServeur<TypeAvisChefDEtablissement>, nullptr)
MK_DEFINIR_CLASSE(TXiAvisChefDEtablissement, TXiAvisChefDEtablissement_Base, nullptr)

TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrdre = DeclarerIndex(false, {u"Ordre"});
  FIndexOrigineCreation = DeclarerIndexConditionnel<&TXiAvisChefDEtablissement_Base::ModeIndexationOrigineCreation>(
      {u"OrigineCreation"});
}

TXiAvisChefDEtablissement::TXiAvisChefDEtablissement() { FArticlesProteges = new TArticlesProteges(this); }

bool TXiAvisChefDEtablissement::EstModifiable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

bool TXiAvisChefDEtablissement::EstSupprimable(uint32_t ANumero) { return !FArticlesProteges->Contient(ANumero); }

TypeModeIndexation TXiAvisChefDEtablissement::ModeIndexationOrigineCreation(
    const TypeAvisChefDEtablissement& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCACDE_TresFavorable, OCACDE_Defavorable);
}

uint32_t TXiAvisChefDEtablissement::NumeroAvisDeLibelle(const Chaine& ALibelle) {
  return NumeroDeCle(FIndexLibelle, {ALibelle});
}

uint32_t TXiAvisChefDEtablissement::NumeroAvisDOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) {
  if (AOrigine == OCACDE_NonRempli) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

void TXiAvisChefDEtablissement::ProtegerAvis(uint32_t ANumero) {
  if (ArticleExiste(ANumero)) FArticlesProteges->Ajouter(ANumero);
}
