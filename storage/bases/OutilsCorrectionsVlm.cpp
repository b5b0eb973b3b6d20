#include "storage/bases/OutilsCorrectionsVlm.h"

#include "datacore/Xi.h"
#include "platform/Conversions.h"
#include "shell/OptionsProduits.h"
#include "storage/common/TraitementsExternesBase.h"

namespace OutilsCorrectionsVlm {

std::vector<uint32_t> NumerosArticles(const TXi* ATable) {
  std::vector<uint32_t> numeros;
  if (ATable == nullptr) return numeros;
  numeros.reserve(ATable->NbArticles());
  for (const uint32_t numero : *ATable) numeros.push_back(numero);
  return numeros;
}

void AfficherDebug(const Chaine& ATexte) {
  if (GOptionsApplication.debug) TraitementsExternesBase::AfficherMessage(Chaine(), ATexte);
}

void AfficherCompteDebug(const TResourceString& ATexte, uint32_t ACompte) {
  if (ACompte > 0) AfficherDebug(LoadResString(ATexte) + UIntToStr(ACompte));
}

bool VersionInferieureA(const TypeVersion& AVersion, std::initializer_list<uint8_t> ASeuil) {
  return Type_ProduitMorvaneKelsa::VersionInferieure(
      AVersion, Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(ASeuil)));
}

}  // namespace OutilsCorrectionsVlm
