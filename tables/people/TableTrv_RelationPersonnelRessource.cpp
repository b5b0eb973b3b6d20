#include "tables/people/TableTrv_RelationPersonnelRessource.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Personnel.h"

MK_DEFINIR_CLASSE(TXiRelationPersonnelRessource_Base, TXiClientServeur<TypeRelationPersonnelRessource>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base, nullptr)

namespace {

// The field AChamp of every relation of the key, as a set.
TypeEnsembleCardinal ChampDesRelations(const TXiRelationPersonnelRessource_Base& ATable, TIndexComparaison_* AIndex,
                                       std::initializer_list<TValeurCle> ACle,
                                       uint32_t TypeRelationPersonnelRessource::*AChamp) {
  TDynArray<uint32_t> relations;
  GetNumerosDeCle(AIndex, ACle, relations);
  TypeEnsembleCardinal valeurs;
  for (int32_t i = 0; i < relations.Length(); ++i)
    valeurs.Ajouter(static_cast<const TypeRelationPersonnelRessource*>(ATable.RecordDeNumero(relations[i]))->*AChamp);
  return valeurs;
}

}  // namespace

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
  return ListeNumerosDeCle(FIndexRessourceGenre, {ANumeroRessource, AGenre});
}

TypeListeCardinal TXiRelationPersonnelRessource_Base::GetRelationsDePersonnel(uint32_t ANumeroPersonnel) {
  return ListeNumerosDeCle(FIndexPersonnel, {ANumeroPersonnel});
}

TypeEnsembleCardinal TXiRelationPersonnelRessource_Base::GetRessourcesDePersonnel(uint32_t ANumeroPersonnel,
                                                                                  TypeGenreRessource AGenre) {
  return ChampDesRelations(*this, FIndexPersonnelGenre, {ANumeroPersonnel, AGenre},
                           &TypeRelationPersonnelRessource::NumeroRessource);
}

TypeEnsembleCardinal TXiRelationPersonnelRessource_Base::GetPersonnelsDeRessource(uint32_t ANumeroRessource,
                                                                                  TypeGenreRessource AGenre) {
  return ChampDesRelations(*this, FIndexRessourceGenre, {ANumeroRessource, AGenre},
                           &TypeRelationPersonnelRessource::NumeroPersonnel);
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
