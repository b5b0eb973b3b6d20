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

std::string NomsMethodesEssai(const TDescriptionService& ADescription) {
  std::string texte;
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
    texte += (i != 0 ? ", " : "") + VersUtf8(ADescription.Methodes[i].Nom);
  return texte;
}

Chaine MessageExceptionEssai(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune exception)";
}

void VerifierInterfaceEssai(const char* ANom, const TDescriptionService& ADescription, const char* AGuid,
                            int32_t ANombreMethodes) {
  EXPECT_EQ(VersUtf8(GUIDToString(ADescription.Guid)), AGuid) << ANom;
  EXPECT_EQ(VersUtf8(ADescription.Nom), ANom);
  EXPECT_EQ(ADescription.NombreMethodes, ANombreMethodes) << ANom;
  EXPECT_EQ(ChercherDescriptionService(ADescription.Guid), &ADescription) << ANom;
  EXPECT_NE(ADescription.Dispatcher, nullptr) << ANom;
  EXPECT_NE(ADescription.CreerStub, nullptr) << ANom;
}

void VerifierMethodeEssai(const TDescriptionService& ADescription, int32_t ARang, const char* ATexte,
                          const std::vector<std::string>& ATraductions) {
  ASSERT_LT(ARang, ADescription.NombreMethodes) << ATexte;
  const TDescriptionMethode& methode = ADescription.Methodes[ARang];
  EXPECT_EQ(TexteMethodeEssai(methode), ATexte);
  EXPECT_EQ(TraductionsEssai(methode), ATraductions) << ATexte;
}

void VerifierInterfacesEssai(const std::vector<TCasInterfaceEssai>& ACas) {
  for (const TCasInterfaceEssai& c : ACas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
}

void VerifierMethodesEssai(const std::vector<TCasMethodeEssai>& ACas) {
  for (const TCasMethodeEssai& c : ACas) VerifierMethodeEssai(c.Description, c.Rang, c.Texte, c.Traductions);
}
