#include "http/LigneRequeteHttp.h"

#include <algorithm>

#include "platform/Chaines.h"

void DecouperLigneRequeteHttp(ChaineVue ALigne, Chaine& AMethode, Chaine& ACible, Chaine& AVersion,
                              Chaine& AVersionLue) {
  const Chaine ligne = Trim(ALigne);
  size_t p = 0;
  auto mot = [&]() {
    while (p < ligne.size() && ligne[p] == u' ') ++p;
    const size_t debut = p;
    while (p < ligne.size() && ligne[p] != u' ') ++p;
    return ligne.substr(debut, p - debut);
  };
  AMethode = mot();
  ACible = mot();
  AVersionLue = Trim(ChaineVue(ligne).substr(std::min(p, ligne.size())));
  AVersion = AVersionLue;
  if (AVersion.find(u"HTTP/") == Chaine::npos || AVersion.size() != 8) AVersion = u"HTTP/1.0";
}

bool VersionBienFormeeHttp(ChaineVue AVersionLue) {
  if (AVersionLue.empty()) return true;
  const auto chiffre = [&](size_t APosition) {
    return AVersionLue[APosition] >= u'0' && AVersionLue[APosition] <= u'9';
  };
  if (AVersionLue.substr(0, 5) != u"HTTP/") return false;
  if (AVersionLue.size() == 6) return chiffre(5);
  return AVersionLue.size() == 8 && chiffre(5) && AVersionLue[6] == u'.' && chiffre(7);
}

Chaine OctetsEnChaineHttp(std::string_view AOctets) {
  Chaine texte(AOctets.size(), u'\0');
  for (size_t i = 0; i < AOctets.size(); ++i) texte[i] = static_cast<unsigned char>(AOctets[i]);
  return texte;
}

bool CommenceParSansCasseHttp(ChaineVue ATexte, ChaineVue ADebut) {
  return ATexte.size() >= ADebut.size() && SameText(ATexte.substr(0, ADebut.size()), ADebut);
}

bool EstCaractereJetonHttp(Char ACaractere) {
  if ((ACaractere >= u'a' && ACaractere <= u'z') || (ACaractere >= u'A' && ACaractere <= u'Z') ||
      (ACaractere >= u'0' && ACaractere <= u'9'))
    return true;
  return ChaineVue(u"!#$%&'*+-.^_`|~").find(ACaractere) != ChaineVue::npos;
}
