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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_Partition.h"

class TNetBase;

// Current record, 18 bytes as stored (the text counts 4).
struct TypeNetPartition {
  uint32_t Ident;
  Chaine Nom;
  uint32_t IdentClasse;
  int32_t CouleurParties;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
  Boolean GAEV;
};
MK_TYPEINFO_RECORD(TypeNetPartition, MK_CHAMP(TypeNetPartition, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartition, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPartition, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartition, CouleurParties, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetPartition, GenerationAutomatique, &TypeInfo_TypeGenreGenerationAutomatiquePartie),
                   MK_CHAMP(TypeNetPartition, GAEV, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPartition) == 18);

#pragma pack(push, 1)
// Timetable product below 20, 39 bytes.
struct TypeNetPartitionQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte12 Nom;
  uint32_t IdentClasse;
  int32_t CouleurParties;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPartitionQELAvantTarvik) == 39 &&
              offsetof(TypeNetPartitionQELAvantTarvik, IdentClasse) == 30 &&
              offsetof(TypeNetPartitionQELAvantTarvik, GenerationAutomatique) == 38);
MK_TYPEINFO_RECORD(TypeNetPartitionQELAvantTarvik, MK_CHAMP(TypeNetPartitionQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartitionQELAvantTarvik, Nom, &TypeInfo_TypeChaineCourte12),
                   MK_CHAMP(TypeNetPartitionQELAvantTarvik, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPartitionQELAvantTarvik, CouleurParties, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetPartitionQELAvantTarvik, GenerationAutomatique,
                            &TypeInfo_TypeGenreGenerationAutomatiquePartie));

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
