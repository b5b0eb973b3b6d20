// The kit's forms on Qt's off-screen platform: the screen's list of forms
// and the global form finder that reaches a form by its name.
#include "ui/kit/Fiche.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Conversions.h"
#include "ui/kit/tests/KitEssai.h"

namespace FicheTest {

using Fiches = KitEssai::TEssaiFenetres;

std::unique_ptr<TCustomForm> Fiche(const Chaine& ANom) {
  auto fiche = std::make_unique<TCustomForm>(nullptr);
  fiche->Name = ANom;
  return fiche;
}

TEST_F(Fiches, LaListeDesFichesSuitLeurVie) {
  const size_t avant = TCustomForm::Fiches().size();
  auto premiere = Fiche(u"Premiere");
  auto seconde = Fiche(u"Seconde");
  const std::vector<TCustomForm*>& fiches = TCustomForm::Fiches();
  ASSERT_EQ(fiches.size(), avant + 2);
  EXPECT_EQ(fiches[avant], premiere.get());
  EXPECT_EQ(fiches[avant + 1], seconde.get());
  premiere.reset();
  ASSERT_EQ(TCustomForm::Fiches().size(), avant + 1);
  EXPECT_EQ(TCustomForm::Fiches()[avant], seconde.get());
}

TEST_F(Fiches, LaRechercheGlobaleTrouveLaPremiereFicheDeCeNom) {
  auto globale = Fiche(u"FicheGlobale");
  auto homonyme = Fiche(u"ficheglobale");
  auto autre = Fiche(u"Autre");
  auto sansNom = Fiche(Chaine());
  struct TCas {
    const char16_t* Nom;
    TCustomForm* Trouvee;
  };
  const TCas cas[] = {{u"FicheGlobale", globale.get()},
                      {u"FICHEGLOBALE", globale.get()},
                      {u"autre", autre.get()},
                      {u"Inconnue", nullptr},
                      {u"", nullptr}};
  for (const TCas& c : cas) EXPECT_EQ(TCustomForm::TrouverFiche(c.Nom), c.Trouvee) << VersUtf8(c.Nom);
  // Freed, the first leaves the list: the next of the name is found.
  globale.reset();
  EXPECT_EQ(TCustomForm::TrouverFiche(u"FicheGlobale"), homonyme.get());
  homonyme.reset();
  EXPECT_EQ(TCustomForm::TrouverFiche(u"FicheGlobale"), nullptr);
}

TEST_F(Fiches, UneFichePoseeDansUneAutreFenetreNEstPasTrouvee) {
  auto hote = Fiche(u"Hote");
  auto posee = Fiche(u"Posee");
  EXPECT_EQ(TCustomForm::TrouverFiche(u"Posee"), posee.get());
  posee->SetParent(hote.get());
  EXPECT_EQ(TCustomForm::TrouverFiche(u"Posee"), nullptr);
  EXPECT_EQ(TCustomForm::TrouverFiche(u"Hote"), hote.get());
  posee->SetParent(nullptr);
}

}  // namespace FicheTest
