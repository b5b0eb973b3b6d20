#pragma once
// Stored form of the timetable constraint sets of the classes
// (CONTRAINTESCLASSE, in the base's main file): one record, every field
// copied both ways. Layouts: storage/people/format-structure-classes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"

class TNetBase;

#pragma pack(push, 1)
// 42 bytes.
struct TypeNetContraintesClasse {
  uint32_t Ident;
  Boolean TravailEnDemiJournee;
  uint32_t MaxHeuresParJour;
  uint32_t MaxHeuresMatin;
  uint32_t MaxHeuresApresMidi;
  uint32_t MaxMatinsTravailles;
  uint32_t MaxApresMidisTravailles;
  uint32_t JoursEcourtesAuPlusTotGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTot;
  uint32_t JoursEcourtesAuPlusTardGarantis;
  uint32_t NombreHeuresEcourteesAuPlusTard;
  TypeJoursSemaine JoursConcernesDemiPension;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetContraintesClasse) == 42 && offsetof(TypeNetContraintesClasse, MaxHeuresParJour) == 5 &&
              offsetof(TypeNetContraintesClasse, NombreHeuresEcourteesAuPlusTard) == 37 &&
              offsetof(TypeNetContraintesClasse, JoursConcernesDemiPension) == 41);
MK_TYPEINFO_RECORD(TypeNetContraintesClasse, MK_CHAMP(TypeNetContraintesClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, TravailEnDemiJournee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetContraintesClasse, MaxHeuresParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, MaxHeuresMatin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, MaxHeuresApresMidi, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, MaxMatinsTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, MaxApresMidisTravailles, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, JoursEcourtesAuPlusTotGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, NombreHeuresEcourteesAuPlusTot, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, JoursEcourtesAuPlusTardGarantis, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, NombreHeuresEcourteesAuPlusTard, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContraintesClasse, JoursConcernesDemiPension, &TypeInfo_TypeJoursSemaine));

class TNetContraintesClasse : public TNetXiTrvType<TypeContraintesClasse, TypeNetContraintesClasse,
                                                   &TypeInfo_TypeNetContraintesClasse> {
  MK_CLASSE(TNetContraintesClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetContraintesClasse& ANet, TypeContraintesClasse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeContraintesClasse& AArticle, TypeNetContraintesClasse& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurContraintesClasse {
 public:
  // In the main file, from 20.0.0.0 in the integrated base, 16.0.0.0 in the
  // timetable product, 12.0.0.0 in the grades product; no other product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
