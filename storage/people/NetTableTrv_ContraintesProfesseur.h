#pragma once
// Stored form of the timetable constraint sets of the teachers
// (CONTRAINTESPROFESSEUR, in the base's main file): one record, every field
// copied both ways. Layouts: storage/people/format-structure-classes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"

class TNetBase;

#pragma pack(push, 1)
// 50 bytes.
struct TypeNetContraintesProfesseur {
  uint32_t Ident;
  Boolean TravailEnDemiJournee;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t JoursLibresGarantis;
  uint32_t DemiJoursLibresGarantis;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetContraintesProfesseur) == 50 && offsetof(TypeNetContraintesProfesseur, MaxHeuresParJour) == 5 &&
              offsetof(TypeNetContraintesProfesseur, NombreHeuresEcourteesAuPlusTard) == 45 &&
              offsetof(TypeNetContraintesProfesseur, JoursConcernesDemiPension) == 49);
MK_TYPEINFO_RECORD(TypeNetContraintesProfesseur, MK_CHAMP(TypeNetContraintesProfesseur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, TravailEnDemiJournee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetContraintesProfesseur, MaxHeuresParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, MaxHeuresMatin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, MaxHeuresApresMidi, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, MaxMatinsTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, MaxApresMidisTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, JoursLibresGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, DemiJoursLibresGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesProfesseur, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine));

class TNetContraintesProfesseur : public TNetXiTrvType<TypeContraintesProfesseur, TypeNetContraintesProfesseur,
                                                   &TypeInfo_TypeNetContraintesProfesseur> {
  MK_CLASSE(TNetContraintesProfesseur);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetContraintesProfesseur& ANet, TypeContraintesProfesseur& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeContraintesProfesseur& AArticle, TypeNetContraintesProfesseur& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurContraintesProfesseur {
 public:
  // In the main file, from 20.0.0.0 in the integrated base, 16.0.0.0 in the
  // timetable product, 12.0.0.0 in the grades product; no other product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
