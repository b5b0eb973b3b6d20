#include "foundation/ChiffresTexte.h"

#include "platform/Conversions.h"

uint64_t Magnitude(int64_t AValeur) {
  return AValeur < 0 ? uint64_t(0) - uint64_t(AValeur) : uint64_t(AValeur);
}

Chaine DeuxChiffres(uint64_t AValeur) {
  Chaine texte = UIntToStr(AValeur);
  if (texte.size() < 2) texte.insert(0, 1, u'0');
  return texte;
}

Chaine GrouperMilliers(const Chaine& AChiffres, ChaineVue ASeparateur) {
  Chaine texte;
  const size_t longueur = AChiffres.size();
  for (size_t i = 0; i < longueur; ++i) {
    if (i > 0 && (longueur - i) % 3 == 0) texte.append(ASeparateur);
    texte.push_back(AChiffres[i]);
  }
  return texte;
}
