#include "platform/CheminsSysteme.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

std::vector<ChaineVue> Parties(ChaineVue AChemin) {
  std::vector<ChaineVue> parties;
  size_t debut = 0;
  for (size_t i = 0; i <= AChemin.size(); ++i) {
    if (i == AChemin.size() || EstSeparateur(AChemin[i])) {
      if (i > debut) parties.push_back(AChemin.substr(debut, i - debut));
      debut = i + 1;
    }
  }
  return parties;
}

}  // namespace

Chaine AvecBarresObliques(ChaineVue AChemin) {
  Chaine resultat(AChemin);
  std::replace(resultat.begin(), resultat.end(), u'\\', u'/');
  return resultat;
}

std::string CheminNatif(ChaineVue AChemin) { return VersUtf8(AvecBarresObliques(AChemin)); }

Chaine DepuisCheminNatif(std::string_view ANatif) { return DepuisUtf8(ANatif); }

bool CommenceParLecteur(ChaineVue AChemin) {
  if (AChemin.size() < 2 || AChemin[1] != u':') return false;
  const Char lettre = AChemin[0];
  return (lettre >= u'A' && lettre <= u'Z') || (lettre >= u'a' && lettre <= u'z');
}

bool EstCheminEnracine(ChaineVue AChemin) {
  return (!AChemin.empty() && EstSeparateur(AChemin[0])) || CommenceParLecteur(AChemin);
}

Chaine RepertoireCourant() {
  std::string tampon(256, '\0');
  while (::getcwd(tampon.data(), tampon.size()) == nullptr) {
    if (errno != ERANGE) return u"/";
    tampon.resize(tampon.size() * 2);
  }
  tampon.resize(tampon.find('\0'));
  return DepuisCheminNatif(tampon);
}

Chaine NormaliserChemin(ChaineVue AChemin) {
  if (AChemin.empty()) return Chaine();
  const bool enracine = EstSeparateur(AChemin[0]);
  const bool separateurFinal = EstSeparateur(AChemin.back());
  std::vector<ChaineVue> gardees;
  for (ChaineVue partie : Parties(AChemin)) {
    if (partie == u".") continue;
    if (partie == u"..") {
      if (!gardees.empty() && gardees.back() != u"..") {
        gardees.pop_back();
      } else if (!enracine) {
        gardees.push_back(partie);
      }
      continue;
    }
    gardees.push_back(partie);
  }
  Chaine resultat = enracine ? u"/" : u"";
  for (size_t i = 0; i < gardees.size(); ++i) {
    if (i > 0) resultat += u'/';
    resultat += gardees[i];
  }
  if (separateurFinal && !gardees.empty()) resultat += u'/';
  if (resultat.empty()) resultat.assign(1, u'.');
  return resultat;
}

Chaine AvecSeparateurFinal(Chaine AChemin) {
  AChemin = AvecBarresObliques(AChemin);
  if (!AChemin.empty() && AChemin.back() != u'/') AChemin += u'/';
  return AChemin;
}

Chaine DossierDuChemin(ChaineVue AChemin) {
  const size_t separateur = AChemin.find_last_of(u"/\\");
  return separateur == ChaineVue::npos ? Chaine() : Chaine(AChemin.substr(0, separateur + 1));
}

Chaine CheminComplet(ChaineVue AChemin) {
  if (CommenceParLecteur(AChemin)) return AvecBarresObliques(AChemin);
  if (!AChemin.empty() && EstSeparateur(AChemin[0])) return NormaliserChemin(AChemin);
  Chaine chemin = RepertoireCourant();
  chemin += u'/';
  chemin += AChemin;
  return NormaliserChemin(chemin);
}

bool EstNomRelatifConfine(ChaineVue ANom) {
  if (EstCheminEnracine(ANom) || ANom.find(u'\0') != ChaineVue::npos) return false;
  int profondeur = 0;
  for (ChaineVue partie : Parties(ANom)) {
    if (partie == u".") continue;
    if (partie == u"..") {
      if (--profondeur < 0) return false;
    } else {
      ++profondeur;
    }
  }
  return true;
}
