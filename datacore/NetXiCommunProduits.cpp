#include "datacore/NetXiCommunProduits.h"

#include "datacore/NetBase.h"

using namespace Type_ProduitMorvaneKelsa;

namespace {

// V, cut or padded to three numbers, is at least ASeuil.
bool TroisAuMoins(const TypeVersion& AVersion, TOpenArray<uint8_t> ASeuil) {
  return VersionSuperieureOuEgale(TronquerVersion(AVersion, 3), CreerVersion(ASeuil));
}

bool Avant(const TypeVersion& AVersion, uint8_t AMajeure) {
  return VersionInferieure(AVersion, CreerVersion({AMajeure}));
}

}  // namespace

MK_DEFINIR_CLASSE(TNetXiCommunProduits, TNetXiMonoFichier, nullptr)

void TNetXiCommunProduits::GetOptionsStockage(TypeOptionsStockage& AOptions) {
  TNetXiMonoFichier::GetOptionsStockage(AOptions);
  if (FNetBase == nullptr) return;
  const TypeOptionsStockage options =
      NetXiCommunProduits::OptionsStockage(FNetBase->GetProduit(), FNetBase->GetVersionDonnees());
  AOptions.Canary = options.Canary;
  AOptions.Type = options.Type;
  AOptions.StockeVide = options.StockeVide;
}

TypeOptionsStockage NetXiCommunProduits::OptionsStockage(TypeProduitMorvaneKelsa AProduit,
                                                         const TypeVersion& AVersion) {
  TypeOptionsStockage options = OptionsStockageParDefaut;
  switch (AProduit) {
    case PMK_TARVIK:
      options.Canary = true;
      options.Type = true;
      options.StockeVide = false;
      break;
    case PMK_QEL:
      options.Canary = TroisAuMoins(AVersion, {16, 0, 0});
      options.Type = TroisAuMoins(AVersion, {15, 0, 0});
      options.StockeVide = Avant(AVersion, 16);
      break;
    case PMK_VIRAMEL:
      options.Canary = TroisAuMoins(AVersion, {11, 0, 0});
      options.Type = TroisAuMoins(AVersion, {11, 0, 0});
      options.StockeVide = Avant(AVersion, 12);
      break;
    case PMK_GK:
      options.Canary = TroisAuMoins(AVersion, {8, 0, 2});
      options.Type = TroisAuMoins(AVersion, {8, 0, 0});
      options.StockeVide = Avant(AVersion, 8);
      break;
    default:
      break;
  }
  return options;
}
