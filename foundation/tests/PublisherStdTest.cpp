#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/PublisherStd.h"

namespace PublisherStdTest {

namespace {

using Sujet = std::vector<Chaine>;

Sujet EnVecteur(const TDynArray<Chaine>& ATableau) { return Sujet(ATableau.begin(), ATableau.end()); }

class TPublisherEssai : public TPublisherStd {
 public:
  bool Suspendu = false;

 protected:
  bool NotificationsSuspendues() const override { return Suspendu; }
};

struct Abonne {
  std::vector<Sujet> Recus;
  std::vector<void*> Donnees;
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    Recus.emplace_back(ASuffixe.begin(), ASuffixe.end());
    Donnees.push_back(AData);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &Abonne::Recevoir); }
};

}  // namespace

TEST(PublisherStd, VocabulaireStandard) {
  const char16_t* const attendus[15] = {
      u"NotifGenerique",      u"AvantCreation",       u"ApresCreation",       u"AvantModification",
      u"ApresModification",   u"AvantSuppression",    u"ApresSuppression",    u"NotifAvantOuverture",
      u"NotifApresOuverture", u"NotifAvantFermeture", u"NotifApresFermeture", u"NotifAnnulation",
      u"NotifApModifSubst",   u"NotifAvSupprSubst",   u"NotifApSupprSubst"};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Chaine(cNomsOperations[i]), attendus[i]) << i;
  EXPECT_EQ(cNotifApresSuppression, 6);
  EXPECT_EQ(cNotifAvantOuverture, 7);
  EXPECT_EQ(cNotifApresFermeture, 10);
  EXPECT_EQ(cNotifAnnulationCours, 11);
  EXPECT_EQ(cNotifApresSupprSubstitut, 14);
  const Sujet racines{cRacineApplication, cRacineBase,  cRacineXics,     cRacineParamBase,
                      cRacineApi,         cRacineHebdo, cRacineRessource};
  EXPECT_EQ(racines, (Sujet{u"APPLICATION", u"BASE", u"XICS", u"PARAMBASE", u"API", u"HEBDO", u"RESSOURCE"}));
}

TEST(PublisherStd, EvenementApi) {
  struct Cas {
    TypeOperation operation;
    int32_t article;
    Sujet attendu;
  };
  const Cas cas[] = {
      {cNotifGenerique, 0, {u"API", u"Obj"}},
      {cNotifGenerique, 5, {u"API", u"Obj", u"NotifGenerique", u"5"}},
      {cNotifAvantCreation, 0, {u"API", u"Obj", u"AvantCreation"}},
      {cNotifApresSuppression, 12, {u"API", u"Obj", u"ApresSuppression", u"12"}},
      {cNotifApresModification, -3, {u"API", u"Obj", u"ApresModification", u"-3"}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EnVecteur(TPublisherStd::EvenementApi(u"Obj", c.operation, c.article)), c.attendu)
        << int(c.operation) << " " << c.article;
  EXPECT_EQ(EnVecteur(TPublisherStd::EvenementApi(Sujet{u"a", u"b"})), (Sujet{u"API", u"a", u"b"}));
  EXPECT_EQ(EnVecteur(TPublisherStd::EvenementApi(Sujet{})), (Sujet{u"API"}));
}

TEST(PublisherStd, EvenementApiHebdo) {
  EXPECT_EQ(EnVecteur(TPublisherStd::EvenementApiHebdo(cNotifAnnulationCours, 0)),
            (Sujet{u"HEBDO", u"NotifAnnulation"}));
  EXPECT_EQ(EnVecteur(TPublisherStd::EvenementApiHebdo(cNotifApresModifSubstitut, 7)),
            (Sujet{u"HEBDO", u"NotifApModifSubst", u"7"}));
  EXPECT_EQ(EnVecteur(TPublisherStd::EvenementApiHebdo(cNotifAvantSupprSubstitut, 0, 0)),
            (Sujet{u"HEBDO", u"NotifAvSupprSubst", u"0", u"0"}));
  EXPECT_EQ(EnVecteur(TPublisherStd::EvenementApiHebdo(cNotifApresSupprSubstitut, 3, 4)),
            (Sujet{u"HEBDO", u"NotifApSupprSubst", u"3", u"4"}));
}

TEST(PublisherStd, QuelleOperationEtQuelArticle) {
  struct CasOp {
    Chaine morceau;
    TypeOperation attendu;
  };
  const CasOp operations[] = {
      {u"NotifGenerique", cNotifGenerique},
      {u"AvantCreation", cNotifAvantCreation},
      {u"ApresCreation", cNotifApresCreation},
      {u"AvantModification", cNotifAvantModification},
      {u"ApresModification", cNotifApresModification},
      {u"AvantSuppression", cNotifAvantSuppression},
      {u"ApresSuppression", cNotifApresSuppression},
      {u"NotifAvantOuverture", cNotifGenerique},  // not a TypeOperation
      {u"avantcreation", cNotifGenerique},        // exact comparison
      {u"", cNotifGenerique},
  };
  for (const CasOp& c : operations)
    EXPECT_EQ(TPublisherStd::QuelleOperation(c.morceau), c.attendu) << VersUtf8(c.morceau);

  struct CasArticle {
    Chaine morceau;
    int32_t attendu;
  };
  const CasArticle articles[] = {
      {u"12", 12},
      {u"0", 0},
      {u"-4", -4},
      {u"+7", 7},
      {u"", 0},
      {u"12a", 0},
      {u"$1F", 0},
      {u"0x10", 0},
      {u" 5", 0},
      {u"-", 0},
      {u"2147483647", 2147483647},
      {u"2147483648", 0},
      {u"AvantCreation", 0},
  };
  for (const CasArticle& c : articles)
    EXPECT_EQ(TPublisherStd::QuelArticle(c.morceau), c.attendu) << VersUtf8(c.morceau);
}

TEST(PublisherStd, DecodeursDeSuffixe) {
  int32_t article = -1;
  Chaine nom;
  EXPECT_EQ(TPublisherStd::Article(Sujet{u"42", u"x"}), 42);
  EXPECT_EQ(TPublisherStd::Article(Sujet{}), 0);

  EXPECT_EQ(TPublisherStd::OpEtArticle(Sujet{u"ApresCreation", u"9"}, article), cNotifApresCreation);
  EXPECT_EQ(article, 9);
  EXPECT_EQ(TPublisherStd::OpEtArticle(Sujet{u"AvantSuppression"}, article), cNotifAvantSuppression);
  EXPECT_EQ(article, 0);
  EXPECT_EQ(TPublisherStd::OpEtArticle(Sujet{}, article), cNotifGenerique);
  EXPECT_EQ(article, 0);

  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(Sujet{u"TXiEleve", u"ApresModification", u"31"}, article, nom),
            cNotifApresModification);
  EXPECT_EQ(article, 31);
  EXPECT_EQ(nom, u"TXiEleve");
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(Sujet{u"TXiClasse"}, article, nom), cNotifGenerique);
  EXPECT_EQ(article, 0);
  EXPECT_EQ(nom, u"TXiClasse");
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(Sujet{}, article, nom), cNotifGenerique);
  EXPECT_EQ(nom, u"");

  EXPECT_EQ(TPublisherStd::OpEtParametre(Sujet{u"ApresModification", u"Couleur"}, nom),
            cNotifApresModification);
  EXPECT_EQ(nom, u"Couleur");
  EXPECT_EQ(TPublisherStd::OpEtParametre(Sujet{u"AvantCreation"}, nom), cNotifAvantCreation);
  EXPECT_EQ(nom, u"");
}

