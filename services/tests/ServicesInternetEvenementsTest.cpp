// The events of the web spaces' agenda, on the test base: values stored as
// they come (an event may end before it starts), the one-field changes, the
// author and locked flag behind the may-modify check, the deletion with the
// event's publics and document links (the two relation services recording
// doubles that delete the rows they are given, or fail on cue, then the
// real relation services), the array deletion under each option, and the
// registration.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceTrv_InternetEvenement.h"
#include "services/communication/ImplServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationEvenementPublic.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InternetEvenement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementPublic.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

namespace ServicesInternetEvenementsTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cInexistant = u"Article inexistant";

class Evenements : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    D = std::make_unique<TDoublesServices>(B.Liste());
    // Each relation service deletes the rows of the array it is given.
    D->Simuler(DescriptionServiceInternetRelationEvenementPublic, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceInternetRelationEvenementPublic, ASlot, u"SupprimerTableau"))
        for (const uint32_t n : Tableau(A, 1)) Base().XiInternetRelationEvenementPublic()->Supprimer(n);
    });
    D->Simuler(DescriptionServiceInternetRelationEvenementDocJointEtablissement, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceInternetRelationEvenementDocJointEtablissement, ASlot, u"SupprimerTableau"))
        for (const uint32_t n : Tableau(A, 1)) Base().XiInternetRelationEvenementDocJointEtablissement()->Supprimer(n);
    });
    CreerService<TServiceInternetEvenement>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceInternetEvenement>(B.Liste());
  }
  void TearDown() override {
    S = nullptr;
    D.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiInternetEvenement& Xi() const { return *Base().XiInternetEvenement(); }
  TypeInternetEvenement Evenement(uint32_t ANumero) const { return Lire(Xi(), ANumero); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), Base().XiInternetRelationEvenementPublic(),
                                     Base().XiInternetRelationEvenementDocJointEtablissement(),
                                     Base().XiDocJointEtablissement()});
  }

  uint32_t Creer(const Chaine& ATitre) {
    uint32_t numero = 0;
    S->Creer(ATitre, 46000, 46001, 0.375, 0.5, false, 0xFF, u"", TypeListeInternetPublics{}, true, GIE_Autres, 0,
             tGI_Administratif, 0, false, numero);
    return numero;
  }
  uint32_t Public(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t ANumero) {
    TypeInternetRelationEvenementPublic relation{};
    relation.NumeroInternetEvenement = AEvenement;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = ANumero;
    return LigneBrute(*Base().XiInternetRelationEvenementPublic(), relation);
  }
  uint32_t LienDocument(uint32_t AEvenement, uint32_t ADocument) {
    TypeInternetRelationEvenementDocJointEtablissement lien{};
    lien.NumeroInternetEvenement = AEvenement;
    lien.NumeroDocJointEtablissement = ADocument;
    return LigneBrute(*Base().XiInternetRelationEvenementDocJointEtablissement(), lien);
  }
  uint32_t Document() {
    TypeDocJointEtablissement document{};
    document.LienExterne.LibellePublie = u"plan.pdf";
    return LigneBrute(*Base().XiDocJointEtablissement(), document);
  }

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> D;
  IPtr<IServiceInternetEvenement> S;
};

