#pragma once
// The elements (course contents and homework) filed in the progression
// folders, placed by `Ordre` in their folder (all kinds together); an
// element is filed at most once in a folder. Also the reference by kind of
// element that every element relation declares. No restriction.
// Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/Type_GenreElementCDT.h"

class TXiContenuDeCours;
class TXiDossierProgression;
class TXiTravailAFaire;

// Declares on ATable the reference of AChampNumero (an article number) to
// the table of elements of the kind held in AChampGenre (a
// TypeGenreElementCDT); 0 refused unless ANullAutorise. Called from the
// tables' DeclarerReferences.
void DeclarerReferenceElementCDT(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                                 bool ANullAutorise);

struct TypeRelationDossierProgressionElement {
  uint32_t Ident;
  uint32_t NumeroDossierProgression;
  TypeGenreElementCDT GenreElementCDT;
  uint32_t NumeroElementCDT;
  int32_t Ordre;  // place in the folder, ascending, all kinds together
  Boolean EstPublic;
};
MK_TYPEINFO_RECORD(TypeRelationDossierProgressionElement,
                   MK_CHAMP(TypeRelationDossierProgressionElement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierProgressionElement, NumeroDossierProgression, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierProgressionElement, GenreElementCDT, &TypeInfo_TypeGenreElementCDT),
                   MK_CHAMP(TypeRelationDossierProgressionElement, NumeroElementCDT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationDossierProgressionElement, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeRelationDossierProgressionElement, EstPublic, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeRelationDossierProgressionElement);

class TXiRelationDossierProgressionElement_Base : public TXiClientServeur<TypeRelationDossierProgressionElement> {
  MK_CLASSE(TXiRelationDossierProgressionElement_Base);

 public:
  TXiRelationDossierProgressionElement_Base(TXiContenuDeCours* AContenus, TXiDossierProgression* ADossiers,
                                            TXiTravailAFaire* ATravaux);

  void DeclarerReferences() override;

  TXiContenuDeCours* FContenus;
  TXiDossierProgression* FDossiers;
  TXiTravailAFaire* FTravaux;
  TIndexComparaison<TypeRelationDossierProgressionElement>* FIndexDossierElement;  // unique
  TIndexComparaison<TypeRelationDossierProgressionElement>* FIndexDossierOrdre;
  TIndexComparaison<TypeRelationDossierProgressionElement>* FIndexElement;
};

class TXiRelationDossierProgressionElement : public TXiRelationDossierProgressionElement_Base {
  MK_CLASSE(TXiRelationDossierProgressionElement);

 public:
  TXiRelationDossierProgressionElement(TXiContenuDeCours* AContenus, TXiDossierProgression* ADossiers,
                                       TXiTravailAFaire* ATravaux);

  // The link of that element in that folder, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroDossier, TypeGenreElementCDT AGenre, uint32_t ANumeroElement);
  // The folder links of an element, by number.
  TCardinalDynArray NumerosRelationsDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
  // The first of them, 0 when none.
  uint32_t NumeroPremiereRelationDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
  // The links of a folder, by Ordre (all kinds).
  TCardinalDynArray NumerosRelationsDeDossier(uint32_t ANumeroDossier);
  // Those whose Ordre is at least AOrdre.
  TCardinalDynArray NumerosRelationsDeDossierDepuisOrdre(uint32_t ANumeroDossier, int32_t AOrdre);
  // The element numbers of the folder's contents (homework), by Ordre.
  TCardinalDynArray NumerosContenusDeDossier(uint32_t ANumeroDossier);
  TCardinalDynArray NumerosTravauxDeDossier(uint32_t ANumeroDossier);
  // The Ordre of the folder's last link, 0 when the folder is empty.
  int32_t DernierOrdreDeDossier(uint32_t ANumeroDossier);
  // Field readers: 0 when the link does not exist (tGECDT_ContenuDeCours
  // for the kind).
  int32_t OrdreDeRelation(uint32_t ANumero);
  uint32_t NumeroElementDeRelation(uint32_t ANumero);
  TypeGenreElementCDT GenreElementDeRelation(uint32_t ANumero);
  uint32_t NumeroDossierDeRelation(uint32_t ANumero);
  // The link exists and is of that kind.
  bool EstRelationContenu(uint32_t ANumero);
  bool EstRelationTravail(uint32_t ANumero);
  // The folder of the element's first folder link, 0 when filed nowhere.
  uint32_t NumeroDossierDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
  // That folder's progression, 0 when none.
  uint32_t NumeroProgressionDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);

 private:
  TCardinalDynArray NumerosElementsDeDossierDeGenre(uint32_t ANumeroDossier, TypeGenreElementCDT AGenre);
};
