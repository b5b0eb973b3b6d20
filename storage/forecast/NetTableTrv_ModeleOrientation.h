#pragma once
// Stored form of the orientation statistics layouts (MODELEORIENTATION,
// file ".MOO"): origin, label, and for the fifteen columns their ranks,
// visibility and widths, stored whole. The grades product below 20 kept no
// origin: it is found from the label ("Standard", "CSP", "Secteur"). A
// deletion command converts nothing, either way. The default-row manager
// puts the three built-in layouts in place.
// Layouts and examples: storage/forecast/format-orientation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/forecast/TableTrv_ModeleOrientation.h"

class TNetBase;

// Current record, 684 bytes as stored (the text counts 4).
struct TypeNetModeleOrientation {
  uint32_t Ident;
  TypeOrigineCreationModeleOrientation OrigineCreation;
  Chaine Libelle;
  TypeTableauRangColonnesOrientation TabRangCol;
  TypeTableauVisibliteColonnesOrientation TabVisibleCol;
  TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
MK_TYPEINFO_RECORD(TypeNetModeleOrientation, MK_CHAMP(TypeNetModeleOrientation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetModeleOrientation, OrigineCreation, &TypeInfo_TypeOrigineCreationModeleOrientation),
                   MK_CHAMP(TypeNetModeleOrientation, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetModeleOrientation, TabRangCol, &TypeInfo_TypeTableauRangColonnesOrientation),
                   MK_CHAMP(TypeNetModeleOrientation, TabVisibleCol, &TypeInfo_TypeTableauVisibliteColonnesOrientation),
                   MK_CHAMP(TypeNetModeleOrientation, TabLargeurCol, &TypeInfo_TypeTableauLargeurColonnesOrientation));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetModeleOrientation) == 684);

#pragma pack(push, 1)
// The grades product 11 to below 20, 701 bytes.
struct TypeNetModeleOrientationVLMAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte10 Libelle;
  TypeTableauRangColonnesOrientation TabRangCol;
  TypeTableauVisibliteColonnesOrientation TabVisibleCol;
  TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
// The grades product below 11, an aligned record of 692 bytes read raw; the
// label is a length byte and up to 11 characters of code page 1252.
struct TypeNetModeleOrientationVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Libelle[12];
  TypeTableauRangColonnesOrientation TabRangCol;
  TypeTableauVisibliteColonnesOrientation TabVisibleCol;
  uint8_t Bourrage;
  TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetModeleOrientationVLMAvantTarvik) == 701 &&
              offsetof(TypeNetModeleOrientationVLMAvantTarvik, TabRangCol) == 26 &&
              offsetof(TypeNetModeleOrientationVLMAvantTarvik, TabVisibleCol) == 86 &&
              offsetof(TypeNetModeleOrientationVLMAvantTarvik, TabLargeurCol) == 101);
static_assert(sizeof(TypeNetModeleOrientationVLMAvant11_0_0) == 692 &&
              offsetof(TypeNetModeleOrientationVLMAvant11_0_0, TabRangCol) == 16 &&
              offsetof(TypeNetModeleOrientationVLMAvant11_0_0, TabVisibleCol) == 76 &&
              offsetof(TypeNetModeleOrientationVLMAvant11_0_0, TabLargeurCol) == 92);
MK_TYPEINFO_RECORD(
    TypeNetModeleOrientationVLMAvantTarvik, MK_CHAMP(TypeNetModeleOrientationVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetModeleOrientationVLMAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte10),
    MK_CHAMP(TypeNetModeleOrientationVLMAvantTarvik, TabRangCol, &TypeInfo_TypeTableauRangColonnesOrientation),
    MK_CHAMP(TypeNetModeleOrientationVLMAvantTarvik, TabVisibleCol, &TypeInfo_TypeTableauVisibliteColonnesOrientation),
    MK_CHAMP(TypeNetModeleOrientationVLMAvantTarvik, TabLargeurCol, &TypeInfo_TypeTableauLargeurColonnesOrientation));
MK_TYPEINFO_RECORD(
    TypeNetModeleOrientationVLMAvant11_0_0, MK_CHAMP(TypeNetModeleOrientationVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetModeleOrientationVLMAvant11_0_0, Libelle, &TypeInfo_Octets12),
    MK_CHAMP(TypeNetModeleOrientationVLMAvant11_0_0, TabRangCol, &TypeInfo_TypeTableauRangColonnesOrientation),
    MK_CHAMP(TypeNetModeleOrientationVLMAvant11_0_0, TabVisibleCol, &TypeInfo_TypeTableauVisibliteColonnesOrientation),
    MK_CHAMP(TypeNetModeleOrientationVLMAvant11_0_0, Bourrage, &TypeInfo_Byte),
    MK_CHAMP(TypeNetModeleOrientationVLMAvant11_0_0, TabLargeurCol, &TypeInfo_TypeTableauLargeurColonnesOrientation));

namespace NetTableTrv_ModeleOrientation {
// The ranks of the built-in layouts "CSP" and "Secteur" as this layer
// creates them.
extern const TypeTableauRangColonnesOrientation RangsColonnesCSP;
extern const TypeTableauRangColonnesOrientation RangsColonnesSecteur;
}  // namespace NetTableTrv_ModeleOrientation

// An origin beyond the enumeration is reported and read as a user's layout.
class TNetModeleOrientation
    : public TNetXiTrvType<TypeModeleOrientation, TypeNetModeleOrientation, &TypeInfo_TypeNetModeleOrientation> {
  MK_CLASSE(TNetModeleOrientation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetModeleOrientation& ANet, TypeModeleOrientation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeModeleOrientation& AArticle, TypeNetModeleOrientation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Read only; a label length beyond its capacity refuses the record.
class TNetModeleOrientationVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeModeleOrientation, TypeNetModeleOrientationVLMAvantTarvik,
                                 &TypeInfo_TypeNetModeleOrientationVLMAvantTarvik> {
  MK_CLASSE(TNetModeleOrientationVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModeleOrientationVLMAvantTarvik& ANet, TypeModeleOrientation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetModeleOrientationVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeModeleOrientation, TypeNetModeleOrientationVLMAvant11_0_0,
                                 &TypeInfo_TypeNetModeleOrientationVLMAvant11_0_0> {
  MK_CLASSE(TNetModeleOrientationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetModeleOrientationVLMAvant11_0_0& ANet, TypeModeleOrientation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// "Standard", "CSP" and "Secteur" (translated labels), in that order: a
// layout holding the origin is kept; outside the server's copy a layout of
// the label is given the origin in the table, or one is created through
// the layout service ("Standard" from its label alone, the two others with
// their ranks, every column shown and the default widths). Creation
// failures, and a failure while marking "Standard", are ignored; a failure
// while marking "CSP" or "Secteur" ends the manager's run.
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxModeleOrientation);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurModeleOrientation {
 public:
  // MODELEORIENTATION, file ".MOO", stored from 20.0.0.0 in the integrated
  // base and the timetable product, in every version of the others.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
