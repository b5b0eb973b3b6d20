#include "datacore/NetBaseChemins.h"

#include "platform/CheminsSysteme.h"

namespace NetBaseChemins {

namespace {

size_t DerniereBarre(const Chaine& AChemin) { return AChemin.find_last_of(u"/\\"); }

}  // namespace

Chaine Dossier(const Chaine& AChemin) {
  const size_t barre = DerniereBarre(AChemin);
  return barre == Chaine::npos ? Chaine() : AChemin.substr(0, barre);
}

Chaine NomFichier(const Chaine& AChemin) {
  const size_t barre = DerniereBarre(AChemin);
  return barre == Chaine::npos ? AChemin : AChemin.substr(barre + 1);
}

Chaine NomSansExtension(const Chaine& AChemin) {
  const Chaine nom = NomFichier(AChemin);
  const size_t point = nom.find_last_of(u'.');
  return point == Chaine::npos ? nom : nom.substr(0, point);
}

Chaine Extension(const Chaine& AChemin) {
  const Chaine nom = NomFichier(AChemin);
  const size_t point = nom.find_last_of(u'.');
  return point == Chaine::npos ? Chaine() : nom.substr(point);
}

Chaine ChangerExtension(const Chaine& AChemin, const Chaine& AExtension) {
  return AChemin.substr(0, AChemin.size() - Extension(AChemin).size()) + AExtension;
}

Chaine Joindre(const Chaine& ADossier, const Chaine& ANom) {
  if (ADossier.empty()) return ANom;
  if (EstSeparateur(ADossier.back())) return ADossier + ANom;
  return ADossier + u"/" + ANom;
}

}  // namespace NetBaseChemins
