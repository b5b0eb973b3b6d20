#pragma once
// Stored form of the subject constraints of the classes
// (CONTRAINTEMATIERECLASSE, in the base's main file): the class (optional)
// and both subjects (required) by ident. The timetable product below 16 did
// not store the imposed succession (read only).
// Layouts: storage/people/format-structure-classes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"

class TNetBase;

// 22 bytes.
#define MK_CHAMPS_TypeNetContrainteMatiereClasse(CHAMP)                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                         \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentMatiere1, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(uint32_t, IdentMatiere2, &TypeInfo_Cardinal, Main)                                     \
  CHAMP(uint8_t, Incompatibilite, &TypeInfo_Byte, Main) /* TypeIncompatibiliteMatiereClasse */ \
  CHAMP(uint32_t, MaxHeures, &TypeInfo_Cardinal, Ecriture)                                     \
  CHAMP(uint8_t, GenreSuccessionImposee, &TypeInfo_Byte, Ecriture) /* TypeGenreSuccessionImposee */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetContrainteMatiereClasse, 22);
// Timetable product below 16, 21 bytes.
#define MK_CHAMPS_TypeNetContrainteMatiereClasseQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentMatiere1, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentMatiere2, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint8_t, Incompatibilite, &TypeInfo_Byte, Main)             \
  CHAMP(uint32_t, MaxHeures, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetContrainteMatiereClasseQELAvant1600, 21);

class TNetContrainteMatiereClasse : public TNetXiTrvType<TypeContrainteMatiereClasse, TypeNetContrainteMatiereClasse,
                                                         &TypeInfo_TypeNetContrainteMatiereClasse> {
  MK_CLASSE(TNetContrainteMatiereClasse);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // A kind or succession the enumerations lack reads as their first value
  // and is reported.
  void ConvertirDepuisNet(const TypeNetContrainteMatiereClasse& ANet, TypeContrainteMatiereClasse& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeContrainteMatiereClasse& AArticle, TypeNetContrainteMatiereClasse& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetContrainteMatiereClasseQELAvant1600
    : public TNetXiTrvTypeAncien<TypeContrainteMatiereClasse, TypeNetContrainteMatiereClasseQELAvant1600,
                                 &TypeInfo_TypeNetContrainteMatiereClasseQELAvant1600> {
  MK_CLASSE(TNetContrainteMatiereClasseQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  // The imposed succession keeps its new-row value.
  void ConvertirDepuisNet(const TypeNetContrainteMatiereClasseQELAvant1600& ANet,
                          TypeContrainteMatiereClasse& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurContrainteMatiereClasse {
 public:
  // In the main file, from 20.0.0.0 in the integrated base and the grades
  // product, in every version of the timetable product (its own record
  // below 16); no other product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
