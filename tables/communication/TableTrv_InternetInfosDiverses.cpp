#include "tables/communication/TableTrv_InternetInfosDiverses.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiInternetInfosDiverses_Base, TXiClientServeur<TypeInternetInfosDiverses>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetInfosDiverses, TXiInternetInfosDiverses_Base, nullptr)

TXiInternetInfosDiverses_Base::TXiInternetInfosDiverses_Base(TXiInternetCategorie* ACategories,
                                                             TXiInternetEnumere* AEnumeres, TXiPersonnel* APersonnels,
                                                             TXiProfesseur* AProfesseurs)
    : FCategories(ACategories), FEnumeres(AEnumeres), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
  FIndexNumeroEnumere = DeclarerIndex(false, {u"NumeroEnumere"});
  FIndexTitre = DeclarerIndex(true, {u"Titre"});
  FIndexDatesPublication = DeclarerIndex(false, {u"DateDePublicationDebut", u"DateDePublicationFin"});
  FIndexNumeroCategorie = DeclarerIndex(false, {u"NumeroCategorie"});
  FIndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetInfosDiverses_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetInfosDiverses>::DeclarerReferences();
  DeclarerReference(u"NumeroCategorie", FCategories, false);
  DeclarerReference(u"NumeroEnumere", FEnumeres, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividu, false, true, u"GenreIndividu", u"NumeroIndividu");
}

TXiInternetInfosDiverses::TXiInternetInfosDiverses(TXiInternetCategorie* ACategories, TXiInternetEnumere* AEnumeres,
                                                   TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : TXiInternetInfosDiverses_Base(ACategories, AEnumeres, APersonnels, AProfesseurs) {}

TypeListeCardinal TXiInternetInfosDiverses::NumerosInfosDeCategorie(uint32_t ANumeroCategorie) {
  return ListeNumerosDeCle(FIndexNumeroCategorie, {ANumeroCategorie});
}

TypeListeCardinal TXiInternetInfosDiverses::NumerosInfosDEnumere(uint32_t ANumeroEnumere) {
  return ListeNumerosDeCle(FIndexNumeroEnumere, {ANumeroEnumere});
}

TypeListeCardinal TXiInternetInfosDiverses::NumerosInfosDIndividu(uint32_t ANumeroIndividu,
                                                                  TypeGenreIndividu AGenreIndividu) {
  return ListeNumerosDeCle(FIndexIndividu, {AGenreIndividu, ANumeroIndividu});
}
