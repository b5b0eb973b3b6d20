#include "tables/school-life/TableTrv_ElementDossier.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"

MK_DEFINIR_CLASSE(TXiElementDossier_Base, TXiClientServeur<TypeElementDossier>, nullptr)
MK_DEFINIR_CLASSE(TXiElementDossier, TXiElementDossier_Base, nullptr)

TXiElementDossier_Base::TXiElementDossier_Base(TXiAbsenceEleve* AAbsences, TXiCommunication* ACommunications,
                                               TXiDispense* ADispenses, TXiDossier* ADossiers, TXiPunition* APunitions,
                                               TXiRetard* ARetards, TXiSanction* ASanctions)
    : FAbsences(AAbsences),
      FCommunications(ACommunications),
      FDispenses(ADispenses),
      FDossiers(ADossiers),
      FPunitions(APunitions),
      FRetards(ARetards),
      FSanctions(ASanctions) {
  FIndexDossier = DeclarerIndex(false, {u"NumeroDossier"});
  FIndexGenreElement = DeclarerIndex(false, {u"GenreElement", u"NumeroElement"});
}

void TXiElementDossier_Base::DeclarerReferences() {
  TXiClientServeur<TypeElementDossier>::DeclarerReferences();
  DeclarerReference(u"NumeroDossier", FDossiers, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreElementDossier, false, false, u"GenreElement", u"NumeroElement");
}

TXiElementDossier::TXiElementDossier(TXiAbsenceEleve* AAbsences, TXiCommunication* ACommunications,
                                     TXiDispense* ADispenses, TXiDossier* ADossiers, TXiPunition* APunitions,
                                     TXiRetard* ARetards, TXiSanction* ASanctions)
    : TXiElementDossier_Base(AAbsences, ACommunications, ADispenses, ADossiers, APunitions, ARetards, ASanctions) {}

TCardinalDynArray TXiElementDossier::NumerosElementsDeDossier(uint32_t ANumeroDossier) {
  return TableauNumerosDeCle(FIndexDossier, {ANumeroDossier});
}

TCardinalDynArray TXiElementDossier::NumerosElementsDElement(uint32_t ANumeroElement,
                                                             TypeGenreElementDossier AGenreElement) {
  return TableauNumerosDeCle(FIndexGenreElement, {AGenreElement, ANumeroElement});
}

TCardinalDynArray TXiElementDossier::NumerosDossiersDElementEtObjet(uint32_t ANumeroElement,
                                                                    TypeGenreElementDossier AGenreElement,
                                                                    uint32_t ANumeroObjetDossier) {
  std::vector<uint32_t> numeros;
  TypeElementDossier element;
  TypeDossier dossier;
  for (uint32_t numero : NumerosElementsDElement(ANumeroElement, AGenreElement)) {
    LireArticle(numero, element);
    FDossiers->LireArticle(element.NumeroDossier, dossier);
    if (dossier.NumeroObjetDossier == ANumeroObjetDossier) numeros.push_back(element.NumeroDossier);
  }
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

bool TXiElementDossier::EstSeulElementDeSonDossier(uint32_t ANumeroElementDossier) {
  const TypeElementDossier* element = RecordSiExiste(*this, ANumeroElementDossier);
  if (element == nullptr) return false;
  TypeDossier dossier;
  if (!FDossiers->TryLireArticle(element->NumeroDossier, dossier)) return false;
  uint32_t objetElement = 0;
  switch (element->GenreElement) {
    case GE_Punition: {
      TypePunition punition;
      if (!FPunitions->TryLireArticle(element->NumeroElement, punition)) return false;
      objetElement = punition.NumeroObjetDossier;
      break;
    }
    case GE_Sanction: {
      TypeSanction sanction;
      if (!FSanctions->TryLireArticle(element->NumeroElement, sanction)) return false;
      objetElement = sanction.NumeroObjetDossier;
      break;
    }
    default:
      return false;
  }
  return objetElement == dossier.NumeroObjetDossier && NbArticlesDeCle(FIndexDossier, {element->NumeroDossier}) == 1;
}
