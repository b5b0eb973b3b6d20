#pragma once
// Test stand-ins for the school layer's stored tables: a school base object
// holding the test classes (TXiClasseT), their stored record of 40 bytes, a
// current and an older stored table over it, and a grades-product base
// whose classes live in a per-table file of their own (".CLA") next to the
// parameter file (".vlm"), read through the grades product's registry.
//
// Stored record of a class (40 bytes, ten 32-bit fields):
//   0  4  Ident
//   4  4  Rang
//   8  32 Reserve1..Reserve8 (ignored)
// The class is named "C" followed by its ident.
#include <string>
#include <vector>

#include "datacore/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "datacore/NetXiTrv.h"
#include "datacore/PersonnalisationNetBase.h"
#include "datacore/tests/TablesEssai.h"

struct TypeNetClasseMF {
  uint32_t Ident;
  int32_t Rang;
  uint32_t Reserve1, Reserve2, Reserve3, Reserve4, Reserve5, Reserve6, Reserve7, Reserve8;
};
static_assert(sizeof(TypeNetClasseMF) == 40);
MK_TYPEINFO_RECORD(TypeNetClasseMF, MK_CHAMP(TypeNetClasseMF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Rang, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetClasseMF, Reserve1, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Reserve2, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Reserve3, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Reserve4, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Reserve5, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Reserve6, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Reserve7, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetClasseMF, Reserve8, &TypeInfo_Cardinal));

class TBaseXiTrvMF : public TBaseXiTrv_Base {
 public:
  using TBaseXiTrv_Base::TBaseXiTrv_Base;
  TXiClasseT* FClasses = nullptr;

 protected:
  void CreerTables() override;
};

class TNetClasseMF : public TNetXiTrvType<TypeClasseT, TypeNetClasseMF, &TypeInfo_TypeNetClasseMF> {
  MK_CLASSE(TNetClasseMF);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // A class of Rang -1 is refused (dropped silently).
  void ConvertirDepuisNet(const TypeNetClasseMF& ANet, TypeClasseT& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeClasseT& AArticle, TypeNetClasseMF& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
  // How many conversions ran.
  int32_t FConversions = 0;
};

class TNetClasseAncienMF : public TNetXiTrvTypeAncien<TypeClasseT, TypeNetClasseMF, &TypeInfo_TypeNetClasseMF> {
  MK_CLASSE(TNetClasseAncienMF);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetClasseMF& ANet, TypeClasseT& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetBaseMF : public TNetBaseMonoFichier {
 public:
  TNetBaseMF(TBaseXiTrv_Base* ABaseXi, IInterface* AInstanciateur);
  TypeVersion GetVersionProgramme() override;
  // The classes "CLASSE" in the file ".CLA".
  void RecenserNetXi() override;
  TNetClasseMF* NetClasses();
};

// A school base object, its grades-product base of data version AVersion
// (identifier {11111111-2222-3333-4444-555555555555}) and the instanciator
// that gives the grades product's registry; the base is freed first.
class TContexteMF {
 public:
  explicit TContexteMF(const TypeVersion& AVersion);
  ~TContexteMF();
  TContexteMF(const TContexteMF&) = delete;
  TContexteMF& operator=(const TContexteMF&) = delete;

  // Reads AOctets as the content of the per-table file of the classes.
  void LireFichierClasses(const std::vector<uint8_t>& AOctets, IPtr<IResultat>& AErreur);
  TNetFichier* FichierClasses() const;
  // The classes as "ident:Nom:Rang" in ident order, separated by blanks.
  std::string Classes() const;

  IPtr<IPersonnalisationNetBase> Instanciateur;
  TBaseXiTrvMF* BaseXi;
  TNetBaseMF* Base;
};

inline constexpr char16_t kIdentifiantMF[] = u"{11111111-2222-3333-4444-555555555555}";

// One stored record of the classes.
std::vector<uint8_t> StockeClasseMF(uint32_t AIdent, int32_t ARang);
// The 316-byte header of a per-table file with counter of the base identifier AIdentifiant.
std::vector<uint8_t> EnteteCompteurMF(const Chaine& AIdentifiant);
