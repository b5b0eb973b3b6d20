#include "services/interfaces/tests/DescriptionsEssai.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/Guid.h"

namespace {

std::string NomTypeEssai(const TTypeInfo* AType) { return AType == nullptr ? "?" : VersUtf8(AType->Nom); }

}  // namespace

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
    texte += VersUtf8(p.Nom) + ": " + (p.TableauOuvert ? "array of " : "") + NomTypeEssai(p.Type);
  }
  texte += ")";
  if (AMethode.Resultat != nullptr) texte += ": " + NomTypeEssai(AMethode.Resultat);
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

void VerifierInterfacesEssai(const std::vector<TCasInterfaceEssai>& ACas) {
  for (const TCasInterfaceEssai& c : ACas) {
    EXPECT_EQ(VersUtf8(GUIDToString(c.Description.Guid)), c.Guid) << c.Nom;
    EXPECT_EQ(VersUtf8(c.Description.Nom), c.Nom);
    EXPECT_EQ(c.Description.NombreMethodes, c.NombreMethodes) << c.Nom;
    EXPECT_EQ(ChercherDescriptionService(c.Description.Guid), &c.Description) << c.Nom;
    EXPECT_NE(c.Description.Dispatcher, nullptr) << c.Nom;
    EXPECT_NE(c.Description.CreerStub, nullptr) << c.Nom;
  }
}

void VerifierMethodesEssai(const std::vector<TCasMethodeEssai>& ACas) {
  for (const TCasMethodeEssai& c : ACas) {
    ASSERT_LT(c.Rang, c.Description.NombreMethodes) << c.Texte;
    const TDescriptionMethode& methode = c.Description.Methodes[c.Rang];
    EXPECT_EQ(TexteMethodeEssai(methode), c.Texte);
    EXPECT_EQ(TraductionsEssai(methode), c.Traductions) << c.Texte;
  }
}
