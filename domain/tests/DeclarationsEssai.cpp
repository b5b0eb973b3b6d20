#include "domain/tests/DeclarationsEssai.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Exceptions.h"

namespace DeclarationsEssai {

namespace {

std::string JoindreOperations(const std::vector<const char16_t*>& ANoms) {
  std::string texte;
  for (const char16_t* nom : ANoms) texte += (texte.empty() ? "" : ", ") + VersUtf8(nom);
  return texte;
}

}  // namespace

void VerifierDeclarations(const std::vector<TDeclaration>& ADeclarations, const TAttendu* AAttendus,
                          size_t ANombreAttendus) {
  ASSERT_EQ(ADeclarations.size(), ANombreAttendus);
  for (size_t i = 0; i < ADeclarations.size(); ++i) {
    const TDeclaration& d = ADeclarations[i];
    const TAttendu& a = AAttendus[i];
    ASSERT_STREQ(d.Nom, a.Nom);
    EXPECT_EQ(VersUtf8(GUIDToString(d.IID)), a.GUID) << d.Nom;
    EXPECT_EQ(JoindreOperations(d.Operations), a.Operations) << d.Nom;
  }
}

void VerifierGettersSansService(const std::vector<TDeclaration>& ADeclarations) {
  for (const TDeclaration& d : ADeclarations) {
    TListeProxiesServicesInvocables liste;
    try {
      d.Getter(&liste);
      ADD_FAILURE() << d.Nom << ": no exception";
    } catch (const Exception& E) {
      EXPECT_EQ(VersUtf8(E.Message()), "Service non recensé " + VersUtf8(GUIDToString(d.IID))) << d.Nom;
    }
    // A base without a list has no service either.
    EXPECT_THROW(d.Getter(nullptr), Exception) << d.Nom;
  }
}

}  // namespace DeclarationsEssai
