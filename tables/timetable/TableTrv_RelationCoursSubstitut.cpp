#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TXiRelationCoursSubstitut_Base, TXiClientServeur<TypeRelationCoursSubstitut>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base, nullptr)

namespace {

using TRelationCoursSubstitut = TypeRelationCoursSubstitut;

// Walks the links whose first key field equals ACours, in index order.
template <class TTraiter>
void Parcourir(TXiRelationCoursSubstitut& ATable, TIndexComparaison_* AIndex, uint32_t ACours,
               uint32_t TRelationCoursSubstitut::*AChamp, TTraiter ATraiter) {
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, AIndex, {ACours});
  TRelationCoursSubstitut relation;
  while (ATable.ParcoursSuivantEtLire(parcours, relation) && relation.*AChamp == ACours)
    if (!ATraiter(parcours.NumeroCourant, relation)) return;
}

}  // namespace

TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base(TXiCours* ACours) : FCours(ACours) {
  FIndexNormalSubstitut = DeclarerIndex(true, {u"NumeroCoursNormal", u"NumeroCoursSubstitut"});
  FIndexSubstitutNormal = DeclarerIndex(false, {u"NumeroCoursSubstitut", u"NumeroCoursNormal"});
}

void TXiRelationCoursSubstitut_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationCoursSubstitut>::DeclarerReferences();
  DeclarerReference(u"NumeroCoursNormal", FCours, false);
  DeclarerReference(u"NumeroCoursSubstitut", FCours, false);
}

TXiRelationCoursSubstitut::TXiRelationCoursSubstitut(TXiCours* ACours) : TXiRelationCoursSubstitut_Base(ACours) {}

TypeListeCardinal TXiRelationCoursSubstitut::NumerosRelationsDeCoursNormal(uint32_t ACoursNormal) {
  return ListeNumerosDeCle(FIndexNormalSubstitut, {ACoursNormal});
}

TypeListeCardinal TXiRelationCoursSubstitut::NumerosRelationsDeCoursSubstitut(uint32_t ACoursSubstitut) {
  return ListeNumerosDeCle(FIndexSubstitutNormal, {ACoursSubstitut});
}

TypeListeCardinal TXiRelationCoursSubstitut::NumerosCoursNormauxDeSubstitut(uint32_t ACoursSubstitut) {
  TypeListeCardinal liste;
  Parcourir(*this, FIndexSubstitutNormal, ACoursSubstitut, &TRelationCoursSubstitut::NumeroCoursSubstitut,
            [&](uint32_t, const TRelationCoursSubstitut& R) {
              liste.Ajouter(R.NumeroCoursNormal);
              return true;
            });
  return liste;
}

uint32_t TXiRelationCoursSubstitut::NumeroCoursNormalDeSubstitut(uint32_t ACoursSubstitut) {
  uint32_t normal = 0;
  Parcourir(*this, FIndexSubstitutNormal, ACoursSubstitut, &TRelationCoursSubstitut::NumeroCoursSubstitut,
            [&](uint32_t, const TRelationCoursSubstitut& R) {
              normal = R.NumeroCoursNormal;
              return false;
            });
  return normal;
}

TypeListeCardinal TXiRelationCoursSubstitut::NumerosSubstitutsDeCoursDansDomaine(uint32_t ACoursNormal,
                                                                                const TypeDomaine& ADomaine) {
  TypeListeCardinal liste;
  Parcourir(*this, FIndexNormalSubstitut, ACoursNormal, &TRelationCoursSubstitut::NumeroCoursNormal,
            [&](uint32_t, const TRelationCoursSubstitut& R) {
              if (!(R.Domaine * ADomaine == DomaineVide)) liste.Ajouter(R.NumeroCoursSubstitut);
              return true;
            });
  return liste;
}

void TXiRelationCoursSubstitut::DomaineSubstitueDeCoursNormal(uint32_t ACoursNormal, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  Parcourir(*this, FIndexNormalSubstitut, ACoursNormal, &TRelationCoursSubstitut::NumeroCoursNormal,
            [&](uint32_t, const TRelationCoursSubstitut& R) {
              ADomaine = ADomaine + R.Domaine;
              return true;
            });
}

void TXiRelationCoursSubstitut::DomaineDeSubstitut(uint32_t ACoursSubstitut, TypeDomaine& ADomaine) {
  ADomaine = DomaineVide;
  Parcourir(*this, FIndexSubstitutNormal, ACoursSubstitut, &TRelationCoursSubstitut::NumeroCoursSubstitut,
            [&](uint32_t, const TRelationCoursSubstitut& R) {
              ADomaine = R.Domaine;
              return false;
            });
}

bool TXiRelationCoursSubstitut::EstRemplacementSansCoursNormal(uint32_t ACours) {
  TypeCours cours;
  FCours->LireArticle(ACours, cours);
  return cours.StatutCours == EnseignementRemplacement && NumeroCoursNormalDeSubstitut(ACours) == 0;
}
