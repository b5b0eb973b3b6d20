#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TXiInternetRelationActualitePublic_Base, TXiClientServeur<TypeInternetRelationActualitePublic>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiInternetRelationActualitePublic, TXiInternetRelationActualitePublic_Base, nullptr)

TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base(
    TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes, TXiInspecteurPedagogique* AInspecteurs,
    TXiInternetInfosDiverses* AInfos, TXiMaitreDeStage* AMaitresDeStage, TXiPersonnel* APersonnels,
    TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables)
    : FClasses(AClasses),
      FEleves(AEleves),
      FGroupes(AGroupes),
      FInspecteurs(AInspecteurs),
      FInfos(AInfos),
      FMaitresDeStage(AMaitresDeStage),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
  FIndexActualiteGenreNumero = DeclarerIndex(true, {u"NumeroInternetActualite", u"GenrePublic", u"NumeroPublic"});
  FIndexGenreNumeroActualite = DeclarerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetActualite"});
  FIndexGenre = DeclarerIndex(false, {u"GenrePublic"});
  FIndexActualite = DeclarerIndex(false, {u"NumeroInternetActualite"});
}

void TXiInternetRelationActualitePublic_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetRelationActualitePublic>::DeclarerReferences();
  DeclarerReference(u"NumeroInternetActualite", FInfos, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreInternetPublic, false, false, u"GenrePublic", u"NumeroPublic");
}

TXiInternetRelationActualitePublic::TXiInternetRelationActualitePublic(
    TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes, TXiInspecteurPedagogique* AInspecteurs,
    TXiInternetInfosDiverses* AInfos, TXiMaitreDeStage* AMaitresDeStage, TXiPersonnel* APersonnels,
    TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables)
    : TXiInternetRelationActualitePublic_Base(AClasses, AEleves, AGroupes, AInspecteurs, AInfos, AMaitresDeStage,
                                              APersonnels, AProfesseurs, AResponsables) {}

uint32_t TXiInternetRelationActualitePublic::NumeroRelation(uint32_t ANumeroInternetActualite,
                                                            TypeGenreInternetPublic AGenrePublic,
                                                            uint32_t ANumeroPublic) {
  return NumeroDeCle(FIndexActualiteGenreNumero, {ANumeroInternetActualite, AGenrePublic, ANumeroPublic});
}

TypeListeCardinal TXiInternetRelationActualitePublic::GetRelationsDePublic(uint32_t ANumeroPublic,
                                                                           TypeGenreInternetPublic AGenrePublic) {
  return ListeNumerosDeCle(FIndexGenreNumeroActualite, {AGenrePublic, ANumeroPublic});
}

TypeListeCardinal TXiInternetRelationActualitePublic::NumerosRelationsDActualite(uint32_t ANumeroInternetActualite) {
  return ListeNumerosDeCle(FIndexActualite, {ANumeroInternetActualite});
}

TDynArray<uint32_t> TXiInternetRelationActualitePublic::NumerosActualitesDePublic(
    uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic) {
  const TypeListeCardinal relations = GetRelationsDePublic(ANumeroPublic, AGenrePublic);
  TypeListeCardinal actualites;
  TypeInternetRelationActualitePublic relation;
  for (int32_t i = 0; i < relations.Count(); ++i)
    if (CopierArticle(relations.ElementDirect(i), &relation)) actualites.Ajouter(relation.NumeroInternetActualite);
  return actualites.VersTableau();
}

bool TXiInternetRelationActualitePublic::EstActualiteLue(uint32_t ANumeroInternetActualite,
                                                         TypeGenreInternetPublic AGenrePublic,
                                                         uint32_t ANumeroPublic) {
  const uint32_t numero = NumeroRelation(ANumeroInternetActualite, AGenrePublic, ANumeroPublic);
  TypeInternetRelationActualitePublic relation;
  return numero != 0 && CopierArticle(numero, &relation) && relation.ActualiteLu;
}
