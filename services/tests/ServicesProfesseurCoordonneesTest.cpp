// The teachers' service: his contact row, on a small school base with the
// real contact service. Each contact field made on a teacher without
// contact row creates one of the defaults holding it, then changes that
// same row; the mobile's number and dialling code keep each other; the
// e-mail goes through the contact service's rule on a new row too; a
// contact service refusal undoes the row it made; the default teacher is
// refused; the whole record and the switch to another row; the permission
// profile and the recipients.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ProfesseursCoordonneesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_Ville.h"

namespace ServicesProfesseurCoordonneesTest {

using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

constexpr char16_t kRefusParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";

class ProfesseurCoordonnees : public TProfesseursCoordonneesEssai {
 protected:
  TypeCoordonnees Contact(uint32_t ANumeroProfesseur) const {
    return Lire(Coordonnees(), Professeur(ANumeroProfesseur).NumeroCoordonnees);
  }
  uint32_t Ville(const Chaine& ANom) {
    return LignesEssai::CreerLigne<TypeVille>(*Base().XiVille(), [&](TypeVille& V) { V.Libelle = ANom; });
  }
  uint32_t Pays(const Chaine& ANom) {
    return LignesEssai::CreerLigne<TypePays>(*Base().XiPays(), [&](TypePays& P) {
      P.Code = ANom;
      P.Nom = ANom;
      P.Nationalite = ANom;
    });
  }
};

// One contact field: what the first and the second call give, and what the
// contact row then holds.
struct CasChamp {
  const char* Nom;
  std::function<void(IServiceProfesseur&, uint32_t, int)> Modifier;  // the value of call 0 or 1
  std::function<std::string(const TypeCoordonnees&)> Champ;
  std::string Premier;
  std::string Second;
};

std::string Texte(const Chaine& AChaine) { return VersUtf8(AChaine); }
std::string Oui(bool AValeur) { return AValeur ? "oui" : "non"; }

TEST_F(ProfesseurCoordonnees, ChaqueChampCreeLaLigneDeContactPuisLaModifie) {
  const uint32_t villes[] = {Ville(u"Rennes"), Ville(u"Brest")};
  const uint32_t pays[] = {Pays(u"Essailand"), Pays(u"Autreland")};
  const Chaine textes[] = {u"premier", u"second"};
  const std::vector<CasChamp> cas = {
      {"Adresse1", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierAdresse1(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.Adresse1); }, "premier", "second"},
      {"Adresse2", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierAdresse2(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.Adresse2); }, "premier", "second"},
      {"Adresse3", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierAdresse3(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.Adresse3); }, "premier", "second"},
      {"Adresse4", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierAdresse4(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.Adresse4); }, "premier", "second"},
      {"CodePostal", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierCodePostal(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.CodePostal); }, "premier", "second"},
      {"Ville", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierVille(P, villes[k]); },
       [&](const TypeCoordonnees& C) {
         return std::to_string(C.NumeroVille == villes[0] ? 0 : C.NumeroVille == villes[1] ? 1 : 9);
       },
       "0", "1"},
      {"Pays", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierPays(P, pays[k]); },
       [&](const TypeCoordonnees& C) {
         return std::to_string(C.NumeroPays == pays[0] ? 0 : C.NumeroPays == pays[1] ? 1 : 9);
       },
       "0", "1"},
      {"TelephoneFixe", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierTelephoneFixe(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.TelephoneFixe); }, "premier", "second"},
      {"TelephonePortable",
       [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierTelephonePortable(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.TelephonePortable.Numero); }, "premier", "second"},
      {"Indicatif", [&](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierIndicatif(P, textes[k]); },
       [](const TypeCoordonnees& C) { return Texte(C.TelephonePortable.Indicatif); }, "premier", "second"},
      {"AccepteSMS", [](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierAccepteSMS(P, k == 0); },
       [](const TypeCoordonnees& C) { return Oui(C.SMSAutorise); }, "oui", "non"},
      {"AccepteEmail", [](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierAccepteEmail(P, k == 0); },
       [](const TypeCoordonnees& C) { return Oui(C.EmailAutorise); }, "oui", "non"},
      // Paper mail is consented by default.
      {"AccepteCourrier", [](IServiceProfesseur& S, uint32_t P, int k) { S.ModifierAccepteCourrier(P, k == 1); },
       [](const TypeCoordonnees& C) { return Oui(C.CourrierPapierAutorise); }, "non", "oui"},
  };
  TypeCoordonnees defauts;
  Coordonnees().InitialiserArticle(defauts);
  for (const CasChamp& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t professeur = Creer(Chaine(u"P") + DepuisUtf8(c.Nom));
    ASSERT_EQ(Professeur(professeur).NumeroCoordonnees, 0u);
    const int32_t lignes = Coordonnees().NbArticles();

    c.Modifier(*Service, professeur, 0);
    const uint32_t contact = Professeur(professeur).NumeroCoordonnees;
    ASSERT_TRUE(Coordonnees().ArticleExiste(contact));
    EXPECT_EQ(Coordonnees().NbArticles(), lignes + 1);
    EXPECT_EQ(c.Champ(Contact(professeur)), c.Premier);
    EXPECT_NE(c.Champ(defauts), c.Premier);

    c.Modifier(*Service, professeur, 1);
    EXPECT_EQ(Professeur(professeur).NumeroCoordonnees, contact);
    EXPECT_EQ(Coordonnees().NbArticles(), lignes + 1);
    EXPECT_EQ(c.Champ(Contact(professeur)), c.Second);
  }
}

