#include "foundation/FichiersUtilisateursBase.h"

#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Format.h"

namespace FichiersUtilisateursBase {

namespace {

// The folder of P followed by P's name without extension, trimmed.
Chaine DossierDeLaBase(const Chaine& ANomFichierBase) {
  const Chaine chemin = AvecBarresObliques(ANomFichierBase);
  const size_t barre = chemin.find_last_of(u'/');
  const Chaine dossier = barre == Chaine::npos ? Chaine() : chemin.substr(0, barre + 1);
  Chaine nom = barre == Chaine::npos ? chemin : chemin.substr(barre + 1);
  const size_t point = nom.find_last_of(u'.');
  if (point != Chaine::npos) nom.resize(point);
  return dossier + Trim(nom);
}

Chaine FichierUtilisateur(const Chaine& ANomFichierBase, uint8_t AGenre, uint32_t ANumero, ChaineVue AExtension) {
  return Format(u"%s/%s/%.2x_%.8x.%s", {DossierDeLaBase(ANomFichierBase), u"UTILISATEURS",
                                        static_cast<unsigned>(AGenre), ANumero, AExtension});
}

}  // namespace

Chaine MasqueFichiersUtilisateurs(const Chaine& ANomFichierBase) {
  return Format(u"%s/%s/*.*", {DossierDeLaBase(ANomFichierBase), u"UTILISATEURS"});
}

Chaine FichierParametresUtilisateur(const Chaine& ANomFichierBase, uint8_t AGenre, uint32_t ANumero) {
  return FichierUtilisateur(ANomFichierBase, AGenre, ANumero, u"util");
}

Chaine FichierImpressionUtilisateur(const Chaine& ANomFichierBase, uint8_t AGenre, uint32_t ANumero) {
  return FichierUtilisateur(ANomFichierBase, AGenre, ANumero, u"imp");
}

}  // namespace FichiersUtilisateursBase
