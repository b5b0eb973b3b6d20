#include "tables/reference/TableTrv_RelationPersonnelRessource.h"

#include "tables/reference/CleIndex.h"
#include "tables/reference/TableTrv_Personnel.h"

MK_DEFINIR_CLASSE(TXiRelationPersonnelRessource_Base, TXiClientServeur<TypeRelationPersonnelRessource>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base, nullptr)

TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                       TXiPartieDeClasse* APartiesDeClasse,
                                                                       TXiPersonnel* APersonnels)
    : FClasses(AClasses), FGroupes(AGroupes), FPartiesDeClasse(APartiesDeClasse), FPersonnels(APersonnels) {
  FIndexPersonnelGenreRessource = DeclarerIndex(true, {u"NumeroPersonnel", u"GenreRessource", u"NumeroRessource"});
  FIndexPersonnelGenre = DeclarerIndex(false, {u"NumeroPersonnel", u"GenreRessource"});
  FIndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  FIndexRessourceGenre = DeclarerIndex(false, {u"NumeroRessource", u"GenreRessource"});
}

void TXiRelationPersonnelRessource_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationPersonnelRessource>::DeclarerReferences();
  DeclarerReference(u"NumeroPersonnel", FPersonnels, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessource, false, false, u"GenreRessource", u"NumeroRessource");
}

uint32_t TXiRelationPersonnelRessource_Base::GetNumeroRelation(uint32_t ANumeroPersonnel, TypeGenreRessource AGenre,
                                                               uint32_t ANumeroRessource) {
  return NumeroDeCle(FIndexPersonnelGenreRessource, {ANumeroPersonnel, AGenre, ANumeroRessource});
}

TypeListeCardinal TXiRelationPersonnelRessource_Base::GetRelationsDeRessource(uint32_t ANumeroRessource,
                                                                              TypeGenreRessource AGenre) {
  TypeListeCardinal liste;
  AjouterNumerosDeCle(FIndexRessourceGenre, {ANumeroRessource, AGenre}, liste);
  return liste;
}

TypeListeCardinal TXiRelationPersonnelRessource_Base::GetRelationsDePersonnel(uint32_t ANumeroPersonnel) {
  TypeListeCardinal liste;
  AjouterNumerosDeCle(FIndexPersonnel, {ANumeroPersonnel}, liste);
  return liste;
}

TypeEnsembleCardinal TXiRelationPersonnelRessource_Base::GetRessourcesDePersonnel(uint32_t ANumeroPersonnel,
                                                                                  TypeGenreRessource AGenre) {
  TDynArray<uint32_t> relations;
  GetNumerosDeCle(FIndexPersonnelGenre, {ANumeroPersonnel, AGenre}, relations);
  TypeEnsembleCardinal ressources;
  for (int32_t i = 0; i < relations.Length(); ++i)
    ressources.Ajouter(static_cast<const TypeRelationPersonnelRessource*>(RecordDeNumero(relations[i]))->NumeroRessource);
  return ressources;
}

TypeEnsembleCardinal TXiRelationPersonnelRessource_Base::GetPersonnelsDeRessource(uint32_t ANumeroRessource,
                                                                                  TypeGenreRessource AGenre) {
  TDynArray<uint32_t> relations;
  GetNumerosDeCle(FIndexRessourceGenre, {ANumeroRessource, AGenre}, relations);
  TypeEnsembleCardinal personnels;
  for (int32_t i = 0; i < relations.Length(); ++i)
    personnels.Ajouter(static_cast<const TypeRelationPersonnelRessource*>(RecordDeNumero(relations[i]))->NumeroPersonnel);
  return personnels;
}

bool TXiRelationPersonnelRessource_Base::EstLieAClasse(uint32_t ANumeroPersonnel, uint32_t ANumeroClasse) {
  return GetNumeroRelation(ANumeroPersonnel, TypeGenreRessource::Classe, ANumeroClasse) != 0;
}

bool TXiRelationPersonnelRessource_Base::EstLieARessource(uint32_t ANumeroPersonnel) {
  return ExisteCle(FIndexPersonnel, {ANumeroPersonnel});
}

TXiRelationPersonnelRessource::TXiRelationPersonnelRessource(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                             TXiPartieDeClasse* APartiesDeClasse,
                                                             TXiPersonnel* APersonnels)
    : TXiRelationPersonnelRessource_Base(AClasses, AGroupes, APartiesDeClasse, APersonnels) {}
