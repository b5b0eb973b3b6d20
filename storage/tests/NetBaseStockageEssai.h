#pragma once
// A single-file base over the whole test school base, for the tests of the
// mappings: its product kind and data version are set by the test, and each
// setting of the version runs the instanciator the test gives (as the
// storage hub runs every instanciator). The program's own version is
// 21.0.0.0, so an older base gets a converter dictionary.
//
// TNetVilleEssai is a small mapping over the real towns table, stored as 8
// packed bytes (no texts, so both storage modes write the same bytes):
//   0  4  Ident
//   4  4  IdentDepartement  (the town's department, by ident; not required)
// A town read back is named "V" followed by its ident.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetBaseMonoFichier.h"
#include "datacore/NetXiTrv.h"
#include "foundation/I_Resultat.h"
#include "tables/structure/TableTrv_Ville.h"

class TNetBaseStockageEssai : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseStockageEssai(TBaseXi* ABaseXi);

  TypeVersion GetVersionProgramme() override;
  void RecenserNetXi() override;

  // Product first, then the version (which runs the instanciator).
  void Ouvrir(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion);

  std::function<void(TNetBase*)> FInstancier;
};

#pragma pack(push, 1)
struct TypeNetVilleEssai {
  uint32_t Ident;
  uint32_t IdentDepartement;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetVilleEssai) == 8);
MK_TYPEINFO_RECORD(TypeNetVilleEssai, MK_CHAMP(TypeNetVilleEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetVilleEssai, IdentDepartement, &TypeInfo_Cardinal));

class TNetVilleEssai : public TNetXiTrvType<TypeVille, TypeNetVilleEssai, &TypeInfo_TypeNetVilleEssai> {
  MK_CLASSE(TNetVilleEssai);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetVilleEssai& ANet, TypeVille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeVille& AArticle, TypeNetVilleEssai& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The whole test base, its single-file base, and the stored towns
// registered as "VILLEESSAI" in the base's main file (or not, when the
// instanciator is replaced before Ouvrir).
struct TContexteStockageEssai {
  TContexteStockageEssai();
  ~TContexteStockageEssai();
  TContexteStockageEssai(const TContexteStockageEssai&) = delete;
  TContexteStockageEssai& operator=(const TContexteStockageEssai&) = delete;

  TXiVille* Villes() const;
  TXiDepartement* Departements() const;
  // A department created through its table; its number.
  uint32_t CreerDepartement(const Chaine& ACode, const Chaine& ALibelle);
  TNetXi* NetVilles() const;

  std::unique_ptr<TBaseXiTrvEssai> BaseXi;
  std::unique_ptr<TNetBaseStockageEssai> Base;
};

// Every message of a result tree, depth first, joined by " | "; "<nil>"
// for no result.
std::string ArbreResultatStockage(const IPtr<IResultat>& AResultat);
// Bytes as upper-case hex, and back.
std::string HexStockage(const std::vector<uint8_t>& AOctets);
std::vector<uint8_t> OctetsHexStockage(const std::string& AHex);
