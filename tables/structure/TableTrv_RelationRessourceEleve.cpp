#include "tables/structure/TableTrv_RelationRessourceEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"

MK_DEFINIR_CLASSE(TXiRelationRessourceEleve_Base, TXiClientServeur<TypeRelationRessourceEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base, nullptr)

namespace {

using TRelation = TypeRelationRessourceEleve;

// A membership whose start is after its end (incoherent data, listed by
// GetRelationsIncoherentes) overlaps no period, not even one that holds both
// of its dates.
bool Chevauche(const TRelation& ARelation, TDateTime ADebut, TDateTime AFin) {
  return ARelation.DateDebut <= ARelation.DateFin && ARelation.DateDebut <= AFin && ARelation.DateFin >= ADebut;
}

// Walks AIndex from the first relation not below ACle while AMemeCle holds
// (the relation still has the key's leading fields); ATraiter receives each
// relation and answers False to end the walk.
template <class TMemeCle, class TTraiter>
void Parcourir(TXiRelationRessourceEleve_Base& ATable, TIndexComparaison_* AIndex,
               std::initializer_list<TValeurCle> ACle, TMemeCle AMemeCle, TTraiter ATraiter) {
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, AIndex, ACle);
  TRelation relation;
  while (ATable.ParcoursSuivantEtLire(parcours, relation) && AMemeCle(relation))
    if (!ATraiter(parcours.NumeroCourant, relation)) return;
}

// The period walk: the relations of the key that overlap the period, in
// index order.
template <class TMemeCle>
TypeListeCardinal RelationsSurPeriode(TXiRelationRessourceEleve_Base& ATable, TIndexComparaison_* AIndex,
                                      std::initializer_list<TValeurCle> ACle, TMemeCle AMemeCle, TDateTime ADebut,
                                      TDateTime AFin) {
  TypeListeCardinal liste;
  Parcourir(ATable, AIndex, ACle, AMemeCle, [&](uint32_t ANumero, const TRelation& ARelation) {
    if (Chevauche(ARelation, ADebut, AFin)) liste.Ajouter(ANumero);
    return true;
  });
  return liste;
}

}  // namespace

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                                               TXiGroupe* AGroupes,
                                                               TXiPartieDeClasse* APartiesDeClasse)
    : FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes), FPartiesDeClasse(APartiesDeClasse) {
  FIndexGenreRessourceEleveFin =
      DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroEleve", u"DateFin"});
  FIndexEleveGenreRessourceFin =
      DeclarerIndex(false, {u"NumeroEleve", u"GenreRessource", u"NumeroRessource", u"DateFin"});
  FIndexGenreEleve = DeclarerIndex(false, {u"GenreRessource", u"NumeroEleve"});
  FIndexGenreRessourceFinEleve =
      DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"DateFin", u"NumeroEleve"});
  FIndexEleveGenreFinRessource =
      DeclarerIndex(false, {u"NumeroEleve", u"GenreRessource", u"DateFin", u"NumeroRessource"});
}

void TXiRelationRessourceEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationRessourceEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessource, false, false, u"GenreRessource", u"NumeroRessource");
}

