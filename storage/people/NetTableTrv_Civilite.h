#pragma once
// Stored form of the civilities (CIVILITE, file ".CIV"). The current record
// is written field by field; the grades product below 12 and below 11 and
// the timetable product below 16 kept only the name, from which the
// built-in civility is recognised while reading. The four built-in
// civilities are put in place each time the table's default rows are
// handled. Layout: storage/people/format-personnes-comptes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_Civilite.h"

class TNetBase;

// Current record, 12 bytes as stored (the origin is 4 bytes, the text 4).
#define MK_CHAMPS_TypeNetCivilite(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Ecriture) /* TypeOrigineCreationCivilite */ \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetCivilite, 12);

// Grades product from 11 to below 12, 46 bytes.
#define MK_CHAMPS_TypeNetCiviliteVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)     \
  CHAMP(TypeChaineCourte20, Nom, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCiviliteVLMAvant12_0_0, 46);
// Grades product below 11 (read raw), 28 bytes.
#define MK_CHAMPS_TypeNetCiviliteVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)     \
  CHAMP(TypeChaineCourteNAnsi<23>, Nom, &TypeInfo_ChaineCourteAnsiStockee23, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCiviliteVLMAvant11_0_0, 28);
// Timetable product below 16, 16 bytes.
#define MK_CHAMPS_TypeNetCiviliteQELAvant1600(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)   \
  CHAMP(TypeChaineCourte5, Libelle, &TypeInfo_TypeChaineCourte5, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCiviliteQELAvant1600, 16);

// A stored origin outside the enumeration reads as a user's civility and is
// reported. In every format, while a base is read, a civility whose built-in
// origin an earlier civility of the read already has is read as a user's
// civility (the table holds one per origin), and the event journal names it.
class TNetCivilite : public TNetXiTrvCopie<TypeCivilite, TypeNetCivilite, &TypeInfo_TypeNetCivilite> {
  MK_CLASSE(TNetCivilite);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetCivilite& ANet, TypeCivilite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetCiviliteVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeCivilite, TypeNetCiviliteVLMAvant12_0_0, &TypeInfo_TypeNetCiviliteVLMAvant12_0_0> {
  MK_CLASSE(TNetCiviliteVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCiviliteVLMAvant12_0_0& ANet, TypeCivilite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetCiviliteVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCivilite, TypeNetCiviliteVLMAvant11_0_0, &TypeInfo_TypeNetCiviliteVLMAvant11_0_0> {
  MK_CLASSE(TNetCiviliteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCiviliteVLMAvant11_0_0& ANet, TypeCivilite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetCiviliteQELAvant1600
    : public TNetXiTrvTypeAncien<TypeCivilite, TypeNetCiviliteQELAvant1600, &TypeInfo_TypeNetCiviliteQELAvant1600> {
  MK_CLASSE(TNetCiviliteQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCiviliteQELAvant1600& ANet, TypeCivilite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The four built-in civilities ("M.", "Mlle", "Mme", "M. et Mme", translated
// texts): the row of the origin is kept (the couple's is given its label
// again when the relabelling option is set, outside server-copy mode);
// else the row of the label takes the origin, else the row is created,
// both through the civilities' service and never in server-copy mode. Each
// number found is protected in the table. Failures are swallowed.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxCivilite);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

  // Set for the timetable product below 16, which named the couple's
  // civility otherwise.
  bool FReetiqueter = false;
};

class TInstanciateurCivilite {
 public:
  // CIVILITE, stored from 20.0.0.0 in the integrated base and in every
  // version of the other products. Declares the default-row manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
