#include "foundation/CheminFichier.h"

#include "platform/CheminsSysteme.h"
#include "platform/Environnement.h"
#include "platform/InfosFichiers.h"

MK_DEFINIR_CLASSE(TPath, TClasseNonInstanciable, nullptr)

Chaine TPath::Make(const Chaine& ADirectory, const Chaine& AFileName, bool AExpand) {
  Chaine resultat;
  if (ADirectory.empty() || EstCheminEnracine(AFileName)) {
    resultat = AFileName;
  } else {
    resultat = ADirectory;
    if (!EstSeparateur(resultat.back())) resultat += u'/';
    resultat += AFileName;
  }
  resultat = AvecBarresObliques(resultat);
  return AExpand ? CheminComplet(resultat) : resultat;
}

bool TPath::EstNomConfine(const Chaine& ANom) { return EstNomRelatifConfine(ANom); }

bool TPath::MakeConfine(const Chaine& ADirectory, const Chaine& ANom, Chaine& APath) {
  APath.clear();
  if (!EstNomConfine(ANom)) return false;
  APath = Make(ADirectory, ANom, false);
  return true;
}

bool TPath::Exists(const Chaine& APath) {
  TInfosEntree infos;
  return LireInfosEntree(APath, infos);
}

Chaine TPath::SubstituerVariablesDEnvironnement(const Chaine& APath) {
  Chaine resultat;
  size_t position = 0;
  while (position < APath.size()) {
    const size_t ouvrant = APath.find(u'%', position);
    if (ouvrant == Chaine::npos) break;
    const size_t fermant = APath.find(u'%', ouvrant + 1);
    if (fermant == Chaine::npos) break;
    resultat.append(APath, position, ouvrant - position);
    Chaine valeur;
    const Chaine nom = APath.substr(ouvrant + 1, fermant - ouvrant - 1);
    if (!nom.empty() && LireVariableEnvironnement(nom, valeur)) {
      resultat += valeur;
      position = fermant + 1;
    } else {
      // The closing % may open the next variable.
      resultat.append(APath, ouvrant, fermant - ouvrant);
      position = fermant;
    }
  }
  resultat.append(APath, position, Chaine::npos);
  return resultat;
}

Chaine TPath::RepertoireTemporaire() { return RepertoireTemporaireSysteme(); }
