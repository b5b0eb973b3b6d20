#include "web/NoeudsParametres.h"

#include "foundation/XMLUtils.h"
#include "platform/Conversions.h"

namespace NoeudsParametres {

IDOMNode Noeud(const IDOMNode& ANoeud, ChaineVue AChemin) {
  IDOMNode noeud = ANoeud;
  size_t debut = 0;
  while (noeud) {
    const size_t fin = AChemin.find(u'/', debut);
    const ChaineVue nom = AChemin.substr(debut, fin == ChaineVue::npos ? ChaineVue::npos : fin - debut);
    IDOMNode trouve;
    for (const IDOMNode& enfant : noeud.Enfants())
      if (enfant.EstElement() && enfant.NomNoeud() == nom) {
        trouve = enfant;
        break;
      }
    noeud = trouve;
    if (fin == ChaineVue::npos) break;
    debut = fin + 1;
  }
  return noeud;
}

bool LireTexte(const IDOMNode& ANoeud, ChaineVue AChemin, Chaine& ATexte) {
  const IDOMNode noeud = Noeud(ANoeud, AChemin);
  if (!noeud) return false;
  ATexte = XMLUtils::TexteDuNoeud(noeud);
  return true;
}

int64_t LireNombre(const IDOMNode& ANoeud, ChaineVue AChemin, int64_t ADefaut) {
  Chaine texte;
  int64_t valeur = 0;
  return LireTexte(ANoeud, AChemin, texte) && TryStrToInt64(texte, valeur) ? valeur : ADefaut;
}

bool LireBooleen(const IDOMNode& ANoeud, ChaineVue AChemin, bool ADefaut) {
  return LireNombre(ANoeud, AChemin, ADefaut ? 1 : 0) != 0;
}

IDOMNode Ajouter(const IDOMNode& APere, const Chaine& ANom) {
  IDOMNode noeud;
  TXMLFormateur::AjouterElement(APere, ANom, noeud, -1);
  return noeud;
}

void Ecrire(const IDOMNode& APere, const Chaine& ANom, const Chaine& AValeur) {
  IDOMNode noeud;
  TXMLFormateur::AjouterElement(APere, ANom, noeud, -1, AValeur);
}

void EcrireNombre(const IDOMNode& APere, const Chaine& ANom, int64_t AValeur) { Ecrire(APere, ANom, IntToStr(AValeur)); }

void EcrireBooleen(const IDOMNode& APere, const Chaine& ANom, bool AValeur) {
  Ecrire(APere, ANom, AValeur ? Chaine(u"1") : Chaine(u"0"));
}

}  // namespace NoeudsParametres
