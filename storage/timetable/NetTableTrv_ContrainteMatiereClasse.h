#pragma once
// Stored form of the subject constraints of the classes
// (CONTRAINTEMATIERECLASSE, in the base's main file): the class (optional)
// and both subjects (required) by ident. The timetable product below 16 did
// not store the imposed succession (read only).
// Layouts: storage/people/format-structure-classes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"

class TNetBase;

#pragma pack(push, 1)
// 22 bytes.
struct TypeNetContrainteMatiereClasse {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentMatiere1;
  uint32_t IdentMatiere2;
  uint8_t Incompatibilite;  // TypeIncompatibiliteMatiereClasse
  uint32_t MaxHeures;
  uint8_t GenreSuccessionImposee;  // TypeGenreSuccessionImposee
};
// Timetable product below 16, 21 bytes.
struct TypeNetContrainteMatiereClasseQELAvant1600 {
  uint32_t Ident;
  uint32_t IdentClasse;
  uint32_t IdentMatiere1;
  uint32_t IdentMatiere2;
  uint8_t Incompatibilite;
  uint32_t MaxHeures;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetContrainteMatiereClasse) == 22 &&
              offsetof(TypeNetContrainteMatiereClasse, Incompatibilite) == 16 &&
              offsetof(TypeNetContrainteMatiereClasse, MaxHeures) == 17 &&
              offsetof(TypeNetContrainteMatiereClasse, GenreSuccessionImposee) == 21);
static_assert(sizeof(TypeNetContrainteMatiereClasseQELAvant1600) == 21 &&
              offsetof(TypeNetContrainteMatiereClasseQELAvant1600, MaxHeures) == 17);
MK_TYPEINFO_RECORD(TypeNetContrainteMatiereClasse,
                   MK_CHAMP(TypeNetContrainteMatiereClasse, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasse, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasse, IdentMatiere1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasse, IdentMatiere2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasse, Incompatibilite, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetContrainteMatiereClasse, MaxHeures, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasse, GenreSuccessionImposee, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetContrainteMatiereClasseQELAvant1600,
                   MK_CHAMP(TypeNetContrainteMatiereClasseQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasseQELAvant1600, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasseQELAvant1600, IdentMatiere1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasseQELAvant1600, IdentMatiere2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetContrainteMatiereClasseQELAvant1600, Incompatibilite, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetContrainteMatiereClasseQELAvant1600, MaxHeures, &TypeInfo_Cardinal));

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
