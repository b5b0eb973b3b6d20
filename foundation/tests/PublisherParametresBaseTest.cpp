#include "foundation/PublisherParametresBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/ParametresBase.h"

namespace PublisherParametresBaseTest {

namespace {

using Sujet = std::vector<Chaine>;

class TParametresGrille : public TParametresBase {
  MK_CLASSE(TParametresGrille);

 public:
  void Initialiser() override {}
  void ExecuterOperation(uint32_t, TDictionnaireParametres&) override {}
};

MK_DEFINIR_CLASSE(TParametresGrille, TParametresBase, nullptr)

class TPublisherEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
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

Sujet EnVecteur(const TDynArray<Chaine>& ATableau) { return Sujet(ATableau.begin(), ATableau.end()); }

}  // namespace

TEST(PublisherParametresBase, CheminsDesSujets) {
  TParametresGrille bloc;
  EXPECT_EQ(EnVecteur(TPublisherParametresBase::SujetParametreBase(&bloc, cNotifApresModification, u"JOURSOUVRES")),
            (Sujet{u"PARAMBASE", u"TParametresGrille", u"ApresModification", u"JOURSOUVRES"}));
  EXPECT_EQ(EnVecteur(TPublisherParametresBase::SujetParametreBase(&bloc, cNotifGenerique, u"JOURSOUVRES")),
            (Sujet{u"PARAMBASE", u"TParametresGrille"}));
  EXPECT_EQ(EnVecteur(TPublisherParametresBase::SujetParametreBase(&bloc, cNotifAvantCreation, u"")),
            (Sujet{u"PARAMBASE", u"TParametresGrille", u"AvantCreation"}));
  EXPECT_EQ(EnVecteur(TPublisherParametresBase::SujetParametreBase(&bloc, cNotifApresSuppression, u"X")),
            (Sujet{u"PARAMBASE", u"TParametresGrille", u"ApresSuppression", u"X"}));
}

TEST(PublisherParametresBase, AbonnementParReglageEtParOperation) {
  TPublisherEssai publisher;
  TParametresGrille bloc;
  Abonne unReglage, touteOperation, toutLeBloc;
  EXPECT_TRUE(publisher.GestionAbonnementParametreBase(true, unReglage.Callback(), &bloc, u"JOURSOUVRES",
                                                       cNotifApresModification));
  EXPECT_TRUE(publisher.GestionAbonnementParametreBase(true, touteOperation.Callback(), &bloc, u"",
                                                       cNotifApresModification));
  EXPECT_TRUE(publisher.GestionAbonnementParametreBase(true, toutLeBloc.Callback(), &bloc, u"", cNotifGenerique));
  // The same callback twice on one topic is refused.
  EXPECT_FALSE(publisher.GestionAbonnementParametreBase(true, toutLeBloc.Callback(), &bloc, u"", cNotifGenerique));

  int donnee = 0;
  publisher.NotifierParametreBase(&bloc, cNotifApresModification, u"JOURSOUVRES", &donnee);
  publisher.NotifierParametreBase(&bloc, cNotifApresModification, u"NS", nullptr);
  publisher.NotifierParametreBase(&bloc, cNotifAvantModification, u"NS", nullptr);

  EXPECT_EQ(unReglage.Recus, (std::vector<Sujet>{Sujet{}}));
  EXPECT_EQ(unReglage.Donnees[0], &donnee);
  EXPECT_EQ(touteOperation.Recus, (std::vector<Sujet>{{u"JOURSOUVRES"}, {u"NS"}}));
  EXPECT_EQ(toutLeBloc.Recus.size(), 3u);
  EXPECT_EQ(toutLeBloc.Recus[2], (Sujet{u"AvantModification", u"NS"}));

  EXPECT_TRUE(publisher.GestionAbonnementParametreBase(false, unReglage.Callback(), &bloc, u"JOURSOUVRES",
                                                       cNotifApresModification));
  publisher.NotifierParametreBase(&bloc, cNotifApresModification, u"JOURSOUVRES", nullptr);
  EXPECT_EQ(unReglage.Recus.size(), 1u);
}

}  // namespace PublisherParametresBaseTest