TEST_F(Evenements, CreationTelleQuelle) {
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  uint32_t numero = 0;
  // It ends the day before it starts, and its hours run backwards.
  S->Creer(u"Conseil de 6A", 46010, 46009, 0.75, 0.25, true, 0x00336699, u"Salle 12",
           TypeListeInternetPublics{InternetPublic_Parent, InternetPublic_Eleve}, true, GIE_ConseilDeClasse, 4242,
           tGI_Professeur, professeur, true, numero);
  const TypeInternetEvenement e = Evenement(numero);
  EXPECT_EQ(e.Titre, u"Conseil de 6A");
  EXPECT_EQ(static_cast<double>(e.DateDeDebut), 46010.0);
  EXPECT_EQ(static_cast<double>(e.DateDeFin), 46009.0);
  EXPECT_EQ(static_cast<double>(e.HeureDeDebut), 0.75);
  EXPECT_EQ(static_cast<double>(e.HeureDeFin), 0.25);
  EXPECT_TRUE(e.SansHoraire);
  EXPECT_EQ(e.Couleur, 0x00336699);
  EXPECT_EQ(e.Commentaire, u"Salle 12");
  EXPECT_TRUE(e.ListePublics == (TypeListeInternetPublics{InternetPublic_Parent, InternetPublic_Eleve}));
  EXPECT_TRUE(e.Publie);
  EXPECT_EQ(e.Genre, GIE_ConseilDeClasse);
  EXPECT_EQ(e.IdentQELSession, 4242u);
  EXPECT_EQ(e.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(e.NumeroIndividu, professeur);
  EXPECT_TRUE(e.Verrouille);

  // A whole record as it is.
  TypeInternetEvenement modele = e;
  modele.Titre = u"Copie";
  modele.Couleur = -1;
  S->CreerSurModele(modele, numero);
  EXPECT_EQ(Evenement(numero).Titre, u"Copie");
  EXPECT_EQ(Evenement(numero).Couleur, -1);
  EXPECT_EQ(static_cast<double>(Evenement(numero).DateDeFin), 46009.0);
}

TEST_F(Evenements, ModificationsDUnChamp) {
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  const uint32_t n = Creer(u"Sortie");
  struct Cas {
    const char* nom;
    std::function<void(uint32_t)> modifier;
    std::function<bool(const TypeInternetEvenement&)> verifier;
  };
  const Cas cas[] = {
      {"titre", [&](uint32_t N) { S->ModifierTitre(N, u"Sortie au musée"); },
       [](const TypeInternetEvenement& E) { return E.Titre == u"Sortie au musée"; }},
      {"début", [&](uint32_t N) { S->ModifierDateDeDebut(N, 46100); },
       [](const TypeInternetEvenement& E) { return static_cast<double>(E.DateDeDebut) == 46100; }},
      // Before the start, as given.
      {"fin", [&](uint32_t N) { S->ModifierDateDeFin(N, 46050); },
       [](const TypeInternetEvenement& E) { return static_cast<double>(E.DateDeFin) == 46050; }},
      {"heure de début", [&](uint32_t N) { S->ModifierHeureDeDebut(N, 0.5); },
       [](const TypeInternetEvenement& E) { return static_cast<double>(E.HeureDeDebut) == 0.5; }},
      {"heure de fin", [&](uint32_t N) { S->ModifierHeureDeFin(N, 0.125); },
       [](const TypeInternetEvenement& E) { return static_cast<double>(E.HeureDeFin) == 0.125; }},
      {"sans horaire", [&](uint32_t N) { S->ModifierSansHoraire(N, true); },
       [](const TypeInternetEvenement& E) { return static_cast<bool>(E.SansHoraire); }},
      {"couleur", [&](uint32_t N) { S->ModifierCouleur(N, 0x0000FF00); },
       [](const TypeInternetEvenement& E) { return E.Couleur == 0x0000FF00; }},
      {"commentaire", [&](uint32_t N) { S->ModifierCommentaire(N, u"Prévoir un repas"); },
       [](const TypeInternetEvenement& E) { return E.Commentaire == u"Prévoir un repas"; }},
      {"publics", [&](uint32_t N) { S->ModifierListePublics(N, TypeListeInternetPublics{InternetPublic_Personnel}); },
       [](const TypeInternetEvenement& E) {
         return E.ListePublics == TypeListeInternetPublics{InternetPublic_Personnel};
       }},
      {"publié", [&](uint32_t N) { S->ModifierPublie(N, false); },
       [](const TypeInternetEvenement& E) { return !E.Publie; }},
      {"auteur", [&](uint32_t N) { S->ModifierIndividu(N, tGI_Professeur, professeur); },
       [&](const TypeInternetEvenement& E) {
         return E.GenreIndividu == tGI_Professeur && E.NumeroIndividu == professeur;
       }},
      {"verrouillé", [&](uint32_t N) { S->ModifierVerrouille(N, true); },
       [](const TypeInternetEvenement& E) { return static_cast<bool>(E.Verrouille); }},
  };
  for (const Cas& c : cas) {
    c.modifier(n);
    EXPECT_TRUE(c.verifier(Evenement(n))) << c.nom;
    // An absent event, or none: refused before anything changes.
    const std::string avant = Etat();
    EXPECT_EQ(MessageDe([&] { c.modifier(999); }), cInexistant) << c.nom;
    EXPECT_EQ(MessageDe([&] { c.modifier(0); }), cInexistant) << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
  // Every change was kept.
  const TypeInternetEvenement e = Evenement(n);
  for (const Cas& c : cas) EXPECT_TRUE(c.verifier(e)) << c.nom;
}

TEST_F(Evenements, AuteurRefuseParLaTableRienNeChange) {
  const uint32_t n = Creer(u"Sortie");
  const std::string avant = Etat();
  // The author's row must exist in the table his kind selects.
  EXPECT_EQ(MessageDe([&] { S->ModifierIndividu(n, tGI_Professeur, 999); }).rfind(u"Erreur de référencement", 0), 0u);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Evenements, SuppressionAvecSesPublicsEtSesDocuments) {
  const uint32_t n = Creer(u"Portes ouvertes");
  const uint32_t autre = Creer(u"Kermesse");
  const uint32_t p1 = Public(n, InternetPublic_Classe, 3);
  const uint32_t p2 = Public(n, InternetPublic_Eleve, 8);
  const uint32_t p3 = Public(n, InternetPublic_Parent, 5);
  const uint32_t document = Document();
  const uint32_t lien = LienDocument(n, document);
  const uint32_t publicGarde = Public(autre, InternetPublic_Classe, 3);
  const uint32_t lienGarde = LienDocument(autre, document);

  S->Supprimer(n);
  // The publics by kind then number of member.
  EXPECT_EQ(D->Journal(),
            (std::vector<std::string>{
                "IServiceInternetRelationEvenementPublic.SupprimerTableau(" + Liste({p1, p3, p2}) + ",0)",
                "IServiceInternetRelationEvenementDocJointEtablissement.SupprimerTableau(" + Liste({lien}) + ",0)",
            }));
  EXPECT_FALSE(Xi().ArticleExiste(n));
  EXPECT_EQ(Base().XiInternetRelationEvenementPublic()->NbArticles(), 1u);
  EXPECT_TRUE(Base().XiInternetRelationEvenementPublic()->ArticleExiste(publicGarde));
  EXPECT_EQ(Base().XiInternetRelationEvenementDocJointEtablissement()->NbArticles(), 1u);
  EXPECT_TRUE(Base().XiInternetRelationEvenementDocJointEtablissement()->ArticleExiste(lienGarde));
  // The document itself stays.
  EXPECT_TRUE(Base().XiDocJointEtablissement()->ArticleExiste(document));

  // An event without relations: both services asked with nothing.
  S->Supprimer(Creer(u"Seul"));
  EXPECT_EQ(D->Journal()[2], "IServiceInternetRelationEvenementPublic.SupprimerTableau([],0)");
  EXPECT_EQ(D->Journal()[3], "IServiceInternetRelationEvenementDocJointEtablissement.SupprimerTableau([],0)");

  EXPECT_EQ(MessageDe([&] { S->Supprimer(n); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  EXPECT_EQ(D->NombreAppels(), 4);
}

TEST_F(Evenements, RelationRefuseeRienNeChange) {
  const uint32_t n = Creer(u"Portes ouvertes");
  Public(n, InternetPublic_Classe, 3);
  Public(n, InternetPublic_Eleve, 8);
  LienDocument(n, Document());
  const std::string avant = Etat();
  // The publics go, then the document links refuse: the publics come back.
  for (const int32_t appel : {1, 2}) {
    D->EchouerAuAppel(D->NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(n); }), u"refusé") << appel;
    EXPECT_EQ(Etat(), avant) << appel;
  }
  EXPECT_EQ(D->NombreAppels(), 3);
}

TEST_F(Evenements, SuppressionDUnTableau) {
  const struct {
    const char* nom;
    TypeOptionOperationTableau option;
    bool leve;
    bool troisiemeSupprime;
  } cas[] = {
      {"continuer", OOT_ContinuerSiErreur, false, true},
      {"continuer, succès rendu", OOT_ContinuerSiErreurRetourSucces, false, true},
      {"annuler", OOT_AnnulerSiErreur, true, false},
  };
  for (const auto& c : cas) {
    const uint32_t premier = Creer(u"A");
    const uint32_t troisieme = Creer(u"C");
    IPtr<IResultat> resultat;
    const Chaine message = MessageDe([&] { resultat = S->SupprimerTableau({premier, 999, troisieme}, c.option); });
    EXPECT_FALSE(Xi().ArticleExiste(premier)) << c.nom;
    EXPECT_EQ(Xi().ArticleExiste(troisieme), !c.troisiemeSupprime) << c.nom;
    if (c.leve) {
      EXPECT_EQ(message, u"Erreur(s) lors de la suppression d'un tableau d'articles") << c.nom;
    } else {
      EXPECT_EQ(message, u"(aucune exception)") << c.nom;
      ASSERT_TRUE(Partiel(resultat)) << c.nom;
      EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2) << c.nom;
      EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{999}) << c.nom;
      EXPECT_EQ(resultat->GetResultats().Length(), 1) << c.nom;
    }
    for (const uint32_t n : {premier, troisieme})
      if (Xi().ArticleExiste(n)) S->Supprimer(n);
  }
  // Nothing to delete: no result, unless one is asked for.
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_ContinuerSiErreur));
  const IPtr<IResultat> vide = S->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(vide));
  EXPECT_EQ(Partiel(vide)->NombreReussites(), 0);
  EXPECT_EQ(Partiel(vide)->NombreErreurs(), 0);
}

