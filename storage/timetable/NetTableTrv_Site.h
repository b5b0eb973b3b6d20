#pragma once
// Stored form of the sites of the establishment (SITE, in the base's single
// file). The current record is written field by field; every base below 20
// kept a raw record with a short string, and the timetable product below
// 16 one without origin, where a flag marks the main site; both read only.
// The main site is found or created once the table is read.
// Layouts: storage/timetable/format-salles-sites-zones.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/timetable/TableTrv_Site.h"

class TNetBase;

// Current record, 13 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSite(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                            \
  CHAMP(TypeOrigineCreationSite, OrigineCreation, &TypeInfo_TypeOrigineCreationSite, Ecriture) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                  \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSite, 13);

// Every product below 20, 71 bytes.
#define MK_CHAMPS_TypeNetSiteTrvAvant20_0_0(CHAMP)                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(TypeOrigineCreationSite, OrigineCreation, &TypeInfo_TypeOrigineCreationSite, Main) \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)                       \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSiteTrvAvant20_0_0, 71);
// Timetable product below 16, 71 bytes: no origin, a flag on the main site.
#define MK_CHAMPS_TypeNetSiteQELAvant1600(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                  \
  CHAMP(Boolean, SiteParDefaut, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSiteQELAvant1600, 71);

// Every field copied both ways. A stored origin the enumeration lacks reads
// as a user's site, with an error.
class TNetSite : public TNetXiTrvCopie<TypeSite, TypeNetSite, &TypeInfo_TypeNetSite> {
  MK_CLASSE(TNetSite);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetSite& ANet, TypeSite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Every field copied, the name from its short string.
class TNetSiteTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeSite, TypeNetSiteTrvAvant20_0_0, &TypeInfo_TypeNetSiteTrvAvant20_0_0> {
  MK_CLASSE(TNetSiteTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSiteTrvAvant20_0_0& ANet, TypeSite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The origin is OCS_Pre_Principal for the site flagged SiteParDefaut,
// OCS_Utilisateur for the others.
class TNetSiteQELAvant1600
    : public TNetXiTrvTypeAncien<TypeSite, TypeNetSiteQELAvant1600, &TypeInfo_TypeNetSiteQELAvant1600> {
  MK_CLASSE(TNetSiteQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSiteQELAvant1600& ANet, TypeSite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The main site (origin OCS_Pre_Principal): looked up, created through the
// sites' service when missing (outside server-copy mode, failures
// swallowed) named "Principal" (translated) in light grey (C0C0C0); its
// number (0 when none) becomes TXiSite::NumeroSitePrincipal.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxSite);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurSite {
 public:
  // SITE in the single file, stored from 20.0.0.0 in the integrated base,
  // from 12.0.0.0 in the grades product and in every version of the others;
  // the timetable product below 16, then every base below 20, read their
  // older records. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
