#pragma once
// Stored form of the teachers' functions (FONCTIONPROF, in the base's main
// file). The current record is written field by field; every product below
// 20 kept the label in a wide short string, and the timetable product below
// 16 kept no origin at all, the built-in functions being recognised by
// their label. The default-row manager creates the six built-in functions
// and registers them with the table. Old formats are read only.
// Layouts and examples: storage/people/format-fonctions-grades-inspecteurs.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_FonctionProf.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetFonctionProf(CHAMP)                                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(TypeOrigineCreationFonctionProf, OrigineCreation, &TypeInfo_TypeOrigineCreationFonctionProf, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetFonctionProf, 9);

// Every product below 20, 57 bytes.
#define MK_CHAMPS_TypeNetFonctionProfTrvAvant2000(CHAMP)                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                         \
  CHAMP(TypeOrigineCreationFonctionProf, OrigineCreation, &TypeInfo_TypeOrigineCreationFonctionProf, Main) \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFonctionProfTrvAvant2000, 57);
// Timetable product below 16, 56 bytes.
#define MK_CHAMPS_TypeNetFonctionProfQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)       \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetFonctionProfQELAvant1600, 56);

namespace NetTableTrv_FonctionProf {
// The origin of a function of the timetable product below 16: "ENSEIGNT",
// "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT" and "ASSIST ETR" (case
// ignored, the whole label) name the built-in functions, any other label a
// user's function.
TypeOrigineCreationFonctionProf OrigineDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_FonctionProf

// An origin beyond the enumeration is reported and read as the user's.
class TNetFonctionProf : public TNetXiTrvCopie<TypeFonctionProf, TypeNetFonctionProf, &TypeInfo_TypeNetFonctionProf> {
  MK_CLASSE(TNetFonctionProf);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetFonctionProf& ANet, TypeFonctionProf& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetFonctionProfTrvAvant2000 : public TNetXiTrvTypeAncien<TypeFonctionProf, TypeNetFonctionProfTrvAvant2000,
                                                                &TypeInfo_TypeNetFonctionProfTrvAvant2000> {
  MK_CLASSE(TNetFonctionProfTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFonctionProfTrvAvant2000& ANet, TypeFonctionProf& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetFonctionProfQELAvant1600 : public TNetXiTrvTypeAncien<TypeFonctionProf, TypeNetFonctionProfQELAvant1600,
                                                                &TypeInfo_TypeNetFonctionProfQELAvant1600> {
  MK_CLASSE(TNetFonctionProfQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetFonctionProfQELAvant1600& ANet, TypeFonctionProf& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The six built-in functions, in origin order: found by origin, else (not
// while the server's copy is read) created through the functions' service
// with the origin and the translated label. Each one found or created is
// registered among the table's protected functions. Failures leave the
// function out.
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxFonctionProf);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurFonctionProf {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable
  // product. Declares the default-row manager whatever the registration
  // gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
