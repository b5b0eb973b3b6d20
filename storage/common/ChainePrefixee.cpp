#include "storage/common/ChainePrefixee.h"

#include "foundation/ChaineCourte.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "storage/common/RessourcesStockage.h"

namespace ChainePrefixee {

Chaine EnChaine(std::string_view AChainePrefixee) {
  const int32_t presents = AChainePrefixee.empty() ? 0 : static_cast<int32_t>(AChainePrefixee.size() - 1);
  const int32_t annonces = AChainePrefixee.empty() ? 0 : static_cast<uint8_t>(AChainePrefixee[0]);
  if (AChainePrefixee.empty() || annonces > presents)
    throw Exception(Format(LoadResString(rsStockageChainePrefixeeIncomplete), {annonces, presents}));
  return DepuisAnsi(AChainePrefixee.substr(1, static_cast<size_t>(annonces)));
}

void VersChaineCourte(void* AContenu, std::string_view AChainePrefixee, int32_t N) {
  ChaineCourte::ChaineEnChaineCourte(AContenu, EnChaine(AChainePrefixee), N);
}

}  // namespace ChainePrefixee
