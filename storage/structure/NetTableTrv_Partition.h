#pragma once
// Stored form of the partitions of the classes (PARTITION, in the base's
// main file). The current record is written field by field; the timetable
// product below 20 kept a short-string record without the variable-size
// flag, read only. No default rows.
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Partition.h"

class TNetBase;

// Current record, 18 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetPartition(CHAMP)                                                                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                  \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                                        \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                                                             \
  CHAMP(int32_t, CouleurParties, &TypeInfo_Integer, Copie)                                                           \
  CHAMP(TypeGenreGenerationAutomatiquePartie, GenerationAutomatique, &TypeInfo_TypeGenreGenerationAutomatiquePartie, \
        Ecriture)                                                                                                    \
  CHAMP(Boolean, GAEV, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetPartition, 18);

// Timetable product below 20, 39 bytes.
#define MK_CHAMPS_TypeNetPartitionQELAvantTarvik(CHAMP)                                                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                  \
  CHAMP(TypeChaineCourte12, Nom, &TypeInfo_TypeChaineCourte12, Main)                                                 \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                                                             \
  CHAMP(int32_t, CouleurParties, &TypeInfo_Integer, Copie)                                                           \
  CHAMP(TypeGenreGenerationAutomatiquePartie, GenerationAutomatique, &TypeInfo_TypeGenreGenerationAutomatiquePartie, \
        Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPartitionQELAvantTarvik, 39);

// The class is a required reference both ways; a generation rule beyond
// the enumeration is reported and read as GAPAucun.
class TNetPartition : public TNetXiTrvType<TypePartition, TypeNetPartition, &TypeInfo_TypeNetPartition> {
  MK_CLASSE(TNetPartition);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPartition& ANet, TypePartition& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePartition& AArticle, TypeNetPartition& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Gaev false.
class TNetPartitionQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypePartition, TypeNetPartitionQELAvantTarvik,
                                 &TypeInfo_TypeNetPartitionQELAvantTarvik> {
  MK_CLASSE(TNetPartitionQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPartitionQELAvantTarvik& ANet, TypePartition& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurPartition {
 public:
  // PARTITION, in the main file, stored from 20.0.0.0 in the integrated
  // base and the grades product and in every version of the timetable
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
