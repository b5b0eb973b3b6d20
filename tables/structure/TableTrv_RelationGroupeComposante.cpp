#include "tables/structure/TableTrv_RelationGroupeComposante.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"

MK_DEFINIR_CLASSE(TXiRelationGroupeComposante_Base, TXiClientServeur<TypeRelationGroupeComposante>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base, nullptr)

namespace {

// The components of the group's relations, in the index's order (genre,
// then number), into a list or a set, emptied first.
template <class TComposantes>
void ComposantesDeGroupe(TXiRelationGroupeComposante_Base& ATable, uint32_t ANumeroGroupe,
                         TComposantes& AComposantes) {
  AComposantes.Vider();
  const TypeListeCardinal relations = ATable.GetRelationsDeGroupe(ANumeroGroupe);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const TypeRelationGroupeComposante& relation = RecordDe(ATable, relations.Element(i));
    AComposantes.Ajouter(CreerGenreRessourceEtNumero(relation.GenreComposante, relation.NumeroComposante));
  }
}

}  // namespace

TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                   TXiPartieDeClasse* APartiesDeClasse)
    : FClasses(AClasses), FGroupes(AGroupes), FPartiesDeClasse(APartiesDeClasse) {
  FIndexGroupeGenreComposante = DeclarerIndex(true, {u"NumeroGroupe", u"GenreComposante", u"NumeroComposante"});
  FIndexGenreComposanteGroupe = DeclarerIndex(false, {u"GenreComposante", u"NumeroComposante", u"NumeroGroupe"});
}

void TXiRelationGroupeComposante_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationGroupeComposante>::DeclarerReferences();
  DeclarerReference(u"NumeroGroupe", FGroupes, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessource, false, false, u"GenreComposante", u"NumeroComposante");
}

void TXiRelationGroupeComposante_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationGroupeComposante>::DeclarerValeursInterdites();
  const uint32_t groupeVide = FGroupes->NumeroGroupeVide();
  if (groupeVide != 0) AjouterValeurInterdite(u"NumeroGroupe", groupeVide);
}

uint32_t TXiRelationGroupeComposante_Base::GetNumeroRelation(uint32_t ANumeroGroupe, TypeGenreRessource AGenre,
                                                             uint32_t ANumeroComposante) {
  return NumeroDeCle(FIndexGroupeGenreComposante, {ANumeroGroupe, AGenre, ANumeroComposante});
}

TypeListeCardinal TXiRelationGroupeComposante_Base::GetRelationsDeComposante(uint32_t ANumeroComposante,
                                                                             TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexGenreComposanteGroupe, {AGenre, ANumeroComposante});
}

TypeListeCardinal TXiRelationGroupeComposante_Base::GetRelationsDeGroupe(uint32_t ANumeroGroupe) {
  return ListeNumerosDeCle(FIndexGroupeGenreComposante, {ANumeroGroupe});
}

void TXiRelationGroupeComposante_Base::GetComposantesDeGroupe(uint32_t ANumeroGroupe,
                                                              TypeListeGenreRessourceEtNumero& AComposantes) {
  ComposantesDeGroupe(*this, ANumeroGroupe, AComposantes);
}

void TXiRelationGroupeComposante_Base::GetEnsembleComposantesDeGroupe(
    uint32_t ANumeroGroupe, TypeEnsembleGenreRessourceEtNumero& AComposantes) {
  ComposantesDeGroupe(*this, ANumeroGroupe, AComposantes);
}

void TXiRelationGroupeComposante_Base::GetGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumeroComposante,
                                                              TypeListeGenreRessourceEtNumero& AGroupes) {
  AGroupes.Vider();
  const TypeListeCardinal groupes = GetNumerosGroupesDeComposante(AGenre, ANumeroComposante);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    AGroupes.Ajouter(CreerGenreRessourceEtNumero(TypeGenreRessource::Groupe, groupes.Element(i)));
}

TypeListeCardinal TXiRelationGroupeComposante_Base::GetNumerosGroupesDeComposante(TypeGenreRessource AGenre,
                                                                                  uint32_t ANumeroComposante) {
  TypeListeCardinal groupes;
  const TypeListeCardinal relations = GetRelationsDeComposante(ANumeroComposante, AGenre);
  for (int32_t i = 0; i < relations.Count(); ++i)
    groupes.Ajouter(RecordDe(*this, relations.Element(i)).NumeroGroupe);
  return groupes;
}

TypeListeCardinal TXiRelationGroupeComposante_Base::GetComposantesDeGenre(TypeGenreRessource AGenre,
                                                                          uint32_t ANumeroGroupe) {
  const TypeListeCardinal relations = ListeNumerosDeCle(FIndexGroupeGenreComposante, {ANumeroGroupe, AGenre});
  TypeListeCardinal composantes;
  for (int32_t i = 0; i < relations.Count(); ++i)
    composantes.Ajouter(RecordDe(*this, relations.Element(i)).NumeroComposante);
  return composantes;
}

TypeListeCardinal TXiRelationGroupeComposante_Base::GetPartiesDeGroupe(uint32_t ANumeroGroupe) {
  return GetComposantesDeGenre(TypeGenreRessource::PartieDivision, ANumeroGroupe);
}

TypeListeCardinal TXiRelationGroupeComposante_Base::GetClassesComposantesDeGroupe(uint32_t ANumeroGroupe) {
  return GetComposantesDeGenre(TypeGenreRessource::Classe, ANumeroGroupe);
}

void TXiRelationGroupeComposante_Base::GetClassesDeGroupe(uint32_t ANumeroGroupe, TypeEnsembleCardinal& AClasses) {
  AClasses.Vider();
  TypeListeGenreRessourceEtNumero composantes;
  GetComposantesDeGroupe(ANumeroGroupe, composantes);
  for (auto iterateur = composantes.Iterateur(); iterateur.EstValide();) {
    const TypeGenreRessourceEtNumero composante = iterateur.Suivant();
    if (composante.Genre == TypeGenreRessource::Classe)
      AClasses.Ajouter(composante.Numero);
    else if (composante.Genre == TypeGenreRessource::PartieDivision) {
      const uint32_t classe = FPartiesDeClasse->GetNumeroClasse(composante.Numero);
      if (classe != 0) AClasses.Ajouter(classe);
    }
  }
}

bool TXiRelationGroupeComposante_Base::GroupesOntComposanteCommune(uint32_t ANumeroGroupe,
                                                                   uint32_t ANumeroAutreGroupe) {
  TypeEnsembleGenreRessourceEtNumero composantes, autres;
  GetEnsembleComposantesDeGroupe(ANumeroGroupe, composantes);
  GetEnsembleComposantesDeGroupe(ANumeroAutreGroupe, autres);
  return composantes.Intersecte(autres);
}

TXiRelationGroupeComposante::TXiRelationGroupeComposante(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                         TXiPartieDeClasse* APartiesDeClasse)
    : TXiRelationGroupeComposante_Base(AClasses, AGroupes, APartiesDeClasse) {}
