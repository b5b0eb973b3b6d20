#pragma once
// The teachers of each discipline pole: one row per pole and teacher. The
// placeholder teacher is refused once the base is read. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiPoleDisciplinaire;
class TXiProfesseur;

struct TypeRelationProfPoleDisciplinaire {
  uint32_t Ident;
  uint32_t NumeroProf;  // TXiProfesseur, never 0
  uint32_t NumeroPole;  // TXiPoleDisciplinaire, never 0
};
MK_TYPEINFO_RECORD(TypeRelationProfPoleDisciplinaire,
                   MK_CHAMP(TypeRelationProfPoleDisciplinaire, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfPoleDisciplinaire, NumeroProf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationProfPoleDisciplinaire, NumeroPole, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationProfPoleDisciplinaire);

class TXiRelationProfPoleDisciplinaire_Base : public TXiClientServeur<TypeRelationProfPoleDisciplinaire> {
  MK_CLASSE(TXiRelationProfPoleDisciplinaire_Base);

 public:
  TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* APoles, TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // The placeholder teacher on NumeroProf.
  void DeclarerValeursInterdites() override;

  // The pole's relations, by teacher.
  void NumerosRelationsDePole(uint32_t ANumeroPole, TCardinalDynArray& ANumeros);
  // The teacher's relations, by pole.
  void NumerosRelationsDeProfesseur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros);

  TXiPoleDisciplinaire* FPoles;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* FIndexPoleProf;  // 1, unique
  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* FIndexProfPole;  // 2
};

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
  MK_CLASSE(TXiRelationProfPoleDisciplinaire);

 public:
  TXiRelationProfPoleDisciplinaire(TXiPoleDisciplinaire* APoles, TXiProfesseur* AProfesseurs);
};
