#pragma once
// The birth places of the grades product's bases below 20
// (LIEUVLMAVANTTARVIK, file ".LIE"). The table exists only in such bases:
// its rows go to a temporary in-memory table, never written, that the old
// formats of the pupils read to find a pupil's birth town and country
// (VilleEtPays); the town of a place is found, or created, in the towns
// table on first use. Layouts: storage/people/format-eleves.md. Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/common/ModeleTableTrv.h"

class TBaseXiTrv;
class TNetBase;
class TXiDepartement;
class TXiPays;

#define MK_CHAMPS_TypeLieu(CHAMP)                                                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                              \
  CHAMP(uint32_t, NumeroDepartement, &TypeInfo_Cardinal, Main) /* TXiDepartement, 0 for none */ \
  CHAMP(uint32_t, NumeroPays, &TypeInfo_Cardinal, Main)        /* TXiPays, 0 for none */        \
  CHAMP(Chaine, CodeCommuneInsee, &TypeInfo_String, Main)                                       \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeLieu, 20);
MK_DECLARER_ARTICLE(TypeLieu);

class TXiLieu : public TXiClientServeur<TypeLieu> {
  MK_CLASSE(TXiLieu);

 public:
  // ABaseXiTrv (not owned) gives the towns table and the services.
  TXiLieu(TBaseXiTrv* ABaseXiTrv, TXiDepartement* ADepartements, TXiPays* APays);
  void DeclarerReferences() override;

  // The country and the town of the place of ident AIdentLieu; both 0 for
  // an unknown place. The town is the one of the place's label in the
  // place's department, created through the towns' service when there is
  // none (a failure gives 0); the answer, 0 included, is kept for the next
  // call.
  void VilleEtPays(uint32_t AIdentLieu, uint32_t& ANumeroPays, uint32_t& ANumeroVille);

  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TIndexComparaison<TypeLieu>* FIndexLibelle;  // unique

 private:
  TBaseXiTrv* FBaseXiTrv;                          // not owned
  std::unordered_map<uint32_t, uint32_t> FVilles;  // place number -> town number
};

// Grades product below 11 (raw), 52 bytes.
#define MK_CHAMPS_TypeNetLieuVLMAvant11_0_0(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentDepartement, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                           \
  CHAMP(TypeChaineCourte30Ansi, Libelle, &TypeInfo_TypeChaineCourte30Ansi, Main) \
  CHAMP(TypeChaineCourteNAnsi<8>, CodeCommuneInsee, &TypeInfo_ChaineCourteAnsiStockee8, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLieuVLMAvant11_0_0, 52);
// Grades product from 11 to below 12, 86 bytes.
#define MK_CHAMPS_TypeNetLieuVLMAvant12_0_0(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentDepartement, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                   \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(TypeChaineCourte5, CodeCommuneInsee, &TypeInfo_TypeChaineCourte5, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetLieuVLMAvant12_0_0, 86);

// Grades product from 12 to below 20, 20 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetLieuVlmAvantTarvik(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentDepartement, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)        \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Main)              \
  CHAMP(Chaine, CodeCommuneInsee, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetLieuVlmAvantTarvik, 20);

// All three formats: the texts read, the department and the country
// translated (not required).
class TNetLieuVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeLieu, TypeNetLieuVLMAvant11_0_0, &TypeInfo_TypeNetLieuVLMAvant11_0_0> {
  MK_CLASSE(TNetLieuVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLieuVLMAvant11_0_0& ANet, TypeLieu& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetLieuVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeLieu, TypeNetLieuVLMAvant12_0_0, &TypeInfo_TypeNetLieuVLMAvant12_0_0> {
  MK_CLASSE(TNetLieuVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLieuVLMAvant12_0_0& ANet, TypeLieu& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetLieuVlmAvantTarvik
    : public TNetXiTrvTypeAncien<TypeLieu, TypeNetLieuVlmAvantTarvik, &TypeInfo_TypeNetLieuVlmAvantTarvik> {
  MK_CLASSE(TNetLieuVlmAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetLieuVlmAvantTarvik& ANet, TypeLieu& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurLieuVlmAvantTarvik {
 public:
  // Only grades-product bases below 20 have the table (below 11, below 12,
  // below 20: the three records); the temporary table is then added to the
  // base object. Nothing is registered or created for any other base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
