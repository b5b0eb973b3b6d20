#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CLASSE(TXiRelationCahierDeTexteElement_Base, TXiClientServeur<TypeRelationCahierDeTexteElement>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement_Base, nullptr)

namespace {

using TRelationCahierDeTexteElement = TypeRelationCahierDeTexteElement;

// The homework of ATravaux, in their order, for which ATest holds.
TCardinalDynArray TravauxRetenus(const TCardinalDynArray& ATravaux, TXiTravailAFaire& ATable,
                                 bool (TXiTravailAFaire::*ATest)(uint32_t)) {
  TypeListeCardinal travaux;
  for (uint32_t travail : ATravaux)
    if ((ATable.*ATest)(travail)) travaux.Ajouter(travail);
  return travaux.VersTableau();
}

}  // namespace

TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base(
    TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus, TXiRelationDossierProgressionElement* ARelationsDossier,
    TXiTravailAFaire* ATravaux)
    : FCahiers(ACahiers), FContenus(AContenus), FRelationsDossier(ARelationsDossier), FTravaux(ATravaux) {
  FIndexCahierElement = DeclarerIndex(true, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"NumeroElementCDT"});
  FIndexCahierOrdre = DeclarerIndex(false, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"Ordre"});
  FIndexElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
  FIndexRelationDossier = DeclarerIndex(false, {u"NumeroRelationDossierProgressionElement"});
}

void TXiRelationCahierDeTexteElement_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationCahierDeTexteElement>::DeclarerReferences();
  DeclarerReference(u"NumeroCahierDeTexte", FCahiers, false);
  DeclarerReference(u"NumeroRelationDossierProgressionElement", FRelationsDossier, true);
  DeclarerReferenceElementCDT(this, u"NumeroElementCDT", u"GenreElementCDT", false);
}

TXiRelationCahierDeTexteElement::TXiRelationCahierDeTexteElement(
    TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus, TXiRelationDossierProgressionElement* ARelationsDossier,
    TXiTravailAFaire* ATravaux)
    : TXiRelationCahierDeTexteElement_Base(ACahiers, AContenus, ARelationsDossier, ATravaux) {}

