#pragma once
// The teachers who accompany an absent group, class or class part: one row
// per (absence, teacher). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAbsenceRessource;
class TXiProfesseur;

struct TypeRelationAbsenceRessourceProf {
  uint32_t Ident;
  uint32_t NumeroAbsenceRessource;  // TXiAbsenceRessource
  uint32_t NumeroProf;              // TXiProfesseur
};
MK_TYPEINFO_RECORD(TypeRelationAbsenceRessourceProf,
                   MK_CHAMP(TypeRelationAbsenceRessourceProf, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationAbsenceRessourceProf, NumeroAbsenceRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationAbsenceRessourceProf, NumeroProf, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationAbsenceRessourceProf);

class TXiRelationAbsenceRessourceProf_Base : public TXiClientServeur<TypeRelationAbsenceRessourceProf> {
  MK_CLASSE(TXiRelationAbsenceRessourceProf_Base);

 public:
  TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences, TXiProfesseur* AProfesseurs);

  // Both ends must exist (0 not allowed).
  void DeclarerReferences() override;

  TXiAbsenceRessource* FAbsences;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationAbsenceRessourceProf>* FIndexAbsenceProf;  // 1, unique
  TIndexComparaison<TypeRelationAbsenceRessourceProf>* FIndexProfAbsence;  // 2, unique
};

class TXiRelationAbsenceRessourceProf : public TXiRelationAbsenceRessourceProf_Base {
  MK_CLASSE(TXiRelationAbsenceRessourceProf);

 public:
  TXiRelationAbsenceRessourceProf(TXiAbsenceRessource* AAbsences, TXiProfesseur* AProfesseurs);

  // The link of that pair, 0 when none.
  uint32_t NumeroRelationAbsenceProf(uint32_t AAbsence, uint32_t AProfesseur);
  // The links of an absence (index 1), of a teacher (index 2).
  TypeListeCardinal NumerosRelationsDAbsence(uint32_t AAbsence);
  TypeListeCardinal NumerosRelationsDeProfesseurAbsences(uint32_t AProfesseur);
  // Empties AListe; for an absence of a group, class or class part, appends
  // the teacher of each of its links. Raises EExceptionArticleInexistant
  // when the absence does not exist.
  void NumerosProfesseursAccompagnateurs(uint32_t AAbsence, TypeListeCardinal& AListe);
};