uint32_t TXiRelationRessourceEleve_Base::GetNumeroRelation(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                           uint32_t ANumeroEleve, TDateTime ADateFin) {
  return NumeroDeCle(FIndexGenreRessourceEleveFin, {AGenre, ANumeroRessource, ANumeroEleve, ADateFin});
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDeRessource(uint32_t ANumeroRessource,
                                                                          TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexGenreRessourceFinEleve, {AGenre, ANumeroRessource});
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveGenreFinRessource, {ANumeroEleve});
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDeGenreDEleve(TypeGenreRessource AGenre,
                                                                            uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexGenreEleve, {AGenre, ANumeroEleve});
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDEleveEtRessource(uint32_t ANumeroEleve,
                                                                                TypeGenreRessource AGenre,
                                                                                uint32_t ANumeroRessource) {
  return ListeNumerosDeCle(FIndexEleveGenreRessourceFin, {ANumeroEleve, AGenre, ANumeroRessource});
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDEleveSurPeriode(uint32_t ANumeroEleve,
                                                                               TypeGenreRessource AGenre,
                                                                               TDateTime ADebut, TDateTime AFin) {
  // The relations ending before the period come first in the index: the
  // walk starts past them.
  return RelationsSurPeriode(
      *this, FIndexEleveGenreFinRessource, {ANumeroEleve, AGenre, ADebut},
      [&](const TRelation& R) { return R.NumeroEleve == ANumeroEleve && R.GenreRessource == AGenre; }, ADebut, AFin);
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDeGenreDEleveSurPeriode(TypeGenreRessource AGenre,
                                                                                      uint32_t ANumeroEleve,
                                                                                      TDateTime ADebut,
                                                                                      TDateTime AFin) {
  return RelationsSurPeriode(
      *this, FIndexGenreEleve, {AGenre, ANumeroEleve},
      [&](const TRelation& R) { return R.GenreRessource == AGenre && R.NumeroEleve == ANumeroEleve; }, ADebut, AFin);
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDeRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                                    uint32_t ANumeroRessource,
                                                                                    TDateTime ADebut,
                                                                                    TDateTime AFin) {
  return RelationsSurPeriode(
      *this, FIndexGenreRessourceFinEleve, {AGenre, ANumeroRessource},
      [&](const TRelation& R) { return R.GenreRessource == AGenre && R.NumeroRessource == ANumeroRessource; },
      ADebut, AFin);
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsDeGenreSurPeriode(TypeGenreRessource AGenre,
                                                                                TDateTime ADebut, TDateTime AFin) {
  return RelationsSurPeriode(
      *this, FIndexGenreRessourceFinEleve, {AGenre}, [&](const TRelation& R) { return R.GenreRessource == AGenre; },
      ADebut, AFin);
}

int32_t TXiRelationRessourceEleve_Base::NbRelationsDeGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut,
                                                                     TDateTime AFin) {
  return GetRelationsDeGenreSurPeriode(AGenre, ADebut, AFin).Count();
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsSurPeriode(uint32_t ANumeroEleve,
                                                                         TypeGenreRessource AGenre,
                                                                         uint32_t ANumeroRessource, TDateTime ADebut,
                                                                         TDateTime AFin) {
  return RelationsSurPeriode(
      *this, FIndexGenreRessourceEleveFin, {AGenre, ANumeroRessource, ANumeroEleve},
      [&](const TRelation& R) {
        return R.GenreRessource == AGenre && R.NumeroRessource == ANumeroRessource && R.NumeroEleve == ANumeroEleve;
      },
      ADebut, AFin);
}

uint32_t TXiRelationRessourceEleve_Base::GetDerniereRelationSurPeriode(uint32_t ANumeroEleve,
                                                                       TypeGenreRessource AGenre,
                                                                       uint32_t ANumeroRessource, TDateTime ADebut,
                                                                       TDateTime AFin) {
  const TypeListeCardinal relations = GetRelationsSurPeriode(ANumeroEleve, AGenre, ANumeroRessource, ADebut, AFin);
  return relations.Count() > 0 ? relations.Element(-1) : 0;
}

bool TXiRelationRessourceEleve_Base::ExisteRelationSurPeriode(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                              uint32_t ANumeroRessource, TDateTime ADebut,
                                                              TDateTime AFin) {
  bool existe = false;
  Parcourir(
      *this, FIndexGenreRessourceEleveFin, {AGenre, ANumeroRessource, ANumeroEleve},
      [&](const TRelation& R) {
        return R.GenreRessource == AGenre && R.NumeroRessource == ANumeroRessource && R.NumeroEleve == ANumeroEleve;
      },
      [&](uint32_t, const TRelation& R) {
        existe = Chevauche(R, ADebut, AFin);
        return !existe;
      });
  return existe;
}

TypeEnsembleCardinal TXiRelationRessourceEleve_Base::GetRessourcesDEleveSurPeriode(TypeGenreRessource AGenre,
                                                                                   uint32_t ANumeroEleve,
                                                                                   TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal ressources;
  Parcourir(
      *this, FIndexEleveGenreFinRessource, {ANumeroEleve, AGenre, ADebut},
      [&](const TRelation& R) { return R.NumeroEleve == ANumeroEleve && R.GenreRessource == AGenre; },
      [&](uint32_t, const TRelation& R) {
        if (Chevauche(R, ADebut, AFin)) ressources.Ajouter(R.NumeroRessource);
        return true;
      });
  return ressources;
}

TypeEnsembleCardinal TXiRelationRessourceEleve_Base::GetRessourcesDEleveALaDate(TypeGenreRessource AGenre,
                                                                                uint32_t ANumeroEleve,
                                                                                TDateTime ADate) {
  return GetRessourcesDEleveSurPeriode(AGenre, ANumeroEleve, ADate, ADate);
}

TypeEnsembleCardinal TXiRelationRessourceEleve_Base::GetElevesDeRessourceSurPeriode(uint32_t ANumeroRessource,
                                                                                    TypeGenreRessource AGenre,
                                                                                    TDateTime ADebut,
                                                                                    TDateTime AFin) {
  TypeEnsembleCardinal eleves;
  Parcourir(
      *this, FIndexGenreRessourceFinEleve, {AGenre, ANumeroRessource, ADebut},
      [&](const TRelation& R) { return R.GenreRessource == AGenre && R.NumeroRessource == ANumeroRessource; },
      [&](uint32_t, const TRelation& R) {
        if (Chevauche(R, ADebut, AFin)) eleves.Ajouter(R.NumeroEleve);
        return true;
      });
  return eleves;
}

bool TXiRelationRessourceEleve_Base::ExisteEleveDeRessourceSurPeriode(uint32_t ANumeroRessource,
                                                                      TypeGenreRessource AGenre, TDateTime ADebut,
                                                                      TDateTime AFin) {
  bool existe = false;
  Parcourir(
      *this, FIndexGenreRessourceFinEleve, {AGenre, ANumeroRessource, ADebut},
      [&](const TRelation& R) { return R.GenreRessource == AGenre && R.NumeroRessource == ANumeroRessource; },
      [&](uint32_t, const TRelation& R) {
        existe = Chevauche(R, ADebut, AFin);
        return !existe;
      });
  return existe;
}

TypeEnsembleCardinal TXiRelationRessourceEleve_Base::GetElevesDeRessource(uint32_t ANumeroRessource,
                                                                          TypeGenreRessource AGenre) {
  return GetElevesDeRessourceSurPeriode(ANumeroRessource, AGenre, 0, CDateFinOuverte);
}

TypeListeCardinal TXiRelationRessourceEleve_Base::GetRelationsIncoherentes(TypeGenreRessource AGenre) {
  TypeListeCardinal liste;
  Parcourir(
      *this, FIndexGenreRessourceEleveFin, {AGenre}, [&](const TRelation& R) { return R.GenreRessource == AGenre; },
      [&](uint32_t ANumero, const TRelation& R) {
        if (R.DateDebut > R.DateFin) liste.Ajouter(ANumero);
        return true;
      });
  return liste;
}

TXiRelationRessourceEleve::TXiRelationRessourceEleve(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                                     TXiPartieDeClasse* APartiesDeClasse)
    : TXiRelationRessourceEleve_Base(AClasses, AEleves, AGroupes, APartiesDeClasse) {}

void TXiRelationRessourceEleve::InitialiserArticle(TypeRelationRessourceEleve& AArticle) {
  TXiRelationRessourceEleve_Base::InitialiserArticle(AArticle);
  AArticle.GenreRessource = TypeGenreRessource::Classe;
  AArticle.DateFin = CDateFinOuverte;
}