TEST_F(ProfesseurCoordonnees, LeNumeroEtLIndicatifDuPortableSeGardentLUnLAutre) {
  const uint32_t professeur = Creer(u"MOBILE");
  Service->ModifierIndicatif(professeur, u"+33");
  Service->ModifierTelephonePortable(professeur, u"0601020304");
  EXPECT_EQ(Contact(professeur).TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(Contact(professeur).TelephonePortable.Numero, u"0601020304");
  Service->ModifierIndicatif(professeur, u"+32");
  EXPECT_EQ(Contact(professeur).TelephonePortable.Indicatif, u"+32");
  EXPECT_EQ(Contact(professeur).TelephonePortable.Numero, u"0601020304");
  Service->ModifierTelephonePortable(professeur, u"0700000000");
  EXPECT_EQ(Contact(professeur).TelephonePortable.Indicatif, u"+32");
  EXPECT_EQ(Contact(professeur).TelephonePortable.Numero, u"0700000000");
}

TEST_F(ProfesseurCoordonnees, EmailParLeServiceDesContactsMemeSurUneLigneNouvelle) {
  const uint32_t professeur = Creer(u"COURRIEL");
  const int32_t lignes = Coordonnees().NbArticles();
  Service->ModifierEmail(professeur, u"prof@ecole.fr", true);
  ASSERT_NE(Professeur(professeur).NumeroCoordonnees, 0u);
  EXPECT_EQ(Coordonnees().NbArticles(), lignes + 1);
  const TypeCoordonnees apres = Contact(professeur);
  EXPECT_EQ(apres.Email, u"prof@ecole.fr");

  // The same address given to a contact row of the defaults through the
  // contact service: the consent it gets is the contact service's.
  TypeCoordonnees temoin;
  Coordonnees().InitialiserArticle(temoin);
  uint32_t numeroTemoin = 0;
  const IPtr<IServiceCoordonnees> contacts = ServicesInvocables::Service<IServiceCoordonnees>(B.Liste());
  contacts->CreerSurModele(temoin, numeroTemoin);
  contacts->ModifierEmail(numeroTemoin, u"prof@ecole.fr", true);
  EXPECT_EQ(static_cast<bool>(apres.EmailAutorise), static_cast<bool>(Lire(Coordonnees(), numeroTemoin).EmailAutorise));

  // The second address changes the same row.
  Service->ModifierEmail(professeur, u"autre@ecole.fr", false);
  EXPECT_EQ(Coordonnees().NbArticles(), lignes + 2);
  EXPECT_EQ(Contact(professeur).Email, u"autre@ecole.fr");
}

TEST_F(ProfesseurCoordonnees, UnRefusDuServiceDesContactsNeLaisseAucuneLigne) {
  const uint32_t professeur = Creer(u"REFUS");
  const std::string avant = B.EtatComplet();
  // A town that does not exist: the contact table refuses the new row, and
  // the transaction leaves neither a row nor a number behind.
  EXPECT_NE(MessageDe([&] { Service->ModifierVille(professeur, 987654); }), u"(aucune exception)");
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(ProfesseurCoordonnees, LeProfesseurParDefautEstRefuseSansChangement) {
  const uint32_t defaut = CreerParDefaut();
  TypeCoordonnees coordonnees;
  Coordonnees().InitialiserArticle(coordonnees);
  const std::vector<std::pair<const char*, std::function<void()>>> appels = {
      {"ModifierAdresse1", [&] { Service->ModifierAdresse1(defaut, u"rue"); }},
      {"ModifierIndicatif", [&] { Service->ModifierIndicatif(defaut, u"+33"); }},
      {"ModifierAccepteCourrier", [&] { Service->ModifierAccepteCourrier(defaut, true); }},
      {"ModifierEmail", [&] { Service->ModifierEmail(defaut, u"a@b.fr", true); }},
      {"ModifierCoordonnees", [&] { Service->ModifierCoordonnees(defaut, coordonnees); }},
      {"ModifierNumeroCoordonnees", [&] { Service->ModifierNumeroCoordonnees(defaut, 0, false); }},
      {"ModifierDestinataireInfosGenerales", [&] { Service->ModifierDestinataireInfosGenerales(defaut, true); }},
      {"ModifierDestinataireInfosParent", [&] { Service->ModifierDestinataireInfosParent(defaut, true); }},
  };
  const std::string avant = B.EtatComplet();
  for (const auto& [nom, appel] : appels) {
    EXPECT_EQ(MessageDe(appel), kRefusParDefaut) << nom;
    EXPECT_EQ(B.EtatComplet(), avant) << nom;
  }
}

TEST_F(ProfesseurCoordonnees, UnProfesseurAbsentEstRefuse) {
  for (const auto& appel : std::vector<std::function<void()>>{[&] { Service->ModifierAdresse2(4242, u"rue"); },
                                                              [&] { Service->ModifierEmail(4242, u"a@b.fr", true); },
                                                              [&] { Service->ModifierAutorisation(4242, 0); }}) {
    try {
      appel();
      ADD_FAILURE() << "accepté";
    } catch (const EExceptionArticleInexistant&) {
    }
  }
}

TEST_F(ProfesseurCoordonnees, LaFicheEntiereCreeePuisRemplacee) {
  const uint32_t professeur = Creer(u"FICHE");
  TypeCoordonnees fiche;
  Coordonnees().InitialiserArticle(fiche);
  fiche.Adresse1 = u"1 rue Haute";
  fiche.Email = u"fiche@ecole.fr";
  Service->ModifierCoordonnees(professeur, fiche);
  const uint32_t contact = Professeur(professeur).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(contact));
  EXPECT_EQ(Contact(professeur).Adresse1, u"1 rue Haute");

  fiche.Adresse1 = u"2 rue Basse";
  Service->ModifierCoordonnees(professeur, fiche);
  EXPECT_EQ(Professeur(professeur).NumeroCoordonnees, contact);
  EXPECT_EQ(Contact(professeur).Adresse1, u"2 rue Basse");
  EXPECT_EQ(Contact(professeur).Email, u"fiche@ecole.fr");
}

TEST_F(ProfesseurCoordonnees, VersUneAutreLigneAvecOuSansSuppressionDeLAncienne) {
  const uint32_t professeur = Creer(u"BASCULE");
  Service->ModifierAdresse1(professeur, u"ancienne");
  const uint32_t ancienne = Professeur(professeur).NumeroCoordonnees;
  const uint32_t nouvelle = B.CreerCoordonnees(u"nouvelle@ecole.fr");
  Service->ModifierNumeroCoordonnees(professeur, nouvelle, false);
  EXPECT_EQ(Professeur(professeur).NumeroCoordonnees, nouvelle);
  EXPECT_TRUE(Coordonnees().ArticleExiste(ancienne));

  const uint32_t troisieme = B.CreerCoordonnees(u"troisieme@ecole.fr");
  Service->ModifierNumeroCoordonnees(professeur, troisieme, true);
  EXPECT_EQ(Professeur(professeur).NumeroCoordonnees, troisieme);
  EXPECT_FALSE(Coordonnees().ArticleExiste(nouvelle));
}

TEST_F(ProfesseurCoordonnees, ProfilDAutorisationsVerifie) {
  const uint32_t professeur = Creer(u"PROFIL");
  const uint32_t profil = LignesEssai::CreerLigne<TypeAutorisationProfesseur>(
      *Base().XiAutorisationProfesseur(), [](TypeAutorisationProfesseur& A) { A.Libelle = u"second"; });
  ASSERT_NE(profil, 0u);
  Service->ModifierAutorisation(professeur, profil);
  EXPECT_EQ(Professeur(professeur).NumeroAutorisation, profil);
  const std::string avant = B.EtatComplet();
  try {
    Service->ModifierAutorisation(professeur, 99999);
    ADD_FAILURE() << "accepté";
  } catch (const EExceptionArticleInexistant&) {
  }
  EXPECT_EQ(B.EtatComplet(), avant);
  // 0 passes the service's check; the teacher table, which requires a
  // profile, refuses it.
  EXPECT_EQ(MessageDe([&] { Service->ModifierAutorisation(professeur, 0); }),
            u"Erreur de référencement : TXiProfesseur : NumeroAutorisation -> TXiAutorisationProfesseur");
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(ProfesseurCoordonnees, FormesTableauChacunSeul) {
  const uint32_t a = Creer(u"TABA");
  const uint32_t b = Creer(u"TABB");
  const uint32_t defaut = CreerParDefaut();
  const std::vector<uint32_t> tous{a, defaut, b};

  const IPtr<IResultatOperationTableau> courriels =
      Partiel(Service->ModifierEmailTableau(tous, u"liste@ecole.fr", false, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(courriels, nullptr);
  EXPECT_EQ(courriels->NombreReussites(), 2);
  EXPECT_EQ(Numeros(courriels->NumerosEnErreur()), std::vector<uint32_t>{defaut});
  EXPECT_EQ(Contact(a).Email, u"liste@ecole.fr");
  EXPECT_EQ(Contact(b).Email, u"liste@ecole.fr");

  // Under OOT_AnnulerSiErreur the refusal reaches the caller; the teacher
  // before it keeps his change, made on its own.
  EXPECT_NE(MessageDe([&] { Service->ModifierDestinataireInfosParentTableau(tous, true, OOT_AnnulerSiErreur); }),
            u"(aucune exception)");
  EXPECT_TRUE(Professeur(a).DestinataireInfosParent);
  EXPECT_FALSE(Professeur(b).DestinataireInfosParent);

  EXPECT_EQ(Service->ModifierAutorisationConsultationCDTTableau({a, b}, true, OOT_ContinuerSiErreur), nullptr);
  EXPECT_TRUE(Professeur(a).ConsultationCDTAutorisee);
  EXPECT_TRUE(Professeur(b).ConsultationCDTAutorisee);
  Service->ModifierDestinataireInfosGeneralesTableau({a}, true, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Professeur(a).DestinataireInfosGenerales);
}

}  // namespace ServicesProfesseurCoordonneesTest
