#pragma once
// The forecast structures per level and subject: how a level's teaching of a
// subject (with a sub-subject, an election modality, a duration kind and a
// weekly duration) is organised next year, in classes and groups, with its
// headcount, discipline and weighting. One structure per combination; the
// subject-MEF relations a structure summarises are its links
// (TXiRelationStructureMatiereMEF). Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_ModaliteDElection.h"
#include "tables/forecast/Type_GenreDureePrev.h"

class TXiDiscipline;
class TXiMatiere;
class TXiNiveau;
class TXiPonderation;

struct TypeStructurePRV {
  uint32_t Ident;
  uint32_t NumeroNiveau;       // TXiNiveau, 0 for none
  uint32_t NumeroMatiere;      // TXiMatiere
  uint32_t NumeroSousMatiere;  // TXiMatiere
  uint32_t NumeroDiscipline;   // TXiDiscipline, 0 for none
  uint32_t NumeroPonderation;  // TXiPonderation
  TypeDuree DureeMEF;          // weekly, set by the MEF
  uint32_t EffectifReel;
  uint32_t NombreClasses;
  uint32_t NombreGroupes;
  TypeGenreDureePrev GenreDuree;
  TypeModaliteDElection Modalite;
};
MK_TYPEINFO_RECORD(TypeStructurePRV, MK_CHAMP(TypeStructurePRV, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, NumeroNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, NumeroSousMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, NumeroPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, DureeMEF, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeStructurePRV, EffectifReel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, NombreClasses, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, NombreGroupes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStructurePRV, GenreDuree, &TypeInfo_TypeGenreDureePrev),
                   MK_CHAMP(TypeStructurePRV, Modalite, &TypeInfo_TypeModaliteDElection));
MK_DECLARER_ARTICLE(TypeStructurePRV);

class TXiStructurePRV_Base : public TXiClientServeur<TypeStructurePRV> {
  MK_CLASSE(TXiStructurePRV_Base);

 public:
  TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                       TXiPonderation* APonderations);

  // Discipline and level 0 allowed; subject, sub-subject and weighting not.
  void DeclarerReferences() override;
  // The empty subject, as the subject table holds it once a base is read,
  // is refused as subject and as sub-subject.
  void DeclarerValeursInterdites() override;

  // By subject, modality, sub-subject... (the unique key's order).
  TypeListeCardinal NumerosStructuresDeNiveau(uint32_t ANumeroNiveau);
  TypeListeCardinal NumerosStructuresDeMatiere(uint32_t ANumeroMatiere);
  TypeListeCardinal NumerosStructuresDeDiscipline(uint32_t ANumeroDiscipline);
  TypeListeCardinal NumerosStructuresDeSousMatiere(uint32_t ANumeroSousMatiere);
  TypeListeCardinal NumerosStructuresDePonderation(uint32_t ANumeroPonderation);

  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TXiPonderation* FPonderations;
  TIndexComparaison<TypeStructurePRV>* FIndexCle;  // unique, the eight key fields
  TIndexComparaison<TypeStructurePRV>* FIndexMatiere;
  TIndexComparaison<TypeStructurePRV>* FIndexDiscipline;
  TIndexComparaison<TypeStructurePRV>* FIndexSousMatiere;
  TIndexComparaison<TypeStructurePRV>* FIndexPonderation;
};

class TXiStructurePRV : public TXiStructurePRV_Base {
  MK_CLASSE(TXiStructurePRV);

 public:
  TXiStructurePRV(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                  TXiPonderation* APonderations);

  // NombreGroupes when AGroupes, else NombreClasses; 0 when the structure
  // does not exist.
  uint32_t NombreDe(uint32_t ANumero, bool AGroupes) const;
};
