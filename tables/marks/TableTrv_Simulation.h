#pragma once
// The named simulations of coefficients, a teacher's or nobody's (teacher 0).
// One name per teacher, and one per name among those without a teacher. No
// restriction. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiProfesseur;

struct TypeSimulation {
  uint32_t Ident;
  Chaine Libelle;
  uint32_t NumeroProfesseur;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeSimulation, MK_CHAMP(TypeSimulation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSimulation, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeSimulation, NumeroProfesseur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeSimulation);

class TXiSimulation_Base : public TXiClientServeur<TypeSimulation> {
  MK_CLASSE(TXiSimulation_Base);

 public:
  explicit TXiSimulation_Base(TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;

  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeSimulation>* FIndexProfesseurLibelle;  // unique
};

class TXiSimulation : public TXiSimulation_Base {
  MK_CLASSE(TXiSimulation);

 public:
  explicit TXiSimulation(TXiProfesseur* AProfesseurs);

  TypeListeCardinal NumerosSimulationsDeProfesseur(uint32_t ANumeroProfesseur);
};