TEST_F(Evenements, Inscription) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceInternetEvenement::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
}

// The relation services themselves in place of the doubles.
class EvenementsEtRelations : public Evenements {
 protected:
  void SetUp() override {
    Evenements::SetUp();
    CreerService<TServiceInternetRelationEvenementPublic>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceInternetRelationEvenementDocJointEtablissement>(B.Liste(), &Base(), B.NetBase());
  }
};

TEST_F(EvenementsEtRelations, SuppressionParLesServicesDesRelations) {
  const uint32_t n = Creer(u"Portes ouvertes");
  const uint32_t autre = Creer(u"Kermesse");
  Public(n, InternetPublic_Classe, 3);
  Public(n, InternetPublic_Eleve, 8);
  Public(n, InternetPublic_Professeur, 2);
  const uint32_t document = Document();
  LienDocument(n, document);
  const uint32_t lienGarde = LienDocument(autre, document);

  S->Supprimer(n);
  EXPECT_FALSE(Xi().ArticleExiste(n));
  EXPECT_EQ(Base().XiInternetRelationEvenementPublic()->NbArticles(), 0u);
  EXPECT_EQ(Base().XiInternetRelationEvenementDocJointEtablissement()->NbArticles(), 1u);
  EXPECT_TRUE(Base().XiInternetRelationEvenementDocJointEtablissement()->ArticleExiste(lienGarde));
  EXPECT_TRUE(Base().XiDocJointEtablissement()->ArticleExiste(document));
  EXPECT_TRUE(D->Journal().empty());

  // Of three events, the second missing: the others go, with their links.
  const uint32_t premier = Creer(u"A");
  const uint32_t troisieme = Creer(u"C");
  Public(premier, InternetPublic_Classe, 3);
  const IPtr<IResultat> resultat = S->SupprimerTableau({premier, 999, troisieme}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(Xi().ArticleExiste(premier));
  EXPECT_FALSE(Xi().ArticleExiste(troisieme));
  EXPECT_EQ(Base().XiInternetRelationEvenementPublic()->NbArticles(), 0u);
}

}  // namespace ServicesInternetEvenementsTest
