#pragma once
// The elements of incident files: each links a file to one school-life row
// (absence, lateness, exemption, punishment, sanction or communication),
// designated by its kind and article number, and says whether it is
// published on the web spaces. An element always designates an existing
// file and an existing row of its kind, so neither can be deleted while the
// element exists; a row may belong to several files. No row is refused
// modification or deletion. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/Type_GenreElementDossier.h"

class TXiAbsenceEleve;
class TXiCommunication;
class TXiDispense;
class TXiDossier;
class TXiPunition;
class TXiRetard;
class TXiSanction;

struct TypeElementDossier {
  uint32_t Ident;
  uint32_t NumeroDossier;  // TXiDossier, never 0
  TypeGenreElementDossier GenreElement;
  // The row, in the table the base associates with GenreElement; never 0.
  uint32_t NumeroElement;
  Boolean PublicationWeb;
};
MK_TYPEINFO_RECORD(TypeElementDossier, MK_CHAMP(TypeElementDossier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeElementDossier, NumeroDossier, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeElementDossier, GenreElement, &TypeInfo_TypeGenreElementDossier),
                   MK_CHAMP(TypeElementDossier, NumeroElement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeElementDossier, PublicationWeb, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeElementDossier);

class TXiElementDossier_Base : public TXiClientServeur<TypeElementDossier> {
  MK_CLASSE(TXiElementDossier_Base);

 public:
  TXiElementDossier_Base(TXiAbsenceEleve* AAbsences, TXiCommunication* ACommunications, TXiDispense* ADispenses,
                         TXiDossier* ADossiers, TXiPunition* APunitions, TXiRetard* ARetards, TXiSanction* ASanctions);

  // The file, and the row by the genre association of the base; 0 allowed
  // for neither.
  void DeclarerReferences() override;

  TXiAbsenceEleve* FAbsences;
  TXiCommunication* FCommunications;
  TXiDispense* FDispenses;
  TXiDossier* FDossiers;
  TXiPunition* FPunitions;
  TXiRetard* FRetards;
  TXiSanction* FSanctions;
  TIndexComparaison<TypeElementDossier>* FIndexDossier;       // 1
  TIndexComparaison<TypeElementDossier>* FIndexGenreElement;  // 2
};

class TXiElementDossier : public TXiElementDossier_Base {
  MK_CLASSE(TXiElementDossier);

 public:
  TXiElementDossier(TXiAbsenceEleve* AAbsences, TXiCommunication* ACommunications, TXiDispense* ADispenses,
                    TXiDossier* ADossiers, TXiPunition* APunitions, TXiRetard* ARetards, TXiSanction* ASanctions);

  // The file's elements by ascending article number.
  TCardinalDynArray NumerosElementsDeDossier(uint32_t ANumeroDossier);
  // The elements that designate that row, by ascending article number.
  TCardinalDynArray NumerosElementsDElement(uint32_t ANumeroElement, TypeGenreElementDossier AGenreElement);
  // For each element designating that row (in that order), its file when the
  // file's object is ANumeroObjetDossier; a file holding the row twice is
  // listed twice.
  TCardinalDynArray NumerosDossiersDElementEtObjet(uint32_t ANumeroElement, TypeGenreElementDossier AGenreElement,
                                                   uint32_t ANumeroObjetDossier);
  // The element and its file exist, the element is a punishment or sanction
  // that exists and carries the file's object, and it is the file's only
  // element: the file was opened for it alone.
  bool EstSeulElementDeSonDossier(uint32_t ANumeroElementDossier);
};
