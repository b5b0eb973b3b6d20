#include "tables/communication/TableTrv_InternetCategorie.h"

#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TXiInternetCategorie_Base, TXiClientServeur<TypeInternetCategorie>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetCategorie, TXiInternetCategorie_Base, nullptr)

TXiInternetCategorie_Base::TXiInternetCategorie_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexOrigineCreation = DeclarerIndexConditionnel<&TXiInternetCategorie_Base::ModeIndexationOrigineCreation>(
      {u"OrigineCreation"});
  FIndexNumeroFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiInternetCategorie_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetCategorie>::DeclarerReferences();
  DeclarerReference(u"NumeroFichierExterne", FFichiersExternes, true);
}

TXiInternetCategorie::TXiInternetCategorie(TXiFichierExterne* AFichiersExternes)
    : TXiInternetCategorie_Base(AFichiersExternes) {}

TypeModeIndexation TXiInternetCategorie::ModeIndexationOrigineCreation(const TypeInternetCategorie& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCIC_Pre_Sorties, OCIC_Pre_Divers);
}

void TXiInternetCategorie::InitialiserArticle(TypeInternetCategorie& AArticle) {
  TXiInternetCategorie_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCIC_Utilisateur;
}

bool TXiInternetCategorie::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeInternetCategorie::OrigineCreation, OCIC_Utilisateur,
                                OCIC_Utilisateur);
}

bool TXiInternetCategorie::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }
