#include "http/CheminsRequeteHttp.h"

#include <algorithm>

#include "http/DecodageUrlHttp.h"

bool CheminSousRacine(ChaineVue ARacine, ChaineVue AChemin, Chaine& AFichier, bool ADecoder) {
  AFichier.clear();
  if (ARacine.empty()) return false;
  Chaine chemin = ADecoder ? DecoderUrlHttp(AChemin, false) : Chaine(AChemin);
  std::replace(chemin.begin(), chemin.end(), u'\\', u'/');
  if (chemin.find(u'\0') != Chaine::npos || chemin.find(u':') != Chaine::npos) return false;
  size_t debut = 0;
  if (!chemin.empty() && chemin[0] == u'/') debut = 1;
  if (debut < chemin.size() && chemin[debut] == u'/') return false;
  Chaine resultat(ARacine);
  while (!resultat.empty() && (resultat.back() == u'/' || resultat.back() == u'\\')) resultat.pop_back();
  if (resultat.empty()) resultat = u"/";
  while (debut <= chemin.size()) {
    size_t fin = chemin.find(u'/', debut);
    if (fin == Chaine::npos) fin = chemin.size();
    const ChaineVue segment = ChaineVue(chemin).substr(debut, fin - debut);
    if (segment == u"..") return false;
    if (!segment.empty() && segment != u".") {
      if (resultat.empty() || resultat.back() != u'/') resultat += u'/';
      resultat += segment;
    }
    debut = fin + 1;
  }
  AFichier = std::move(resultat);
  return true;
}
