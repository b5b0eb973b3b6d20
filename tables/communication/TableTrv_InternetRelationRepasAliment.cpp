#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_InternetAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"

MK_DEFINIR_CLASSE(TXiInternetRelationRepasAliment_Base, TXiClientServeur<TypeInternetRelationRepasAliment>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base, nullptr)

TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments,
                                                                           TXiInternetRepas* ARepas)
    : FAliments(AAliments), FRepas(ARepas) {
  FIndexRepasAliment = DeclarerIndex(true, {u"NumeroInternetRepas", u"NumeroInternetAliment"});
  FIndexAlimentRepas = DeclarerIndex(false, {u"NumeroInternetAliment", u"NumeroInternetRepas"});
}

void TXiInternetRelationRepasAliment_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetRelationRepasAliment>::DeclarerReferences();
  DeclarerReference(u"NumeroInternetAliment", FAliments, false);
  DeclarerReference(u"NumeroInternetRepas", FRepas, false);
}

TXiInternetRelationRepasAliment::TXiInternetRelationRepasAliment(TXiInternetAliment* AAliments,
                                                                 TXiInternetRepas* ARepas)
    : TXiInternetRelationRepasAliment_Base(AAliments, ARepas) {}

TypeListeCardinal TXiInternetRelationRepasAliment::NumerosRelationsDeRepas(uint32_t ANumeroInternetRepas) {
  return ListeNumerosDeCle(FIndexRepasAliment, {ANumeroInternetRepas});
}

TypeListeCardinal TXiInternetRelationRepasAliment::NumerosRelationsDAliment(uint32_t ANumeroInternetAliment) {
  return ListeNumerosDeCle(FIndexAlimentRepas, {ANumeroInternetAliment});
}

TDynArray<uint32_t> TXiInternetRelationRepasAliment::NumerosAlimentsDeRepas(uint32_t ANumeroInternetRepas) {
  TypeListeCardinal aliments;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexRepasAliment, {ANumeroInternetRepas});
  TypeInternetRelationRepasAliment relation;
  while (ParcoursSuivantEtLire(parcours, relation) && relation.NumeroInternetRepas == ANumeroInternetRepas)
    aliments.Ajouter(relation.NumeroInternetAliment);
  return aliments.VersTableau();
}

TDynArray<uint32_t> TXiInternetRelationRepasAliment::NumerosAlimentsDeRepasEtDePlat(uint32_t ANumeroInternetRepas,
                                                                                     TypeGenrePlat APlat) {
  const TDynArray<uint32_t> aliments = NumerosAlimentsDeRepas(ANumeroInternetRepas);
  TypeListeCardinal retenus;
  for (int32_t i = 0; i < aliments.Length(); ++i)
    if (FAliments->GetArticle(aliments[i], 1)->Contenu.Plat == APlat) retenus.Ajouter(aliments[i]);
  return retenus.VersTableau();
}
