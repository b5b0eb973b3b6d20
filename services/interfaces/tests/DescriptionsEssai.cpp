#include "services/interfaces/tests/DescriptionsEssai.h"

#include "platform/Exceptions.h"

std::string TexteMethodeEssai(const TDescriptionMethode& AMethode) {
  std::string texte = VersUtf8(AMethode.Nom) + "(";
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i) {
    const TDescriptionParametre& p = AMethode.Parametres[i];
    if (i != 0) texte += "; ";
    switch (p.Drapeau) {
      case DrapeauParametre::Const: texte += "const "; break;
      case DrapeauParametre::Var: texte += "var "; break;
      case DrapeauParametre::Out: texte += "out "; break;
      case DrapeauParametre::Aucun: break;
    }
    texte += VersUtf8(p.Nom) + ": " + (p.TableauOuvert ? "array of " : "") + VersUtf8(p.Type->Nom);
  }
  texte += ")";
  if (AMethode.Resultat != nullptr) texte += ": " + VersUtf8(AMethode.Resultat->Nom);
  if (AMethode.Options != 0) texte += " options " + std::to_string(AMethode.Options);
  return texte;
}

std::vector<std::string> TraductionsEssai(const TDescriptionMethode& AMethode) {
  std::vector<std::string> lignes;
  for (int32_t i = 0; i < AMethode.NombreTraductions; ++i) {
    const TDescriptionTraduction& t = AMethode.Traductions[i];
    std::string ligne = VersUtf8(t.Chemin) + ": ";
    ligne += t.Genre == GenreTraduction::Numero    ? "numero"
             : t.Genre == GenreTraduction::Article ? "article"
                                                   : "numero-genre";
    if (t.ParametreGenre != nullptr) ligne += " " + VersUtf8(t.ParametreGenre);
    for (int32_t k = 0; k < t.NombreTables; ++k)
      ligne += (k == 0 ? " " : ", ") + (t.Tables[k] == nullptr ? std::string("nil") : VersUtf8(t.Tables[k]()->Nom));
    lignes.push_back(ligne);
  }
  return lignes;
}

Chaine MessageExceptionEssai(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}
