#include "storage/tests/NetBaseStockageEssai.h"

#include <cstdio>

#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Departement.h"

using namespace Type_ProduitMorvaneKelsa;

TNetBaseStockageEssai::TNetBaseStockageEssai(TBaseXi* ABaseXi)
    : TNetBaseMonoFichier(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi) {}

TypeVersion TNetBaseStockageEssai::GetVersionProgramme() { return CreerVersion({21, 0, 0, 0}); }

void TNetBaseStockageEssai::RecenserNetXi() {
  if (FInstancier) FInstancier(this);
}

void TNetBaseStockageEssai::Ouvrir(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  SetProduit(AProduit);
  SetVersionDonnees(CreerVersion(AVersion), true);
}

MK_DEFINIR_CLASSE(TNetVilleEssai, TNetXiTrv, nullptr)

void TNetVilleEssai::ConvertirDepuisNet(const TypeNetVilleEssai& ANet, TypeVille& AArticle, IPtr<IResultat>& AErreur,
                                        uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = u"V" + DepuisUtf8(std::to_string(ANet.Ident));
  TXiClientServeur_* departements = GetBaseXi()->GetTable(TXiDepartement::StaticClass());
  AArticle.NumeroDepartement = IdentVersNumero(departements, ANet.IdentDepartement, false, 0, false, AErreur, GetXi());
}

void TNetVilleEssai::ConvertirVersNet(const TypeVille& AArticle, TypeNetVilleEssai& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  // Only set when there is a department: the record arrives cleared.
  if (AArticle.NumeroDepartement == 0) return;
  TXiClientServeur_* departements = GetBaseXi()->GetTable(TXiDepartement::StaticClass());
  ANet.IdentDepartement = NumeroVersIdent(departements, AArticle.NumeroDepartement, false, 0, false, AErreur, GetXi());
}

TContexteStockageEssai::TContexteStockageEssai() : BaseXi(NouvelleBaseXiTrvEssai()) {
  Base = std::make_unique<TNetBaseStockageEssai>(BaseXi.get());
  Base->FInstancier = [](TNetBase* ANetBase) {
    InstanciateurNetXiTrv::EnregistrerFichierPrincipal(static_cast<TNetBaseMonoFichier*>(ANetBase),
                                                       ClasseNetXi<TNetVilleEssai>(), TXiVille::StaticClass(),
                                                       u"VILLEESSAI", {});
  };
}

TContexteStockageEssai::~TContexteStockageEssai() {
  // The stored tables detach themselves from the tables: the base goes first.
  Base.reset();
  BaseXi.reset();
}

TXiVille* TContexteStockageEssai::Villes() const {
  return static_cast<TXiVille*>(BaseXi->GetTable(TXiVille::StaticClass()));
}

TXiDepartement* TContexteStockageEssai::Departements() const {
  return static_cast<TXiDepartement*>(BaseXi->GetTable(TXiDepartement::StaticClass()));
}

uint32_t TContexteStockageEssai::CreerDepartement(const Chaine& ACode, const Chaine& ALibelle) {
  TypeDepartement departement{0, ACode, ALibelle};
  return Departements()->Creer(&departement);
}

TNetXi* TContexteStockageEssai::NetVilles() const { return Base->GetNetXiParNom(u"VILLEESSAI"); }

std::string ArbreResultatStockage(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return "<nil>";
  std::string texte = VersUtf8(AResultat->GetMessage());
  for (const IPtr<IResultat>& enfant : AResultat->GetResultats()) texte += " | " + ArbreResultatStockage(enfant);
  return texte;
}

std::string HexStockage(const std::vector<uint8_t>& AOctets) {
  std::string texte;
  char chiffres[3];
  for (uint8_t octet : AOctets) {
    std::snprintf(chiffres, sizeof(chiffres), "%02X", octet);
    texte += chiffres;
  }
  return texte;
}

std::vector<uint8_t> OctetsHexStockage(const std::string& AHex) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHex.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoul(AHex.substr(i, 2), nullptr, 16)));
  return octets;
}
