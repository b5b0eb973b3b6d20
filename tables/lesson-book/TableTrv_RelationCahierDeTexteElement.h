#pragma once
// The elements (course contents and homework) placed in the lesson-book
// entries, ordered by `Ordre` among the elements of the same kind of their
// entry; an element is placed at most once in an entry, and may remember
// the progression-folder link it was taken from. No restriction.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/Type_GenreElementCDT.h"

class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiRelationDossierProgressionElement;
class TXiTravailAFaire;

struct TypeRelationCahierDeTexteElement {
  uint32_t Ident;
  uint32_t NumeroCahierDeTexte;
  TypeGenreElementCDT GenreElementCDT;
  uint32_t NumeroElementCDT;
  int32_t Ordre;                                     // place among the entry's elements of the same kind, ascending
  uint32_t NumeroRelationDossierProgressionElement;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeRelationCahierDeTexteElement,
                   MK_CHAMP(TypeRelationCahierDeTexteElement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCahierDeTexteElement, NumeroCahierDeTexte, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCahierDeTexteElement, GenreElementCDT, &TypeInfo_TypeGenreElementCDT),
                   MK_CHAMP(TypeRelationCahierDeTexteElement, NumeroElementCDT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationCahierDeTexteElement, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeRelationCahierDeTexteElement, NumeroRelationDossierProgressionElement,
                            &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationCahierDeTexteElement);

class TXiRelationCahierDeTexteElement_Base : public TXiClientServeur<TypeRelationCahierDeTexteElement> {
  MK_CLASSE(TXiRelationCahierDeTexteElement_Base);

 public:
  TXiRelationCahierDeTexteElement_Base(TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus,
                                       TXiRelationDossierProgressionElement* ARelationsDossier,
                                       TXiTravailAFaire* ATravaux);

  void DeclarerReferences() override;

  TXiCahierDeTexte* FCahiers;
  TXiContenuDeCours* FContenus;
  TXiRelationDossierProgressionElement* FRelationsDossier;
  TXiTravailAFaire* FTravaux;
  TIndexComparaison<TypeRelationCahierDeTexteElement>* FIndexCahierElement;  // unique
  TIndexComparaison<TypeRelationCahierDeTexteElement>* FIndexCahierOrdre;
  TIndexComparaison<TypeRelationCahierDeTexteElement>* FIndexElement;
  TIndexComparaison<TypeRelationCahierDeTexteElement>* FIndexRelationDossier;
};

class TXiRelationCahierDeTexteElement : public TXiRelationCahierDeTexteElement_Base {
  MK_CLASSE(TXiRelationCahierDeTexteElement);

 public:
  TXiRelationCahierDeTexteElement(TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus,
                                  TXiRelationDossierProgressionElement* ARelationsDossier, TXiTravailAFaire* ATravaux);

  // The link of that element in that entry, 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre, uint32_t ANumeroElement);
  // Every link of an entry: contents then homework, each by Ordre.
  TCardinalDynArray NumerosRelationsDeCahierDeTexte(uint32_t ANumeroCahierDeTexte);
  // The links of one kind of an entry, by Ordre.
  TCardinalDynArray NumerosRelationsDeCahierDeTexteEtGenre(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre);
  // The links of an element (in every entry), by number.
  TCardinalDynArray NumerosRelationsDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
  // The links taken from a folder link.
  TCardinalDynArray NumerosRelationsDeRelationDossier(uint32_t ANumeroRelationDossierProgressionElement);
  // Field readers, each 0 when the link does not exist.
  int32_t OrdreDeRelation(uint32_t ANumero);
  uint32_t NumeroElementDeRelation(uint32_t ANumero);
  uint32_t NumeroCahierDeTexteDeRelation(uint32_t ANumero);
  uint32_t NumeroRelationDossierDeRelation(uint32_t ANumero);
  // The greatest Ordre of that kind in the entry, -1 when it has none: a new
  // element goes at this + 1.
  int32_t DernierOrdre(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre);
  int32_t NombreElements(uint32_t ANumeroCahierDeTexte);
  int32_t NombreElementsDeGenre(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre);
  // The element numbers of one kind of an entry, by Ordre, 0 skipped.
  TCardinalDynArray NumerosElementsDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre);
  // The entry of the element's first link, 0 when in no entry.
  uint32_t NumeroCahierDeTexteDElement(uint32_t ANumeroElement, TypeGenreElementCDT AGenre);
  // The entry's homework to learn (to do), by Ordre, and their counts.
  TCardinalDynArray NumerosTravauxAApprendre(uint32_t ANumeroCahierDeTexte);
  TCardinalDynArray NumerosTravauxAFaire(uint32_t ANumeroCahierDeTexte);
  int32_t NombreTravauxAApprendre(uint32_t ANumeroCahierDeTexte);
  int32_t NombreTravauxAFaire(uint32_t ANumeroCahierDeTexte);
  // The entry's first content by Ordre, 0 when none.
  uint32_t NumeroPremierContenu(uint32_t ANumeroCahierDeTexte);
  // The distinct non-zero folder links of the entry's links, ascending.
  TCardinalDynArray NumerosRelationsDossierDeCahierDeTexte(uint32_t ANumeroCahierDeTexte);
  // The entry's first link (contents then homework, by Ordre) taken from
  // that folder link; 0 when none.
  uint32_t NumeroRelationDeCahierDeTexteEtRelationDossier(uint32_t ANumeroCahierDeTexte,
                                                          uint32_t ANumeroRelationDossierProgressionElement);
};
