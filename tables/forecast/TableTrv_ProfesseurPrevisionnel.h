#pragma once
// The forecast teacher entries of the next-year forecast: for a subject of
// an alignment, the teacher wished for, the teacher the distribution
// proposes, the discipline required, the duration to give and where the
// distribution stands. Entries are grouped into trees by
// TXiRelationProfesseurPrevisionnel. Main thread only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/forecast/Type_CauseEchecRepart.h"
#include "tables/forecast/Type_EtatServiceRepart.h"

class TXiAlignementMatierePrevisionnel;
class TXiDiscipline;
class TXiProfesseur;

struct TypeProfesseurPrevisionnel {
  uint32_t Ident;
  uint32_t NumeroAlignementMatiere;  // TXiAlignementMatierePrevisionnel, 0 for none
  uint32_t NumeroProfSouhaite;       // TXiProfesseur, 0 for none
  uint32_t NumeroProfPropose;        // TXiProfesseur, 0 for none
  uint32_t NumeroDiscipline;         // TXiDiscipline, 0 for none
  Boolean ProfDeLaDiscipline;        // the teacher must belong to the discipline
  TypeDuree Duree;
  TypeEtatServiceRepart EtatService;
  TypeCauseEchecRepart CauseEchec;
  Boolean EstRattache;
  Boolean Desactive;
};
MK_TYPEINFO_RECORD(TypeProfesseurPrevisionnel, MK_CHAMP(TypeProfesseurPrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurPrevisionnel, NumeroAlignementMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurPrevisionnel, NumeroProfSouhaite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurPrevisionnel, NumeroProfPropose, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurPrevisionnel, NumeroDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfesseurPrevisionnel, ProfDeLaDiscipline, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfesseurPrevisionnel, Duree, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeProfesseurPrevisionnel, EtatService, &TypeInfo_TypeEtatServiceRepart),
                   MK_CHAMP(TypeProfesseurPrevisionnel, CauseEchec, &TypeInfo_TypeCauseEchecRepart),
                   MK_CHAMP(TypeProfesseurPrevisionnel, EstRattache, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfesseurPrevisionnel, Desactive, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeProfesseurPrevisionnel);

class TXiProfesseurPrevisionnel_Base : public TXiClientServeur<TypeProfesseurPrevisionnel> {
  MK_CLASSE(TXiProfesseurPrevisionnel_Base);

 public:
  TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres, TXiDiscipline* ADisciplines,
                                 TXiProfesseur* AProfesseurs);

  // Every reference 0 allowed.
  void DeclarerReferences() override;

  // The entries of an alignment subject.
  TypeListeCardinal NumerosProfesseursDAlignementMatiere(uint32_t ANumeroAlignementMatiere);
  // The entries that require the discipline, by wished then proposed teacher.
  TypeListeCardinal NumerosProfesseursPrevisionnelsDeDiscipline(uint32_t ANumeroDiscipline);

  TXiAlignementMatierePrevisionnel* FAlignementsMatieres;
  TXiDiscipline* FDisciplines;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexDesactiveAlignementMatiere;  // deactivated first
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexAlignementMatiere;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexSouhaiteProposeAlignement;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexProposeSouhaiteAlignement;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexDisciplineSouhaitePropose;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexEtatRattache;
};

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  MK_CLASSE(TXiProfesseurPrevisionnel);

 public:
  TXiProfesseurPrevisionnel(TXiAlignementMatierePrevisionnel* AAlignementsMatieres, TXiDiscipline* ADisciplines,
                            TXiProfesseur* AProfesseurs);

  // 0 when the entry does not exist.
  uint32_t NumeroAlignementMatiereDe(uint32_t ANumero) const;
  // The subject of the entry's alignment subject; 0 when the entry has none
  // or either row does not exist.
  uint32_t NumeroMatiereDe(uint32_t ANumero) const;
  static bool EstSansAlignementMatiere(const TypeProfesseurPrevisionnel& ARecord);
  // Back to "not distributed": state, cause and the attached flag; the
  // teachers, duration and deactivation stay.
  static void ReinitialiserRepartition(TypeProfesseurPrevisionnel& ARecord);
};
