#pragma once
// Stored form of the forecast services (SERVICEPREVISIONNEL, in the base's
// main file). Forecast services form a two-level tree: a parent points to
// itself, a child to its parent. While a whole base is read every service
// is loaded as a parent of itself (the timetable product below 16: on every
// creation read); the after-read step then points each parent to its own
// row. The timetable product below 16 stored "no discipline" as the
// discipline with an empty name.
// Layouts and examples: storage/marks/format-services.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

class TNetBase;

#pragma pack(push, 1)
// Current, 65 bytes.
struct TypeNetServicePrevisionnel {
  uint32_t Ident;
  Boolean EstPere;
  Boolean EstRegroupement;
  Boolean Desactive;
  uint32_t NombreDeFils;
  uint32_t IdentAlignementMatiere;
  uint32_t IdentDiscipline;
  uint32_t IdentClassePrev;
  uint32_t IdentMatiere;
  uint32_t IdentServicePere;
  uint32_t Effectif;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t IdentPonderation;
  uint8_t ModaliteDElection;
  Boolean CreationManuelle;
};
// Timetable product below 16, 73 bytes.
struct TypeNetServicePrevisionnelQELAvant1600 {
  uint32_t Ident;
  Boolean EstPere;
  Boolean EstRegroupement;
  Boolean Desactive;
  uint32_t NombreDeFils;
  uint32_t IdentAlignementMatiere;
  uint32_t NombreDeGroupes;
  uint32_t IdentDiscipline;
  uint32_t IdentClassePrev;
  uint32_t IdentMatiere;
  uint32_t IdentModalite;
  uint32_t IdentServicePere;
  uint32_t Effectif;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t IdentPonderation;
  uint8_t ModaliteDElection;
  Boolean CreationManuelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetServicePrevisionnel) == 65 &&
              offsetof(TypeNetServicePrevisionnel, NombreDeFils) == 7 &&
              offsetof(TypeNetServicePrevisionnel, IdentServicePere) == 27 &&
              offsetof(TypeNetServicePrevisionnel, DureeClasse) == 35 &&
              offsetof(TypeNetServicePrevisionnel, IdentPonderation) == 59 &&
              offsetof(TypeNetServicePrevisionnel, ModaliteDElection) == 63);
static_assert(sizeof(TypeNetServicePrevisionnelQELAvant1600) == 73 &&
              offsetof(TypeNetServicePrevisionnelQELAvant1600, IdentDiscipline) == 19 &&
              offsetof(TypeNetServicePrevisionnelQELAvant1600, IdentServicePere) == 35 &&
              offsetof(TypeNetServicePrevisionnelQELAvant1600, ModaliteDElection) == 71);
MK_TYPEINFO_RECORD(TypeNetServicePrevisionnel, MK_CHAMP(TypeNetServicePrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, EstPere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServicePrevisionnel, EstRegroupement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServicePrevisionnel, Desactive, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServicePrevisionnel, NombreDeFils, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, IdentAlignementMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, IdentClassePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, IdentServicePere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, DureeClasse, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetServicePrevisionnel, DureeDedoublee, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetServicePrevisionnel, DureeReduite, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetServicePrevisionnel, IdentPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnel, ModaliteDElection, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetServicePrevisionnel, CreationManuelle, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetServicePrevisionnelQELAvant1600,
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, EstPere, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, EstRegroupement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, Desactive, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, NombreDeFils, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, IdentAlignementMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, NombreDeGroupes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, IdentClassePrev, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, IdentModalite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, IdentServicePere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, Effectif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, DureeClasse, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, DureeDedoublee, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, DureeReduite, &TypeInfo_TypeDuree),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, IdentPonderation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, ModaliteDElection, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetServicePrevisionnelQELAvant1600, CreationManuelle, &TypeInfo_Boolean));

// What both forecast-service formats share: after a parent is read it is
// made to point to its own row (the table's modify operation).
// TParent is the current (read-write) or older (read-only) generic mapping.
template <class TParent>
class TNetServicePrevisionnel_Base : public TParent {
 public:
  using TParent::TParent;
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

// References: alignment subject, discipline, weighting and parent optional;
// forecast class and subject required. An unknown election modality is
// reported and read as SansModalite.
class TNetServicePrevisionnel
    : public TNetServicePrevisionnel_Base<TNetXiTrvType<TypeServicePrevisionnel, TypeNetServicePrevisionnel,
                                                        &TypeInfo_TypeNetServicePrevisionnel>> {
  MK_CLASSE(TNetServicePrevisionnel);

 public:
  using TNetServicePrevisionnel_Base::TNetServicePrevisionnel_Base;
  void ConvertirDepuisNet(const TypeNetServicePrevisionnel& ANet, TypeServicePrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeServicePrevisionnel& AArticle, TypeNetServicePrevisionnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: the discipline is required, and the discipline with an empty
// name reads as none; NombreDeGroupes and IdentModalite are dropped.
class TNetServicePrevisionnelQELAvant1600
    : public TNetServicePrevisionnel_Base<TNetXiTrvTypeAncien<TypeServicePrevisionnel,
                                                              TypeNetServicePrevisionnelQELAvant1600,
                                                              &TypeInfo_TypeNetServicePrevisionnelQELAvant1600>> {
  MK_CLASSE(TNetServicePrevisionnelQELAvant1600);

 public:
  using TNetServicePrevisionnel_Base::TNetServicePrevisionnel_Base;
  void ConvertirDepuisNet(const TypeNetServicePrevisionnelQELAvant1600& ANet, TypeServicePrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurServicePrevisionnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