uint32_t TXiRelationCahierDeTexteElement::NumeroRelation(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                                                         uint32_t ANumeroElement) {
  return NumeroDeCle(FIndexCahierElement, {ANumeroCahierDeTexte, AGenre, ANumeroElement});
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosRelationsDeCahierDeTexte(uint32_t ANumeroCahierDeTexte) {
  return TableauNumerosDeCle(FIndexCahierOrdre, {ANumeroCahierDeTexte});
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosRelationsDeCahierDeTexteEtGenre(uint32_t ANumeroCahierDeTexte,
                                                                                          TypeGenreElementCDT AGenre) {
  return TableauNumerosDeCle(FIndexCahierOrdre, {ANumeroCahierDeTexte, AGenre});
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosRelationsDElement(uint32_t ANumeroElement,
                                                                            TypeGenreElementCDT AGenre) {
  return TableauNumerosDeCle(FIndexElement, {AGenre, ANumeroElement});
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosRelationsDeRelationDossier(
    uint32_t ANumeroRelationDossierProgressionElement) {
  return TableauNumerosDeCle(FIndexRelationDossier, {ANumeroRelationDossierProgressionElement});
}

int32_t TXiRelationCahierDeTexteElement::OrdreDeRelation(uint32_t ANumero) {
  const TRelationCahierDeTexteElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->Ordre : 0;
}

uint32_t TXiRelationCahierDeTexteElement::NumeroElementDeRelation(uint32_t ANumero) {
  const TRelationCahierDeTexteElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroElementCDT : 0;
}

uint32_t TXiRelationCahierDeTexteElement::NumeroCahierDeTexteDeRelation(uint32_t ANumero) {
  const TRelationCahierDeTexteElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroCahierDeTexte : 0;
}

uint32_t TXiRelationCahierDeTexteElement::NumeroRelationDossierDeRelation(uint32_t ANumero) {
  const TRelationCahierDeTexteElement* relation = RecordSiExiste(*this, ANumero);
  return relation != nullptr ? relation->NumeroRelationDossierProgressionElement : 0;
}

int32_t TXiRelationCahierDeTexteElement::DernierOrdre(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) {
  const TCardinalDynArray relations = NumerosRelationsDeCahierDeTexteEtGenre(ANumeroCahierDeTexte, AGenre);
  return relations.Length() > 0 ? RecordDe(*this, relations[relations.Length() - 1]).Ordre : -1;
}

int32_t TXiRelationCahierDeTexteElement::NombreElements(uint32_t ANumeroCahierDeTexte) {
  return NbArticlesDeCle(FIndexCahierElement, {ANumeroCahierDeTexte});
}

int32_t TXiRelationCahierDeTexteElement::NombreElementsDeGenre(uint32_t ANumeroCahierDeTexte,
                                                               TypeGenreElementCDT AGenre) {
  return NbArticlesDeCle(FIndexCahierElement, {ANumeroCahierDeTexte, AGenre});
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosElementsDeCahierDeTexte(uint32_t ANumeroCahierDeTexte,
                                                                                  TypeGenreElementCDT AGenre) {
  TypeListeCardinal elements;
  for (uint32_t numero : NumerosRelationsDeCahierDeTexteEtGenre(ANumeroCahierDeTexte, AGenre)) {
    const uint32_t element = RecordDe(*this, numero).NumeroElementCDT;
    if (element != 0) elements.Ajouter(element);
  }
  return elements.VersTableau();
}

uint32_t TXiRelationCahierDeTexteElement::NumeroCahierDeTexteDElement(uint32_t ANumeroElement,
                                                                      TypeGenreElementCDT AGenre) {
  return NumeroCahierDeTexteDeRelation(NumeroDeCle(FIndexElement, {AGenre, ANumeroElement}));
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosTravauxAApprendre(uint32_t ANumeroCahierDeTexte) {
  return TravauxRetenus(NumerosElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_TravailAFaire), *FTravaux,
                        &TXiTravailAFaire::EstAApprendre);
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosTravauxAFaire(uint32_t ANumeroCahierDeTexte) {
  return TravauxRetenus(NumerosElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_TravailAFaire), *FTravaux,
                        &TXiTravailAFaire::EstAFaire);
}

int32_t TXiRelationCahierDeTexteElement::NombreTravauxAApprendre(uint32_t ANumeroCahierDeTexte) {
  return NumerosTravauxAApprendre(ANumeroCahierDeTexte).Length();
}

int32_t TXiRelationCahierDeTexteElement::NombreTravauxAFaire(uint32_t ANumeroCahierDeTexte) {
  return NumerosTravauxAFaire(ANumeroCahierDeTexte).Length();
}

uint32_t TXiRelationCahierDeTexteElement::NumeroPremierContenu(uint32_t ANumeroCahierDeTexte) {
  const TCardinalDynArray contenus = NumerosElementsDeCahierDeTexte(ANumeroCahierDeTexte, tGECDT_ContenuDeCours);
  return contenus.Length() > 0 ? contenus[0] : 0;
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosRelationsDossierDeCahierDeTexte(
    uint32_t ANumeroCahierDeTexte) {
  TypeEnsembleCardinal relationsDossier;
  for (uint32_t numero : NumerosRelationsDeCahierDeTexte(ANumeroCahierDeTexte)) {
    const uint32_t relationDossier = RecordDe(*this, numero).NumeroRelationDossierProgressionElement;
    if (relationDossier != 0) relationsDossier.Ajouter(relationDossier);
  }
  return relationsDossier.VersTableau();
}

uint32_t TXiRelationCahierDeTexteElement::NumeroRelationDeCahierDeTexteEtRelationDossier(
    uint32_t ANumeroCahierDeTexte, uint32_t ANumeroRelationDossierProgressionElement) {
  if (ANumeroRelationDossierProgressionElement == 0) return 0;
  for (uint32_t numero : NumerosRelationsDeCahierDeTexte(ANumeroCahierDeTexte))
    if (RecordDe(*this, numero).NumeroRelationDossierProgressionElement == ANumeroRelationDossierProgressionElement)
      return numero;
  return 0;
}
