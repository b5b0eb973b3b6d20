// Order behaviours: each hands the order to the interlocutor's matching
// sending, passes the special authorisations on unchanged, and answers its
// refusals as error results naming the behaviour or the object's class.
#include "datacore/ComportementCS.h"

#include <gtest/gtest.h>

#include "datacore/tests/InterlocuteurOrdresEssai.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/Erreur.h"

namespace ComportementCSTest {

class TCommandeComportementCS : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeComportementCS, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
  void Traiter(IPtr<IResultat>& AResultat) override {
    ++FTraitements;
    AResultat = NouvelleErreur(u"traitée ici");
  }
  int FTraitements = 0;
};

MK_DEFINIR_SERIALIZABLE(TCommandeComportementCS, TCommandeReseau)

class ComportementCS : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    TCommandeComportementCS::GetMetaInfoClasse();
  }
};

TEST_F(ComportementCS, ChaqueComportementReseauPasseParSonInterface) {
  struct Cas {
    const char* nom;
    TypeClasseComportement comportement;
  };
  const Cas cas[] = {{"synchrone", TComportementSynchrone::Classe()},
                     {"asynchrone", TComportementAsynchrone::Classe()}};
  for (const Cas& k : cas) {
    const IPtr<TInterlocuteurOrdresEssai> interlocuteur(new TInterlocuteurOrdresEssai(8));
    TCommandeComportementCS commande(interlocuteur.get());
    IPtr<IResultat> resultat;
    k.comportement->Envoyer(&commande, interlocuteur.get(), 2, resultat);
    ASSERT_EQ(interlocuteur->Envois.size(), 1u) << k.nom;
    EXPECT_EQ(interlocuteur->Envois[0].Mode, k.nom);
    EXPECT_EQ(interlocuteur->Envois[0].AutorisationsSpeciales, 2) << k.nom;
    EXPECT_EQ(commande.FTraitements, 0) << k.nom;
  }
}

TEST_F(ComportementCS, RefusEnResultatsDErreur) {
  const IPtr<TInterlocuteurOrdresEssai> nonReseau(new TInterlocuteurOrdresEssai(1, false));
  TCommandeComportementCS commande(nonReseau.get());
  TObjetInterfacable pasUnOrdre(false);
  struct Cas {
    const char* nom;
    TypeClasseComportement comportement;
    TObject* objet;
    IInterlocuteur* interlocuteur;
    const char16_t* message;  // nullptr: nil result
  };
  const Cas cas[] = {
      {"synchrone sans réseau", TComportementSynchrone::Classe(), &commande, nonReseau.get(),
       u"Le comportement client serveur TComportementSynchrone n'est pas implémenté par la classe"},
      {"asynchrone sans réseau", TComportementAsynchrone::Classe(), &commande, nonReseau.get(),
       u"Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe"},
      {"synchrone sans interlocuteur", TComportementSynchrone::Classe(), &commande, nullptr, nullptr},
      {"asynchrone sans interlocuteur", TComportementAsynchrone::Classe(), &commande, nullptr, nullptr},
      {"local sur autre chose qu'un ordre", TComportementLocal::Classe(), &pasUnOrdre, nullptr,
       u"L'objet de classe TObjetInterfacable n'est pas un TOrdreReseau"},
  };
  for (const Cas& k : cas) {
    IPtr<IResultat> resultat = NouvelleErreur(u"avant");
    k.comportement->Envoyer(k.objet, k.interlocuteur, 0, resultat);
    if (k.message == nullptr) {
      EXPECT_FALSE(resultat) << k.nom;
      continue;
    }
    ASSERT_TRUE(resultat) << k.nom;
    EXPECT_TRUE(resultat->EstErreur()) << k.nom;
    EXPECT_EQ(resultat->GetMessage(), k.message) << k.nom;
  }
  EXPECT_EQ(commande.FTraitements, 0);
}

TEST_F(ComportementCS, LocalExecuteSansLInterlocuteur) {
  const IPtr<TInterlocuteurOrdresEssai> interlocuteur(new TInterlocuteurOrdresEssai(1));
  TCommandeComportementCS commande(interlocuteur.get());
  IPtr<IResultat> resultat;
  TComportementLocal::Classe()->Envoyer(&commande, interlocuteur.get(), 7, resultat);
  EXPECT_EQ(commande.FTraitements, 1);
  EXPECT_TRUE(interlocuteur->Envois.empty());
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"traitée ici");
}

}  // namespace ComportementCSTest
