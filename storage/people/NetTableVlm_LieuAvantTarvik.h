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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/common/ModeleTableTrv.h"

class TBaseXiTrv;
class TNetBase;
class TXiDepartement;
class TXiPays;

struct TypeLieu {
  uint32_t Ident;
  uint32_t NumeroDepartement;  // TXiDepartement, 0 for none
  uint32_t NumeroPays;         // TXiPays, 0 for none
  Chaine CodeCommuneInsee;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeLieu, MK_CHAMP(TypeLieu, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLieu, NumeroDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLieu, NumeroPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLieu, CodeCommuneInsee, &TypeInfo_String),
                   MK_CHAMP(TypeLieu, Libelle, &TypeInfo_String));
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

#pragma pack(push, 1)
// Grades product below 11 (raw), 52 bytes.
struct TypeNetLieuVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentDepartement;
  uint32_t IdentPays;
  TypeChaineCourte30Ansi Libelle;
  TypeChaineCourteNAnsi<8> CodeCommuneInsee;
};
// Grades product from 11 to below 12, 86 bytes.
struct TypeNetLieuVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentDepartement;
  uint32_t IdentPays;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte5 CodeCommuneInsee;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetLieuVLMAvant11_0_0) == 52 && offsetof(TypeNetLieuVLMAvant11_0_0, Libelle) == 12 &&
              offsetof(TypeNetLieuVLMAvant11_0_0, CodeCommuneInsee) == 43);
static_assert(sizeof(TypeNetLieuVLMAvant12_0_0) == 86 && offsetof(TypeNetLieuVLMAvant12_0_0, Libelle) == 12 &&
              offsetof(TypeNetLieuVLMAvant12_0_0, CodeCommuneInsee) == 74);
MK_TYPEINFO_RECORD(TypeNetLieuVLMAvant11_0_0, MK_CHAMP(TypeNetLieuVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVLMAvant11_0_0, IdentDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVLMAvant11_0_0, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetLieuVLMAvant11_0_0, CodeCommuneInsee, &TypeInfo_ChaineCourteAnsiStockee8));
MK_TYPEINFO_RECORD(TypeNetLieuVLMAvant12_0_0, MK_CHAMP(TypeNetLieuVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVLMAvant12_0_0, IdentDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVLMAvant12_0_0, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVLMAvant12_0_0, Libelle, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetLieuVLMAvant12_0_0, CodeCommuneInsee, &TypeInfo_TypeChaineCourte5));

// Grades product from 12 to below 20, 20 bytes as stored (each text counts 4).
struct TypeNetLieuVlmAvantTarvik {
  uint32_t Ident;
  uint32_t IdentDepartement;
  uint32_t IdentPays;
  Chaine Libelle;
  Chaine CodeCommuneInsee;
};
MK_TYPEINFO_RECORD(TypeNetLieuVlmAvantTarvik, MK_CHAMP(TypeNetLieuVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVlmAvantTarvik, IdentDepartement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVlmAvantTarvik, IdentPays, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLieuVlmAvantTarvik, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetLieuVlmAvantTarvik, CodeCommuneInsee, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLieuVlmAvantTarvik) == 20);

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
