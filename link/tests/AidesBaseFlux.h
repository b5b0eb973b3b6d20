#pragma once
// What the tests of the base download and the base cache share: a school
// base created, given rows and saved by the program in a folder of the test
// (the grades product's base object and client-server base, with the
// product's formatter registry), a temporary folder, and a program
// information naming the product.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/InformationApplication.h"
#include "foundation/Interface.h"
#include "storage/NetBaseClientServeurVLM.h"

namespace AidesBaseFlux {

// A folder of its own, removed with its content at the end.
class TDossierEssai {
 public:
  TDossierEssai();
  ~TDossierEssai();
  // Final separator included.
  const Chaine& Chemin() const { return FChemin; }
  std::string CheminNatif() const;

 private:
  Chaine FChemin;
};

class TBaseFluxEssai {
 public:
  TBaseFluxEssai();
  ~TBaseFluxEssai();
  TBaseFluxEssai(const TBaseFluxEssai&) = delete;
  TBaseFluxEssai& operator=(const TBaseFluxEssai&) = delete;

  // Creates the base file "Base<extension>" in ADossier with ANombreVilles
  // towns and a few subjects, and saves it; the file's bytes.
  std::vector<uint8_t> Creer(const Chaine& ADossier, int32_t ANombreVilles);
  // Adds a town, saves; the file's new bytes.
  std::vector<uint8_t> AjouterVilleEtEnregistrer(const Chaine& ANom);
  Chaine Identifiant() const;

  Chaine Chemin;
  IPtr<IInterface> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

// The product "VIRAMEL", version 21.3.0.0.
class TInformationFluxEssai : public TInformationApplication {
 public:
  TInformationFluxEssai();
  Chaine GetNomProduit() override { return u"VIRAMEL"; }
};

std::vector<uint8_t> LireOctets(const Chaine& AChemin);
void EcrireOctets(const Chaine& AChemin, const std::vector<uint8_t>& AOctets);

}  // namespace AidesBaseFlux
