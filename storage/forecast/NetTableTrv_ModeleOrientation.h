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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/forecast/TableTrv_ModeleOrientation.h"

class TNetBase;

// Current record, 684 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetModeleOrientation(CHAMP)                                                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(TypeOrigineCreationModeleOrientation, OrigineCreation, &TypeInfo_TypeOrigineCreationModeleOrientation,     \
        Ecriture)                                                                                                  \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                                  \
  CHAMP(TypeTableauRangColonnesOrientation, TabRangCol, &TypeInfo_TypeTableauRangColonnesOrientation, Copie)       \
  CHAMP(TypeTableauVisibliteColonnesOrientation, TabVisibleCol, &TypeInfo_TypeTableauVisibliteColonnesOrientation, \
        Copie)                                                                                                     \
  CHAMP(TypeTableauLargeurColonnesOrientation, TabLargeurCol, &TypeInfo_TypeTableauLargeurColonnesOrientation, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetModeleOrientation, 684);

// The grades product 11 to below 20, 701 bytes.
#define MK_CHAMPS_TypeNetModeleOrientationVLMAvantTarvik(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(TypeChaineCourte10, Libelle, &TypeInfo_TypeChaineCourte10, Main)                                           \
  CHAMP(TypeTableauRangColonnesOrientation, TabRangCol, &TypeInfo_TypeTableauRangColonnesOrientation, Main)        \
  CHAMP(TypeTableauVisibliteColonnesOrientation, TabVisibleCol, &TypeInfo_TypeTableauVisibliteColonnesOrientation, \
        Main)                                                                                                      \
  CHAMP(TypeTableauLargeurColonnesOrientation, TabLargeurCol, &TypeInfo_TypeTableauLargeurColonnesOrientation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModeleOrientationVLMAvantTarvik, 701);
// The grades product below 11, an aligned record of 692 bytes read raw; the
// label is a length byte and up to 11 characters of code page 1252.
#define MK_CHAMPS_TypeNetModeleOrientationVLMAvant11_0_0(CHAMP)                                                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(uint8_t[12], Libelle, &TypeInfo_Octets12, Main)                                                            \
  CHAMP(TypeTableauRangColonnesOrientation, TabRangCol, &TypeInfo_TypeTableauRangColonnesOrientation, Main)        \
  CHAMP(TypeTableauVisibliteColonnesOrientation, TabVisibleCol, &TypeInfo_TypeTableauVisibliteColonnesOrientation, \
        Main)                                                                                                      \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)                                                                 \
  CHAMP(TypeTableauLargeurColonnesOrientation, TabLargeurCol, &TypeInfo_TypeTableauLargeurColonnesOrientation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetModeleOrientationVLMAvant11_0_0, 692);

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