TEST(PublisherStd, NotifierApiEtSuspension) {
  TPublisherEssai pub;
  Abonne api, hebdo;
  pub.Abonner(Sujet{u"API"}, api.Callback());
  pub.Abonner(Sujet{u"HEBDO"}, hebdo.Callback());
  int donnee = 0;
  pub.NotifierApi(u"TableX", cNotifAvantCreation, &donnee, 12);
  pub.NotifierApiHebdo(cNotifAnnulationCours, 4, &donnee);
  pub.NotifierApiHebdo(cNotifApresModifSubstitut, 1, 2, &donnee);
  ASSERT_EQ(api.Recus.size(), 1u);
  EXPECT_EQ(api.Recus[0], (Sujet{u"TableX", u"AvantCreation", u"12"}));
  EXPECT_EQ(api.Donnees[0], &donnee);
  EXPECT_EQ(hebdo.Recus,
            (std::vector<Sujet>{{u"NotifAnnulation", u"4"}, {u"NotifApModifSubst", u"1", u"2"}}));

  pub.Suspendu = true;
  pub.NotifierApi(u"TableX", cNotifAvantCreation, &donnee, 12);
  pub.NotifierApiHebdo(cNotifAnnulationCours, 4, &donnee);
  pub.NotifierApiHebdo(cNotifAnnulationCours, 4, 5, &donnee);
  EXPECT_EQ(api.Recus.size(), 1u);
  EXPECT_EQ(hebdo.Recus.size(), 2u);

  // The blocking counter is only read by callers: it stops nothing.
  pub.Suspendu = false;
  pub.BloquerApi();
  pub.NotifierApi(u"TableX", cNotifGenerique, nullptr);
  EXPECT_EQ(api.Recus.size(), 2u);
  EXPECT_EQ(api.Recus[1], (Sujet{u"TableX"}));
}

TEST(PublisherStd, InhibitionDeLAffichage) {
  TPublisherEssai pub;
  Abonne api, racine, base;
  pub.Abonner(Sujet{u"API"}, api.Callback());
  pub.AbonnerATout(racine.Callback());
  pub.Abonner(Sujet{u"BASE"}, base.Callback());
  const Sujet chemin{u"API", u"TableX", u"AvantCreation", u"12"};

  pub.InhiberAffichage();
  pub.InhiberAffichage();
  pub.DesinhiberAffichage();
  pub.Notifier(chemin, nullptr);
  pub.NotifierApi(u"TableX", cNotifAvantCreation, nullptr, 12);
  EXPECT_TRUE(api.Recus.empty());
  EXPECT_TRUE(racine.Recus.empty());
  pub.Notifier(Sujet{u"BASE"}, nullptr);  // other roots flow
  EXPECT_EQ(base.Recus.size(), 1u);

  pub.DesinhiberAffichage();
  pub.Notifier(chemin, nullptr);
  EXPECT_EQ(api.Recus.size(), 1u);
  EXPECT_EQ(racine.Recus.size(), 2u);

  // More releases than inhibitions change nothing.
  pub.DesinhiberAffichage();
  pub.InhiberAffichage();
  pub.Notifier(chemin, nullptr);
  EXPECT_EQ(api.Recus.size(), 1u);
  pub.DesinhiberAffichage();
  pub.Notifier(chemin, nullptr);
  EXPECT_EQ(api.Recus.size(), 2u);
}

TEST(PublisherStd, BlocageApi) {
  TPublisherEssai pub;
  EXPECT_FALSE(pub.GetBlocageApi());
  pub.DebloquerApi();  // never below 0
  pub.BloquerApi();
  EXPECT_TRUE(pub.GetBlocageApi());
  pub.BloquerApi();
  pub.DebloquerApi();
  EXPECT_TRUE(pub.GetBlocageApi());
  pub.DebloquerApi();
  EXPECT_FALSE(pub.GetBlocageApi());
}

}  // namespace PublisherStdTest
