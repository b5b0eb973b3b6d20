#pragma once
// Stored form of the natures of teachers' posts (NATURESUPPORT, in the
// base's main file only). The current record is written field by field;
// every base below 20 kept the label in a wide short string, and the
// timetable product below 16 no origin either (it is then recognised from
// the label). The four built-in natures are put in place each time the
// table has been read.
// Layouts and examples: storage/school-life/format-natures.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_NatureSupport.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetNatureSupport(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetNatureSupport, 9);

// Every base below 20, 57 bytes.
#define MK_CHAMPS_TypeNetNatureSupportTrvAvant2000(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)   \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNatureSupportTrvAvant2000, 57);
// Timetable product below 16, 56 bytes.
#define MK_CHAMPS_TypeNetNatureSupportQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)       \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetNatureSupportQELAvant1600, 56);

namespace NetTableTrv_NatureSupport {
// The built-in origin of a timetable-product nature stored without one: its
// label, untrimmed, compared without regard to case with "BMP", "CH", "PEPS"
// and "SNB"; OCNS_Utilisateur when none matches.
TypeOrigineCreationNatureSupport OrigineCreationDeLibelle(const Chaine& ALibelle);
}  // namespace NetTableTrv_NatureSupport

// An unknown origin is reported and read as the users' own.
class TNetNatureSupport
    : public TNetXiTrvType<TypeNatureSupport, TypeNetNatureSupport, &TypeInfo_TypeNetNatureSupport> {
  MK_CLASSE(TNetNatureSupport);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetNatureSupport& ANet, TypeNatureSupport& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeNatureSupport& AArticle, TypeNetNatureSupport& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetNatureSupportTrvAvant2000
    : public TNetXiTrvTypeAncien<TypeNatureSupport, TypeNetNatureSupportTrvAvant2000,
                                 &TypeInfo_TypeNetNatureSupportTrvAvant2000> {
  MK_CLASSE(TNetNatureSupportTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNatureSupportTrvAvant2000& ANet, TypeNatureSupport& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetNatureSupportQELAvant1600
    : public TNetXiTrvTypeAncien<TypeNatureSupport, TypeNetNatureSupportQELAvant1600,
                                 &TypeInfo_TypeNetNatureSupportQELAvant1600> {
  MK_CLASSE(TNetNatureSupportQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetNatureSupportQELAvant1600& ANet, TypeNatureSupport& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The four built-in natures ("CH", "PEPS", "BMP", "SNB", as translated),
// each time the table has been read: a row holding the origin is left as it
// is; a row of that label is given the origin in the in-memory table, even
// while the main server's base is read; else, outside that reading, the
// nature is created through the natures' service and given the origin.
// Failures are swallowed per nature.
class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxNatureSupport);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurNatureSupport {
 public:
  // Registered in the base's main file, stored from 20.0.0.0 in the
  // integrated base, 12.0.0.0 in the grades product, in every version of the
  // others; every base below 20 reads the older record, the timetable
  // product below 16 its own. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
