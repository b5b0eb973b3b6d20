#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

#include "tables/common/CleIndex.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CLASSE(TXiRelationDossierProgressionElement_Base, TXiClientServeur<TypeRelationDossierProgressionElement>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationDossierProgressionElement, TXiRelationDossierProgressionElement_Base, nullptr)

void DeclarerReferenceElementCDT(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                                 bool ANullAutorise) {
  ATable->DeclarerReferenceParGenre(&TypeInfo_TypeGenreElementCDT, false, ANullAutorise, AChampGenre, AChampNumero);
}

namespace {

using TRelationDossierProgressionElement = TypeRelationDossierProgressionElement;

}  // namespace

TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base(TXiContenuDeCours* AContenus,
                                                                                     TXiDossierProgression* ADossiers,
                                                                                     TXiTravailAFaire* ATravaux)
    : FContenus(AContenus), FDossiers(ADossiers), FTravaux(ATravaux) {
  FIndexDossierElement = DeclarerIndex(true, {u"NumeroDossierProgression", u"GenreElementCDT", u"NumeroElementCDT"});
  FIndexDossierOrdre = DeclarerIndex(false, {u"NumeroDossierProgression", u"Ordre"});
  FIndexElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
}

void TXiRelationDossierProgressionElement_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationDossierProgressionElement>::DeclarerReferences();
  DeclarerReference(u"NumeroDossierProgression", FDossiers, false);
  DeclarerReferenceElementCDT(this, u"NumeroElementCDT", u"GenreElementCDT", false);
}

TXiRelationDossierProgressionElement::TXiRelationDossierProgressionElement(TXiContenuDeCours* AContenus,
                                                                           TXiDossierProgression* ADossiers,
                                                                           TXiTravailAFaire* ATravaux)
    : TXiRelationDossierProgressionElement_Base(AContenus, ADossiers, ATravaux) {}

uint32_t TXiRelationDossierProgressionElement::NumeroRelation(uint32_t ANumeroDossier, TypeGenreElementCDT AGenre,
                                                              uint32_t ANumeroElement) {
  return NumeroDeCle(FIndexDossierElement, {ANumeroDossier, AGenre, ANumeroElement});
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosRelationsDElement(uint32_t ANumeroElement,
                                                                                 TypeGenreElementCDT AGenre) {
  return TableauNumerosDeCle(FIndexElement, {AGenre, ANumeroElement});
}

uint32_t TXiRelationDossierProgressionElement::NumeroPremiereRelationDElement(uint32_t ANumeroElement,
                                                                              TypeGenreElementCDT AGenre) {
  return NumeroDeCle(FIndexElement, {AGenre, ANumeroElement});
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosRelationsDeDossier(uint32_t ANumeroDossier) {
  return TableauNumerosDeCle(FIndexDossierOrdre, {ANumeroDossier});
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosRelationsDeDossierDepuisOrdre(uint32_t ANumeroDossier,
                                                                                             int32_t AOrdre) {
  TypeListeCardinal relations;
  for (uint32_t numero : NumerosRelationsDeDossier(ANumeroDossier))
    if (RecordDe(*this, numero).Ordre >= AOrdre) relations.Ajouter(numero);
  return relations.VersTableau();
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosElementsDeDossierDeGenre(uint32_t ANumeroDossier,
                                                                                        TypeGenreElementCDT AGenre) {
  TypeListeCardinal elements;
  for (uint32_t numero : NumerosRelationsDeDossier(ANumeroDossier)) {
    const TRelationDossierProgressionElement& relation = RecordDe(*this, numero);
    if (relation.GenreElementCDT == AGenre) elements.Ajouter(relation.NumeroElementCDT);
  }
  return elements.VersTableau();
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosContenusDeDossier(uint32_t ANumeroDossier) {
  return NumerosElementsDeDossierDeGenre(ANumeroDossier, tGECDT_ContenuDeCours);
}

TCardinalDynArray TXiRelationDossierProgressionElement::NumerosTravauxDeDossier(uint32_t ANumeroDossier) {
  return NumerosElementsDeDossierDeGenre(ANumeroDossier, tGECDT_TravailAFaire);
}

int32_t TXiRelationDossierProgressionElement::DernierOrdreDeDossier(uint32_t ANumeroDossier) {
  const TCardinalDynArray relations = NumerosRelationsDeDossier(ANumeroDossier);
  return relations.Length() > 0 ? RecordDe(*this, relations[relations.Length() - 1]).Ordre : 0;
}

int32_t TXiRelationDossierProgressionElement::OrdreDeRelation(uint32_t ANumero) {
  const TRelationDossierProgressionElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->Ordre : 0;
}

uint32_t TXiRelationDossierProgressionElement::NumeroElementDeRelation(uint32_t ANumero) {
  const TRelationDossierProgressionElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroElementCDT : 0;
}

TypeGenreElementCDT TXiRelationDossierProgressionElement::GenreElementDeRelation(uint32_t ANumero) {
  const TRelationDossierProgressionElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->GenreElementCDT : tGECDT_ContenuDeCours;
}

uint32_t TXiRelationDossierProgressionElement::NumeroDossierDeRelation(uint32_t ANumero) {
  const TRelationDossierProgressionElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroDossierProgression : 0;
}

bool TXiRelationDossierProgressionElement::EstRelationContenu(uint32_t ANumero) {
  const TRelationDossierProgressionElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr && relation->GenreElementCDT == tGECDT_ContenuDeCours;
}

bool TXiRelationDossierProgressionElement::EstRelationTravail(uint32_t ANumero) {
  const TRelationDossierProgressionElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr && relation->GenreElementCDT == tGECDT_TravailAFaire;
}

uint32_t TXiRelationDossierProgressionElement::NumeroDossierDElement(uint32_t ANumeroElement,
                                                                     TypeGenreElementCDT AGenre) {
  return NumeroDossierDeRelation(NumeroPremiereRelationDElement(ANumeroElement, AGenre));
}

uint32_t TXiRelationDossierProgressionElement::NumeroProgressionDElement(uint32_t ANumeroElement,
                                                                         TypeGenreElementCDT AGenre) {
  return FDossiers->NumeroProgressionDeDossier(NumeroDossierDElement(ANumeroElement, AGenre));
}
