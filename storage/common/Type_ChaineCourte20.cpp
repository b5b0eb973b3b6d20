#include "storage/common/Type_ChaineCourte20.h"

#include <array>

#include "storage/common/ChainePrefixee.h"

namespace Type_ChaineCourte20 {

Chaine EnChaine(const TypeChaineCourte20& AChaine) { return ChaineCourte::ChaineCourteEnChaine(&AChaine, 20); }

void DepuisChaine(TypeChaineCourte20& AChaine, ChaineVue ATexte) {
  ChaineCourte::ChaineEnChaineCourte(&AChaine, ATexte, 20);
}

void DepuisChainePrefixee(TypeChaineCourte20& AChaine, std::string_view AChainePrefixee) {
  ChainePrefixee::VersChaineCourte(&AChaine, AChainePrefixee, 20);
}

Chaine EnChaine(const TypeChaineCourte20Ansi& AChaine) { return ChaineCourte::ChaineCourteAnsiEnChaine(&AChaine, 20); }

// The mobile prefixes of the overseas departments and their dialling codes,
// searched in this order.
constexpr std::array<ChaineVue, 5> kType_ChaineCourte20_Prefixes = {u"0694", u"0690", u"0696", u"0692", u"0693"};
constexpr std::array<ChaineVue, 5> kType_ChaineCourte20_Indicatifs = {u"+594", u"+590", u"+596", u"+262", u"+262"};

UtilitaireFormatage::TypeTelephonePortable CompleterIndicatifPortable(
    const UtilitaireFormatage::TypeTelephonePortable& ATelephone) {
  UtilitaireFormatage::TypeTelephonePortable resultat = ATelephone;
  if (ATelephone.Numero.size() <= 3) return resultat;
  Chaine chiffres;
  for (const Char c : ATelephone.Numero)
    if (c != u' ') chiffres += c;
  const ChaineVue debut = ChaineVue(chiffres).substr(0, 4);
  for (size_t i = 0; i < kType_ChaineCourte20_Prefixes.size(); ++i) {
    if (debut == kType_ChaineCourte20_Prefixes[i]) {
      resultat.Indicatif = Chaine(kType_ChaineCourte20_Indicatifs[i]);
      break;
    }
  }
  return resultat;
}

}  // namespace Type_ChaineCourte20
