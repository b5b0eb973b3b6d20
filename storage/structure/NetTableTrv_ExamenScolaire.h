#pragma once
// Stored form of the exam series (EXAMENSCOLAIRE, file ".EXA"): origin and
// four labels. Every base below 20 kept the labels in short strings; the
// grades product below 12 kept no origin either, which is then found from
// the code and the long label. The default-row manager puts the twenty
// built-in series of the lower-secondary certificate in place and protects
// them.
// Layouts and examples: storage/marks/format-notes-examens-mentions.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"

class TNetBase;

// Current record, 21 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetExamenScolaire(CHAMP)                                                                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                \
  CHAMP(TypeOrigineCreationExamenScolaire, OrigineCreation, &TypeInfo_TypeOrigineCreationExamenScolaire, Ecriture) \
  CHAMP(Chaine, Abreviation, &TypeInfo_String, Copie)                                                              \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie)                                                             \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)                                                              \
  CHAMP(Chaine, LibelleOption, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetExamenScolaire, 21);

// Every product below 20 (but the grades forms below), 413 bytes.
#define MK_CHAMPS_TypeNetExamenScolaireTRVAvant20_0_0(CHAMP)                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(TypeOrigineCreationExamenScolaire, OrigineCreation, &TypeInfo_TypeOrigineCreationExamenScolaire, Main) \
  CHAMP(TypeChaineCourte20, Abreviation, &TypeInfo_TypeChaineCourte20, Main)                                   \
  CHAMP(TypeChaineCourte50, LibelleCourt, &TypeInfo_TypeChaineCourte50, Main)                                  \
  CHAMP(TypeChaineCourte80, LibelleLong, &TypeInfo_TypeChaineCourte80, Main)                                   \
  CHAMP(TypeChaineCourte50, LibelleOption, &TypeInfo_TypeChaineCourte50, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetExamenScolaireTRVAvant20_0_0, 413);
// The grades product 11, 412 bytes.
#define MK_CHAMPS_TypeNetExamenScolaireVLMAvant12_0_0(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte20, Abreviation, &TypeInfo_TypeChaineCourte20, Main)  \
  CHAMP(TypeChaineCourte50, LibelleCourt, &TypeInfo_TypeChaineCourte50, Main) \
  CHAMP(TypeChaineCourte80, LibelleLong, &TypeInfo_TypeChaineCourte80, Main)  \
  CHAMP(TypeChaineCourte50, LibelleOption, &TypeInfo_TypeChaineCourte50, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetExamenScolaireVLMAvant12_0_0, 412);
// The grades product below 11, 208 bytes read raw (single-byte strings).
#define MK_CHAMPS_TypeNetExamenScolaireVLMAvant11_0_0(CHAMP)                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(TypeChaineCourte20Ansi, Abreviation, &TypeInfo_TypeChaineCourte20Ansi, Copie)  \
  CHAMP(TypeChaineCourte50Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte50Ansi, Copie) \
  CHAMP(TypeChaineCourte80Ansi, LibelleLong, &TypeInfo_TypeChaineCourte80Ansi, Copie)  \
  CHAMP(TypeChaineCourte50Ansi, LibelleOption, &TypeInfo_TypeChaineCourte50Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetExamenScolaireVLMAvant11_0_0, 208);

namespace NetTableTrv_ExamenScolaire {
// The fixed texts of a built-in series (origin 1 to 20); the option label is
// empty for the series without option.
struct TypeExamenPredefini {
  TypeOrigineCreationExamenScolaire Origine;
  Chaine Abreviation;
  Chaine LibelleCourt;
  Chaine LibelleLong;
  Chaine LibelleOption;
};
TypeExamenPredefini ExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine);
// The first built-in series (in origin order) whose code and long label
// both equal those given, each trimmed of blanks and control characters at
// both ends and compared without regard to case in the user's locale;
// OCES_Utilisateur when none.
TypeOrigineCreationExamenScolaire OrigineDeLibelles(const Chaine& AAbreviation, const Chaine& ALibelleLong);
}  // namespace NetTableTrv_ExamenScolaire

// Every field, one to one; an origin beyond the enumeration is reported and
// read as OCES_Utilisateur.
class TNetExamenScolaire
    : public TNetXiTrvCopie<TypeExamenScolaire, TypeNetExamenScolaire, &TypeInfo_TypeNetExamenScolaire> {
  MK_CLASSE(TNetExamenScolaire);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetExamenScolaire& ANet, TypeExamenScolaire& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Read only. A short-string length beyond its capacity refuses the record.
class TNetExamenScolaireTRVAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeExamenScolaire, TypeNetExamenScolaireTRVAvant20_0_0,
                                 &TypeInfo_TypeNetExamenScolaireTRVAvant20_0_0> {
  MK_CLASSE(TNetExamenScolaireTRVAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetExamenScolaireTRVAvant20_0_0& ANet, TypeExamenScolaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Read only; the origin from the code and the long label.
class TNetExamenScolaireVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeExamenScolaire, TypeNetExamenScolaireVLMAvant12_0_0,
                                 &TypeInfo_TypeNetExamenScolaireVLMAvant12_0_0> {
  MK_CLASSE(TNetExamenScolaireVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetExamenScolaireVLMAvant12_0_0& ANet, TypeExamenScolaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetExamenScolaireVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeExamenScolaire, TypeNetExamenScolaireVLMAvant11_0_0,
                                 &TypeInfo_TypeNetExamenScolaireVLMAvant11_0_0> {
  MK_CLASSE(TNetExamenScolaireVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetExamenScolaireVLMAvant11_0_0& ANet, TypeExamenScolaire& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The twenty built-in series, in origin order: found by origin; else a
// series of the same code and long label is given the origin; else one is
// created with the fixed texts (both through the exam service, failures
// ignored, nothing changed while the server's copy is read). Each number
// found or created (0 when none) joins the table's protected series.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxExamenScolaire);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurExamenScolaire {
 public:
  // EXAMENSCOLAIRE, file ".EXA", stored from 20.0.0.0 in the integrated
  // base, 16.0.0.0 in the timetable product, in every version of the
  // others. Declares the default-row manager whatever the registration
  // gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
