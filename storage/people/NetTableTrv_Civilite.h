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
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_Civilite.h"

class TNetBase;

// Current record, 12 bytes as stored (the origin is 4 bytes, the text 4).
struct TypeNetCivilite {
  uint32_t Ident;
  uint32_t OrigineCreation;  // TypeOrigineCreationCivilite
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeNetCivilite, MK_CHAMP(TypeNetCivilite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCivilite, OrigineCreation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCivilite, Nom, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetCivilite) == 12);

#pragma pack(push, 1)
// Grades product from 11 to below 12, 46 bytes.
struct TypeNetCiviliteVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte20 Nom;
};
// Grades product below 11 (read raw), 28 bytes.
struct TypeNetCiviliteVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourteNAnsi<23> Nom;
};
// Timetable product below 16, 16 bytes.
struct TypeNetCiviliteQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte5 Libelle;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCiviliteVLMAvant12_0_0) == 46 && offsetof(TypeNetCiviliteVLMAvant12_0_0, Nom) == 4);
static_assert(sizeof(TypeNetCiviliteVLMAvant11_0_0) == 28 && offsetof(TypeNetCiviliteVLMAvant11_0_0, Nom) == 4);
static_assert(sizeof(TypeNetCiviliteQELAvant1600) == 16 && offsetof(TypeNetCiviliteQELAvant1600, Libelle) == 4);
MK_TYPEINFO_RECORD(TypeNetCiviliteVLMAvant12_0_0, MK_CHAMP(TypeNetCiviliteVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCiviliteVLMAvant12_0_0, Nom, &TypeInfo_TypeChaineCourte20));
MK_TYPEINFO_RECORD(TypeNetCiviliteVLMAvant11_0_0, MK_CHAMP(TypeNetCiviliteVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCiviliteVLMAvant11_0_0, Nom, &TypeInfo_ChaineCourteAnsiStockee23));
MK_TYPEINFO_RECORD(TypeNetCiviliteQELAvant1600, MK_CHAMP(TypeNetCiviliteQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCiviliteQELAvant1600, Libelle, &TypeInfo_TypeChaineCourte5));

// A stored origin outside the enumeration reads as a user's civility and is
// reported. In every format, while a base is read, a civility whose built-in
// origin an earlier civility of the read already has is read as a user's
// civility (the table holds one per origin), and the event journal names it.
class TNetCivilite : public TNetXiTrvType<TypeCivilite, TypeNetCivilite, &TypeInfo_TypeNetCivilite> {
  MK_CLASSE(TNetCivilite);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetCivilite& ANet, TypeCivilite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeCivilite& AArticle, TypeNetCivilite& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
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
