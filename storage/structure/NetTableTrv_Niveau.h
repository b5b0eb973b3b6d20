#pragma once
// Stored form of the levels (NIVEAU, file ".NIV"). The current record is
// written field by field; bases below 21 kept the origin in a 32-bit field
// and no orientation options; the timetable product below 16 and the grades
// product below 12 (single-byte strings below 11) kept no origin, which is
// then found from the label. The default-row manager creates or adopts the
// seven built-in levels.
// Layouts and examples: storage/structure/format-groupes-parties-niveaux.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/structure/TableTrv_Niveau.h"

class TNetBase;

// Current record, 20 bytes as stored (each text counts 4).
struct TypeNetNiveau {
  uint32_t Ident;
  TypeOrigineCreationNiveau OrigineCreation;
  Chaine Libelle;
  Chaine TexteInformatif;
  Boolean PublierTexteInformatif;
  TypeOptionsDemandeFamille OptionsDemandeFamille;
  TypeOptionsDecisionOrientation OptionsDecisionOrientation;
  int32_t NombreMaxDemandeFamille;
};
MK_TYPEINFO_RECORD(TypeNetNiveau, MK_CHAMP(TypeNetNiveau, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNiveau, OrigineCreation, &TypeInfo_TypeOrigineCreationNiveau),
                   MK_CHAMP(TypeNetNiveau, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetNiveau, TexteInformatif, &TypeInfo_String),
                   MK_CHAMP(TypeNetNiveau, PublierTexteInformatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetNiveau, OptionsDemandeFamille, &TypeInfo_TypeOptionsDemandeFamille),
                   MK_CHAMP(TypeNetNiveau, OptionsDecisionOrientation, &TypeInfo_TypeOptionsDecisionOrientation),
                   MK_CHAMP(TypeNetNiveau, NombreMaxDemandeFamille, &TypeInfo_Integer));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetNiveau) == 20);

// Every product below 21 (but the older forms below), 17 bytes as stored.
struct TypeNetNiveauTarvikAvant21_0_0 {
  uint32_t Ident;
  Chaine Libelle;
  uint32_t OrigineCreation;
  Chaine TexteInformatif;
  Boolean PublierTexteInformatif;
};
MK_TYPEINFO_RECORD(TypeNetNiveauTarvikAvant21_0_0, MK_CHAMP(TypeNetNiveauTarvikAvant21_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNiveauTarvikAvant21_0_0, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetNiveauTarvikAvant21_0_0, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNiveauTarvikAvant21_0_0, TexteInformatif, &TypeInfo_String),
                   MK_CHAMP(TypeNetNiveauTarvikAvant21_0_0, PublierTexteInformatif, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetNiveauTarvikAvant21_0_0) == 17);

#pragma pack(push, 1)
// Timetable product below 16, 26 bytes.
struct TypeNetNiveauQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte10 Libelle;
};
// Grades product 11, 540 bytes.
struct TypeNetNiveauVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte10 Libelle;
  Boolean Modifiable;
  TypeChaineCourte255 TexteInformatif;
  Boolean PublierTexteInformatif;
};
// Grades product below 11, an aligned record of 276 bytes read raw.
struct TypeNetNiveauVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte10Ansi Libelle;
  Boolean Modifiable;
  TypeChaineCourte255Ansi TexteInformatif;
  Boolean PublierTexteInformatif;
  uint8_t Bourrage[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetNiveauQELAvant1600) == 26);
static_assert(sizeof(TypeNetNiveauVLMAvant12_0_0) == 540 && offsetof(TypeNetNiveauVLMAvant12_0_0, Modifiable) == 26 &&
              offsetof(TypeNetNiveauVLMAvant12_0_0, TexteInformatif) == 27 &&
              offsetof(TypeNetNiveauVLMAvant12_0_0, PublierTexteInformatif) == 539);
static_assert(sizeof(TypeNetNiveauVLMAvant11_0_0) == 276 && offsetof(TypeNetNiveauVLMAvant11_0_0, Libelle) == 4 &&
              offsetof(TypeNetNiveauVLMAvant11_0_0, Modifiable) == 15 &&
              offsetof(TypeNetNiveauVLMAvant11_0_0, TexteInformatif) == 16 &&
              offsetof(TypeNetNiveauVLMAvant11_0_0, PublierTexteInformatif) == 272);
MK_TYPEINFO_RECORD(TypeNetNiveauQELAvant1600, MK_CHAMP(TypeNetNiveauQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNiveauQELAvant1600, Libelle, &TypeInfo_TypeChaineCourte10));
MK_TYPEINFO_RECORD(TypeNetNiveauVLMAvant12_0_0, MK_CHAMP(TypeNetNiveauVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNiveauVLMAvant12_0_0, Libelle, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetNiveauVLMAvant12_0_0, Modifiable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetNiveauVLMAvant12_0_0, TexteInformatif, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetNiveauVLMAvant12_0_0, PublierTexteInformatif, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetNiveauVLMAvant11_0_0, MK_CHAMP(TypeNetNiveauVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetNiveauVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeNetNiveauVLMAvant11_0_0, Modifiable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetNiveauVLMAvant11_0_0, TexteInformatif, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetNiveauVLMAvant11_0_0, PublierTexteInformatif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetNiveauVLMAvant11_0_0, Bourrage, &TypeInfo_Octets3));

namespace NetTableTrv_Niveau {
// The origin of a level of an older record: "6EME", "5EME", "4EME",
// "3EME", "2ND", "1ERE" and "TERMINALE" (case ignored, in the user's
// locale) name the built-in levels, any other label a user's level.
TypeOrigineCreationNiveau OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_Niveau

// No reference. A deletion command converts nothing, either way; an origin
// beyond the enumeration is reported and read as OCN_Utilisateur.
class TNetNiveau : public TNetXiTrvType<TypeNiveau, TypeNetNiveau, &TypeInfo_TypeNetNiveau> {
  MK_CLASSE(TNetNiveau);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNiveau& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNiveau& AArticle, TypeNetNiveau& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The origin is the low byte of the stored field; the orientation options
// and the request count keep the article's values.
class TNetNiveauTarvikAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauTarvikAvant21_0_0, &TypeInfo_TypeNetNiveauTarvikAvant21_0_0> {
  MK_CLASSE(TNetNiveauTarvikAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauTarvikAvant21_0_0& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The origin from the label, no informative text.
class TNetNiveauQELAvant1600
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauQELAvant1600, &TypeInfo_TypeNetNiveauQELAvant1600> {
  MK_CLASSE(TNetNiveauQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauQELAvant1600& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The origin from the label; Modifiable is dropped. A deletion command
// converts nothing.
class TNetNiveauVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauVLMAvant12_0_0, &TypeInfo_TypeNetNiveauVLMAvant12_0_0> {
  MK_CLASSE(TNetNiveauVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauVLMAvant12_0_0& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetNiveauVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeNiveau, TypeNetNiveauVLMAvant11_0_0, &TypeInfo_TypeNetNiveauVLMAvant11_0_0> {
  MK_CLASSE(TNetNiveauVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNiveauVLMAvant11_0_0& ANet, TypeNiveau& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The seven built-in levels, one after the other in origin order: found by
// origin, else a level of the label ("6EME" ... "2NDE" ... "TERMINALE",
// translated) is given the origin, else one is created with it. While the
// server's copy is read nothing is created or changed. The number of each
// built-in level found is registered with the table. Failures leave the
// level out.
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxNiveau);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurNiveau {
 public:
  // NIVEAU, file ".NIV", stored from 20.0.0.0 in the integrated base and in
  // every version of the other two products. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
