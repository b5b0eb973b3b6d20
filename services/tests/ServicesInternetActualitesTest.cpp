// The web news items, their lists of choices, the choices and the pupils'
// answers on a small school base: an item needs its category (its list of
// choices only when it names one), starts without public and keeps a
// unique title; every field change with its checks; the author changed only
// on an item its table lets change; a list's deletion leaves its items
// without list and takes its choices, undone whole when a choice refuses;
// a choice's deletion touches no answer; the answers need their item and
// pupil, keep their choices as given, one per item and pupil; an item's
// deletion takes its publics, its document links and its answers, undone
// whole when one of them refuses. The publics' and documents' relation
// services are recording doubles that delete their rows as their services
// do, then the services themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/Referencement.h"
#include "link/ProxyServiceInvocable.h"
#include "link/SerialisateursArticle.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceTrv_InternetEnumere.h"
#include "services/communication/ImplServiceTrv_InternetInfosDiverses.h"
#include "services/communication/ImplServiceTrv_InternetListeReponse.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualitePublic.h"
#include "services/communication/ImplServiceTrv_InternetReponseQuest.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_InternetEnumere.h"
#include "services/interfaces/ServiceTrv_InternetInfosDiverses.h"
#include "services/interfaces/ServiceTrv_InternetListeReponse.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualitePublic.h"
#include "services/interfaces/ServiceTrv_InternetReponseQuest.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetListeReponse.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetReponseQuest.h"
#include "tables/people/TableTrv_Professeur.h"

namespace ServicesInternetActualitesTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

// The table's refusals of a second row of one unique key.
Chaine CreationImpossible(const char16_t* ATable) { return Chaine(u"Erreur : création de l'article impossible\n\r") + ATable; }
const Chaine cModificationImpossible = u"Erreur : modification de l'article impossible";
const Chaine cInexistant = u"Article inexistant";
const Chaine cAucune = u"(aucune exception)";
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TypeDomaineHebdomadaire Choisis(std::initializer_list<uint8_t> AChoix) {
  TypeDomaine domaine;
  for (const uint8_t c : AChoix) domaine.Inclure(c);
  return domaine.FSemaines;
}

class InternetActualites : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceInternetInfosDiverses>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetEnumere>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetListeReponse>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetReponseQuest>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceInternetInfosDiverses>(B.Liste());
    E = ServicesInvocables::Service<IServiceInternetEnumere>(B.Liste());
    L = ServicesInvocables::Service<IServiceInternetListeReponse>(B.Liste());
    R = ServicesInvocables::Service<IServiceInternetReponseQuest>(B.Liste());
    SimulerRelations();

    TypeInternetCategorie categorie{};
    categorie.Nom = u"Vie scolaire";
    Categorie = LigneBrute(Categories(), categorie);
    categorie.Nom = u"Sorties";
    AutreCategorie = LigneBrute(Categories(), categorie);
    Auteur = B.CreerProfesseur(u"AUTEUR");
    Eleves = {B.CreerEleve(u"PREMIER", 0), B.CreerEleve(u"DEUXIEME", 0), B.CreerEleve(u"TROISIEME", 0)};
  }
  void TearDown() override {
    S.reset();
    E.reset();
    L.reset();
    R.reset();
  }

  // The relation services delete their rows as theirs do.
  virtual void SimulerRelations() {
    D.Simuler(DescriptionServiceInternetRelationActualitePublic, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceInternetRelationActualitePublic, ASlot, u"SupprimerTableau"))
        for (const uint32_t r : Tableau(A, 1)) ASSERT_TRUE(Publics().Supprimer(r));
    });
    D.Simuler(DescriptionServiceInternetRelationActualiteDocJointEtablissement, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceInternetRelationActualiteDocJointEtablissement, ASlot, u"SupprimerTableau"))
        for (const uint32_t r : Tableau(A, 1)) ASSERT_TRUE(Documents().Supprimer(r));
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiInternetInfosDiverses& Infos() const { return *Base().XiInternetInfosDiverses(); }
  TXiInternetCategorie& Categories() const { return *Base().XiInternetCategorie(); }
  TXiInternetEnumere& Enumeres() const { return *Base().XiInternetEnumere(); }
  TXiInternetListeReponse& Choix() const { return *Base().XiInternetListeReponse(); }
  TXiInternetReponseQuest& Reponses() const { return *Base().XiInternetReponseQuest(); }
  TXiInternetRelationActualitePublic& Publics() const { return *Base().XiInternetRelationActualitePublic(); }
  TXiInternetRelationActualiteDocJointEtablissement& Documents() const {
    return *Base().XiInternetRelationActualiteDocJointEtablissement();
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Infos(), &Categories(), &Enumeres(), &Choix(), &Reponses(), &Publics(), &Documents()});
  }

  uint32_t Info(const Chaine& ATitre, uint32_t AEnumere = 0) {
    uint32_t numero = 0;
    S->Creer(Categorie, AEnumere, ATitre, u"Question", u"La direction", TypeGenreReponseInternetInfosDiverses::Enumere,
             46000, 46001, 46030, true, u"Vous viendrez ?", 200, tGI_Professeur, Auteur, numero);
    return numero;
  }
  uint32_t Liste(const Chaine& ANom) {
    uint32_t numero = 0;
    E->Creer(ANom, false, numero);
    return numero;
  }
  uint32_t Choisir(uint32_t AListe, uint32_t ARang, const Chaine& ATexte) {
    uint32_t numero = 0;
    L->Creer(AListe, ARang, ATexte, numero);
    return numero;
  }
  uint32_t Repondre(uint32_t AInfo, uint32_t AEleve, const TypeDomaineHebdomadaire& AChoix = {}) {
    uint32_t numero = 0;
    R->Creer(AInfo, AEleve, 46002.5, AChoix, u"Oui", true, numero);
    return numero;
  }
  uint32_t Public(uint32_t AInfo, TypeGenreInternetPublic AGenre, uint32_t ANumero) {
    TypeInternetRelationActualitePublic relation{};
    relation.NumeroInternetActualite = AInfo;
    relation.GenrePublic = AGenre;
    relation.NumeroPublic = ANumero;
    return LigneBrute(Publics(), relation);
  }
  uint32_t Document(uint32_t AInfo, const Chaine& ALibelle) {
    TypeDocJointEtablissement document{};
    document.LienExterne.LibellePublie = ALibelle;
    TypeInternetRelationActualiteDocJointEtablissement relation{};
    relation.NumeroDocJointEtablissement = LigneBrute(*Base().XiDocJointEtablissement(), document);
    relation.NumeroInternetActualite = AInfo;
    return LigneBrute(Documents(), relation);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceInternetInfosDiverses> S;
  IPtr<IServiceInternetEnumere> E;
  IPtr<IServiceInternetListeReponse> L;
  IPtr<IServiceInternetReponseQuest> R;
  uint32_t Categorie = 0;
  uint32_t AutreCategorie = 0;
  uint32_t Auteur = 0;
  std::vector<uint32_t> Eleves;
};

// ---- News items

TEST_F(InternetActualites, CreationDUneActualite) {
  const uint32_t liste = Liste(u"Oui ou non");
  const uint32_t info = Info(u"Sortie au musée", liste);
  ASSERT_NE(info, 0u);
  const TypeInternetInfosDiverses lu = Lire(Infos(), info);
  EXPECT_EQ(lu.NumeroCategorie, Categorie);
  EXPECT_EQ(lu.NumeroEnumere, liste);
  EXPECT_EQ(lu.Titre, u"Sortie au musée");
  EXPECT_EQ(lu.TitreQuestion, u"Question");
  EXPECT_EQ(lu.Signataire, u"La direction");
  EXPECT_EQ(lu.GenreReponse, TypeGenreReponseInternetInfosDiverses::Enumere);
  EXPECT_EQ(lu.DateCreation, 46000);
  EXPECT_EQ(lu.DateDePublicationDebut, 46001);
  EXPECT_EQ(lu.DateDePublicationFin, 46030);
  EXPECT_TRUE(lu.InfoPubliee);
  EXPECT_EQ(lu.TexteQuestion, u"Vous viendrez ?");
  EXPECT_EQ(lu.TailleReponse, 200u);
  EXPECT_EQ(lu.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(lu.NumeroIndividu, Auteur);
  // No public: only their own change sets them.
  EXPECT_TRUE(lu.ListePublics.EstVide());
  const TypeListeInternetPublics publics{InternetPublic_Classe, InternetPublic_Parent};
  S->ModifierListePublics(info, publics);
  EXPECT_EQ(Lire(Infos(), info).ListePublics, publics);

  // A list of choices 0: a question without list.
  const uint32_t sansListe = Info(u"Menu de la semaine");
  EXPECT_EQ(Lire(Infos(), sansListe).NumeroEnumere, 0u);
  EXPECT_TRUE(Lire(Infos(), sansListe).ListePublics.EstVide());
  // The whole row as given, its publics with it.
  TypeInternetInfosDiverses modele = lu;
  modele.Titre = u"Copie";
  modele.ListePublics = publics;
  uint32_t copie = 0;
  S->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(Infos(), copie).ListePublics, publics);
  EXPECT_EQ(modele.Ident, Lire(Infos(), copie).Ident);
}

TEST_F(InternetActualites, CreationRefusee) {
  struct TCas {
    const char* Nom;
    uint32_t Categorie;
    uint32_t Enumere;
    const char16_t* Titre;
    Chaine Message;
  };
  Info(u"Existante");
  const TCas cas[] = {{"categorie 0", 0, 0, u"A", cInexistant},
                      {"categorie absente", 999, 0, u"B", cInexistant},
                      {"liste absente", Categorie, 999, u"C", cInexistant},
                      {"titre pris", AutreCategorie, 0, u"Existante", CreationImpossible(u"TXiInternetInfosDiverses")}};
  const std::string avant = Etat();
  for (const TCas& c : cas) {
    uint32_t numero = 77;
    EXPECT_EQ(MessageDe([&] {
                S->Creer(c.Categorie, c.Enumere, c.Titre, u"", u"", TypeGenreReponseInternetInfosDiverses::Aucune,
                         46000, 46000, 46000, false, u"", 0, tGI_Administratif, 0, numero);
              }),
              c.Message)
        << c.Nom;
  }
  EXPECT_EQ(Etat(), avant);
}

TEST_F(InternetActualites, ModificationsDesChamps) {
  const uint32_t liste = Liste(u"Choix");
  const uint32_t info = Info(u"Kermesse");
  S->ModifierEnumere(info, liste);
  S->ModifierTitre(info, u"Kermesse de juin");
  S->ModifierTitreQuestion(info, u"Présence");
  S->ModifierTexteQuestion(info, u"Serez-vous là ?");
  S->ModifierSignataire(info, u"Le principal");
  S->ModifierGenreReponse(info, TypeGenreReponseInternetInfosDiverses::OuiNon);
  S->ModifierDateDePublicationDebut(info, 46100);
  // An end before the start is stored as given.
  S->ModifierDateDePublicationFin(info, 46050);
  S->ModifierInfoPubliee(info, false);
  S->ModifierTailleReponse(info, 12);
  S->ModifierCategorieActualite(info, AutreCategorie);
  TypeInternetInfosDiverses lu = Lire(Infos(), info);
  EXPECT_EQ(lu.NumeroEnumere, liste);
  EXPECT_EQ(lu.Titre, u"Kermesse de juin");
  EXPECT_EQ(lu.TitreQuestion, u"Présence");
  EXPECT_EQ(lu.TexteQuestion, u"Serez-vous là ?");
  EXPECT_EQ(lu.Signataire, u"Le principal");
  EXPECT_EQ(lu.GenreReponse, TypeGenreReponseInternetInfosDiverses::OuiNon);
  EXPECT_EQ(lu.DateDePublicationDebut, 46100);
  EXPECT_EQ(lu.DateDePublicationFin, 46050);
  EXPECT_FALSE(lu.InfoPubliee);
  EXPECT_EQ(lu.TailleReponse, 12u);
  EXPECT_EQ(lu.NumeroCategorie, AutreCategorie);
  // Back to no list: nothing looked up.
  S->ModifierEnumere(info, 0);
  EXPECT_EQ(Lire(Infos(), info).NumeroEnumere, 0u);

  Info(u"Autre");
  const uint32_t absente = 999;
  const std::vector<std::pair<const char*, std::function<void()>>> refus = {
      {"liste absente", [&] { S->ModifierEnumere(info, 999); }},
      {"categorie 0", [&] { S->ModifierCategorieActualite(info, 0); }},
      {"categorie absente", [&] { S->ModifierCategorieActualite(info, 999); }},
      {"enumere, actualite absente", [&] { S->ModifierEnumere(absente, 0); }},
      {"titre", [&] { S->ModifierTitre(absente, u"X"); }},
      {"titre question", [&] { S->ModifierTitreQuestion(absente, u"X"); }},
      {"texte question", [&] { S->ModifierTexteQuestion(absente, u"X"); }},
      {"signataire", [&] { S->ModifierSignataire(absente, u"X"); }},
      {"genre", [&] { S->ModifierGenreReponse(absente, TypeGenreReponseInternetInfosDiverses::Textuelle); }},
      {"debut", [&] { S->ModifierDateDePublicationDebut(absente, 1); }},
      {"fin", [&] { S->ModifierDateDePublicationFin(0, 1); }},
      {"publiee", [&] { S->ModifierInfoPubliee(absente, true); }},
      {"taille", [&] { S->ModifierTailleReponse(absente, 1); }},
      {"categorie, actualite absente", [&] { S->ModifierCategorieActualite(absente, Categorie); }},
      {"publics", [&] { S->ModifierListePublics(absente, TypeListeInternetPublics{InternetPublic_Eleve}); }},
      {"auteur", [&] { S->ModifierNumeroIndividu(absente, tGI_Administratif, 0); }},
      {"auteur, actualite 0", [&] { S->ModifierNumeroIndividu(0, tGI_Administratif, 0); }},
  };
  const std::string avant = Etat();
  for (const auto& [nom, appel] : refus) EXPECT_EQ(MessageDe(appel), cInexistant) << nom;
  // The unique title: refused by the table.
  EXPECT_EQ(MessageDe([&] { S->ModifierTitre(info, u"Autre"); }), cModificationImpossible);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(InternetActualites, AuteurModifie) {
  const uint32_t info = Info(u"Conseil");
  const uint32_t autre = LigneBrute(*Base().XiProfesseur(), TypeProfesseur{});
  S->ModifierNumeroIndividu(info, tGI_Professeur, autre);
  EXPECT_EQ(Lire(Infos(), info).GenreIndividu, tGI_Professeur);
  EXPECT_EQ(Lire(Infos(), info).NumeroIndividu, autre);
  // The administration has no table: its number 0 names no row.
  S->ModifierNumeroIndividu(info, tGI_Administratif, 0);
  EXPECT_EQ(Lire(Infos(), info).GenreIndividu, tGI_Administratif);
  EXPECT_EQ(Lire(Infos(), info).NumeroIndividu, 0u);
  // A teacher without a row: the table's reference check refuses it.
  const std::string avant = Etat();
  EXPECT_NE(MessageDe([&] { S->ModifierNumeroIndividu(info, tGI_Professeur, 999); }), cAucune);
  EXPECT_EQ(Etat(), avant);
}

// ---- Lists of choices and their choices

TEST_F(InternetActualites, ListesDeChoix) {
  const uint32_t liste = Liste(u"Repas");
  EXPECT_EQ(Lire(Enumeres(), liste).Nom, u"Repas");
  EXPECT_FALSE(Lire(Enumeres(), liste).ChoixMultiple);
  E->ModifierNom(liste, u"Repas du midi");
  E->ModifierChoixMultiple(liste, true);
  EXPECT_EQ(Lire(Enumeres(), liste).Nom, u"Repas du midi");
  EXPECT_TRUE(Lire(Enumeres(), liste).ChoixMultiple);
  TypeInternetEnumere modele{};
  modele.Nom = u"Transport";
  uint32_t transport = 0;
  E->CreerSurModele(modele, transport);
  EXPECT_EQ(Lire(Enumeres(), transport).Nom, u"Transport");

  const std::string avant = Etat();
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] { E->Creer(u"Transport", true, numero); }), CreationImpossible(u"TXiInternetEnumere"));
  EXPECT_EQ(MessageDe([&] { E->ModifierNom(liste, u"Transport"); }), cModificationImpossible);
  EXPECT_EQ(MessageDe([&] { E->ModifierNom(999, u"X"); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { E->ModifierChoixMultiple(0, true); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { E->Supprimer(0); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { E->Supprimer(999); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(InternetActualites, ChoixDUneListe) {
  const uint32_t liste = Liste(u"Jours");
  const uint32_t autre = Liste(u"Heures");
  const uint32_t lundi = Choisir(liste, 1, u"Lundi");
  const TypeInternetListeReponse lu = Lire(Choix(), lundi);
  EXPECT_EQ(lu.NumeroEnumere, liste);
  EXPECT_EQ(lu.RangAffiche, 1u);
  EXPECT_EQ(lu.Texte, u"Lundi");
  L->ModifierRangAffiche(lundi, 3);
  L->ModifierTexte(lundi, u"Lundi matin");
  L->ModifierInternetEnumere(lundi, autre);
  EXPECT_EQ(Lire(Choix(), lundi).RangAffiche, 3u);
  EXPECT_EQ(Lire(Choix(), lundi).Texte, u"Lundi matin");
  EXPECT_EQ(Lire(Choix(), lundi).NumeroEnumere, autre);
  // One text per list: the same text in another list passes.
  EXPECT_NE(Choisir(liste, 2, u"Lundi matin"), 0u);
  const uint32_t mardi = Choisir(autre, 4, u"Mardi");

  const std::string avant = Etat();
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] { L->Creer(0, 1, u"X", numero); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { L->Creer(999, 1, u"X", numero); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { L->Creer(autre, 1, u"Lundi matin", numero); }),
            CreationImpossible(u"TXiInternetListeReponse"));
  EXPECT_EQ(MessageDe([&] { L->ModifierTexte(mardi, u"Lundi matin"); }), cModificationImpossible);
  EXPECT_EQ(MessageDe([&] { L->ModifierInternetEnumere(lundi, 0); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { L->ModifierInternetEnumere(lundi, 999); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { L->ModifierRangAffiche(999, 1); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { L->ModifierTexte(999, u"X"); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { L->Supprimer(0); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(InternetActualites, SuppressionDUnChoixSansToucherAuxReponses) {
  const uint32_t liste = Liste(u"Sorties");
  const uint32_t premier = Choisir(liste, 1, u"Musée");
  const uint32_t second = Choisir(liste, 2, u"Théâtre");
  const uint32_t info = Info(u"Sortie", liste);
  Repondre(info, Eleves[0], Choisis({1}));
  Repondre(info, Eleves[1], Choisis({1, 2}));
  const std::string reponses = TBaseServicesEssai::Etat({&Reponses()});
  L->Supprimer(second);
  EXPECT_FALSE(Choix().ArticleExiste(second));
  EXPECT_TRUE(Choix().ArticleExiste(premier));
  EXPECT_EQ(TBaseServicesEssai::Etat({&Reponses()}), reponses);
  EXPECT_EQ(MessageDe([&] { L->Supprimer(second); }), cInexistant);
}

TEST_F(InternetActualites, SuppressionDUneListeDeChoix) {
  const uint32_t liste = Liste(u"Ateliers");
  const uint32_t gardee = Liste(u"Clubs");
  const std::vector<uint32_t> choix = {Choisir(liste, 1, u"Peinture"), Choisir(liste, 2, u"Chant")};
  const uint32_t autreChoix = Choisir(gardee, 1, u"Echecs");
  const uint32_t premiere = Info(u"Ateliers du jeudi", liste);
  const uint32_t seconde = Info(u"Ateliers du vendredi", liste);
  const uint32_t club = Info(u"Clubs", gardee);
  const uint32_t reponse = Repondre(premiere, Eleves[0], Choisis({2}));
  const TypeInternetReponseQuest avant = Lire(Reponses(), reponse);

  E->Supprimer(liste);
  EXPECT_FALSE(Enumeres().ArticleExiste(liste));
  // The items stay, without list; the choices go.
  EXPECT_EQ(Lire(Infos(), premiere).NumeroEnumere, 0u);
  EXPECT_EQ(Lire(Infos(), seconde).NumeroEnumere, 0u);
  for (const uint32_t c : choix) EXPECT_FALSE(Choix().ArticleExiste(c));
  // Another list and what uses it are left alone, and so are the answers.
  EXPECT_EQ(Lire(Infos(), club).NumeroEnumere, gardee);
  EXPECT_TRUE(Choix().ArticleExiste(autreChoix));
  EXPECT_EQ(Lire(Reponses(), reponse).ReponseEnumere, avant.ReponseEnumere);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(InternetActualites, SuppressionDUneListeDefaiteSiUnChoixRefuse) {
  const uint32_t liste = Liste(u"Ateliers");
  Choisir(liste, 1, u"Peinture");
  Choisir(liste, 2, u"Chant");
  Info(u"Ateliers du jeudi", liste);
  Info(u"Ateliers du vendredi", liste);
  // The choices' service refuses the second choice: the items already
  // left without list and the first choice come back.
  D.Simuler(DescriptionServiceInternetListeReponse, [this](int32_t ASlot, void* const* A) {
    if (Methode(DescriptionServiceInternetListeReponse, ASlot, u"Supprimer"))
      ASSERT_TRUE(Choix().Supprimer(ArgumentService<uint32_t>(A, 0)));
  });
  D.EchouerAuAppel(2, [] { throw Exception(u"refus du choix"); });
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { E->Supprimer(liste); }), u"refus du choix");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 2);
}

// ---- Answers

TEST_F(InternetActualites, ReponsesDesEleves) {
  const uint32_t info = Info(u"Sondage");
  const uint32_t reponse = Repondre(info, Eleves[0], Choisis({1, 3, 52}));
  TypeInternetReponseQuest lu = Lire(Reponses(), reponse);
  EXPECT_EQ(lu.NumeroInternetInfosDiverses, info);
  EXPECT_EQ(lu.NumeroEleve, Eleves[0]);
  EXPECT_EQ(lu.DateReponse, 46002.5);
  EXPECT_EQ(lu.TexteReponse, u"Oui");
  EXPECT_TRUE(lu.ReponseSurInternet);
  // The choices as given, element for week.
  EXPECT_EQ(lu.ReponseEnumere, (TypeEnsembleReponsesInternet{1, 3, 52}));

  R->ModifierTexteReponse(reponse, u"Non");
  R->ModifierReponseSurInternet(reponse, false);
  R->ModifierReponseEnumere(reponse, Choisis({2}));
  R->ModifierDateReponse(reponse, 46010);
  lu = Lire(Reponses(), reponse);
  EXPECT_EQ(lu.TexteReponse, u"Non");
  EXPECT_FALSE(lu.ReponseSurInternet);
  EXPECT_EQ(lu.ReponseEnumere, (TypeEnsembleReponsesInternet{2}));
  EXPECT_EQ(lu.DateReponse, 46010);
  TypeInternetReponseQuest modele = lu;
  modele.NumeroEleve = Eleves[1];
  uint32_t copie = 0;
  R->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(Reponses(), copie).NumeroEleve, Eleves[1]);

  const std::string avant = Etat();
  uint32_t numero = 0;
  const TypeDomaineHebdomadaire aucun{};
  const std::vector<std::pair<const char*, std::function<void()>>> refus = {
      {"actualite 0", [&] { R->Creer(0, Eleves[2], 1, aucun, u"", true, numero); }},
      {"actualite absente", [&] { R->Creer(999, Eleves[2], 1, aucun, u"", true, numero); }},
      {"eleve 0", [&] { R->Creer(info, 0, 1, aucun, u"", true, numero); }},
      {"eleve absent", [&] { R->Creer(info, 999, 1, aucun, u"", true, numero); }},
      {"texte", [&] { R->ModifierTexteReponse(999, u""); }},
      {"sur internet", [&] { R->ModifierReponseSurInternet(999, true); }},
      {"choix", [&] { R->ModifierReponseEnumere(0, aucun); }},
      {"date", [&] { R->ModifierDateReponse(999, 1); }},
      {"suppression", [&] { R->Supprimer(999); }},
  };
  for (const auto& [nom, appel] : refus) EXPECT_EQ(MessageDe(appel), cInexistant) << nom;
  // One answer per item and pupil.
  EXPECT_EQ(MessageDe([&] { R->Creer(info, Eleves[0], 1, aucun, u"", true, numero); }),
            CreationImpossible(u"TXiInternetReponseQuest"));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(InternetActualites, SuppressionDeReponsesEnTableau) {
  const uint32_t info = Info(u"Sondage");
  const uint32_t premiere = Repondre(info, Eleves[0]);
  const uint32_t troisieme = Repondre(info, Eleves[2]);
  const uint32_t absente = 999;

  // The missing second is recorded, the others go.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(R->SupprimerTableau({premiere, absente, troisieme}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{absente}));
  EXPECT_EQ(Reponses().NbArticles(), 0u);

  // Stopping at the first failure: the third stays.
  const uint32_t encore = Repondre(info, Eleves[0]);
  const uint32_t reste = Repondre(info, Eleves[1]);
  EXPECT_EQ(MessageDe([&] { R->SupprimerTableau({encore, absente, reste}, OOT_AnnulerSiErreur); }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(Reponses().ArticleExiste(encore));
  EXPECT_TRUE(Reponses().ArticleExiste(reste));
  EXPECT_FALSE(R->SupprimerTableau({reste}, OOT_AnnulerSiErreur));
}

// ---- An item's deletion

TEST_F(InternetActualites, SuppressionDUneActualiteEtDeSesLignes) {
  const uint32_t info = Info(u"Voyage");
  const uint32_t gardee = Info(u"Autre voyage");
  const std::vector<uint32_t> reponses = {Repondre(info, Eleves[0]), Repondre(info, Eleves[1]),
                                          Repondre(info, Eleves[2])};
  const uint32_t professeur = Public(info, InternetPublic_Professeur, Auteur);
  const uint32_t eleve = Public(info, InternetPublic_Eleve, Eleves[1]);
  const uint32_t document = Document(info, u"plan.pdf");
  const uint32_t reponseGardee = Repondre(gardee, Eleves[0]);
  const uint32_t publicGarde = Public(gardee, InternetPublic_Eleve, Eleves[0]);
  const uint32_t documentGarde = Document(gardee, u"horaires.pdf");

  S->Supprimer(info);
  EXPECT_FALSE(Infos().ArticleExiste(info));
  EXPECT_EQ(D.Journal(), (V{"IServiceInternetRelationActualitePublic.SupprimerTableau([" + N(professeur) + "," +
                                N(eleve) + "],0)",
                            "IServiceInternetRelationActualiteDocJointEtablissement.SupprimerTableau([" +
                                N(document) + "],0)"}));
  for (const uint32_t r : reponses) EXPECT_FALSE(Reponses().ArticleExiste(r));
  EXPECT_FALSE(Publics().ArticleExiste(professeur));
  EXPECT_FALSE(Publics().ArticleExiste(eleve));
  EXPECT_FALSE(Documents().ArticleExiste(document));
  // The other item keeps its rows, and the document itself stays.
  EXPECT_TRUE(Reponses().ArticleExiste(reponseGardee));
  EXPECT_TRUE(Publics().ArticleExiste(publicGarde));
  EXPECT_TRUE(Documents().ArticleExiste(documentGarde));
  EXPECT_EQ(Base().XiDocJointEtablissement()->NbArticles(), 2u);

  // Without a row: refused before any call.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(info); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 2);
}

TEST_F(InternetActualites, SuppressionDUneActualiteDefaiteSiUneRelationRefuse) {
  const uint32_t info = Info(u"Voyage");
  for (const uint32_t eleve : Eleves) Repondre(info, eleve);
  Public(info, InternetPublic_Professeur, Auteur);
  Public(info, InternetPublic_Eleve, Eleves[0]);
  Document(info, u"plan.pdf");
  // The publics' deletion refuses, then (their rows gone) the documents'.
  for (const int32_t appel : {1, 2}) {
    SCOPED_TRACE(appel);
    const std::string avant = Etat();
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refus de la relation"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(info); }), u"refus de la relation");
    EXPECT_EQ(Etat(), avant);
    EXPECT_EQ(Reponses().NbArticles(), 3u);
    EXPECT_EQ(Publics().NbArticles(), 2u);
    EXPECT_EQ(Documents().NbArticles(), 1u);
  }
  D.EchouerAuAppel(0, {});
  S->Supprimer(info);
  EXPECT_EQ(Infos().NbArticles(), 0u);
}

TEST_F(InternetActualites, SuppressionDUneActualiteSansLignes) {
  const uint32_t info = Info(u"Simple");
  S->Supprimer(info);
  EXPECT_FALSE(Infos().ArticleExiste(info));
  // The relation services are asked even for no row.
  EXPECT_EQ(D.Journal(), (V{"IServiceInternetRelationActualitePublic.SupprimerTableau([],0)",
                            "IServiceInternetRelationActualiteDocJointEtablissement.SupprimerTableau([],0)"}));
}

// ---- An item's deletion through the relation services themselves

class InternetActualitesRelationsReelles : public InternetActualites {
 protected:
  void SimulerRelations() override {
    CreerService<TServiceInternetRelationActualitePublic>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInternetRelationActualiteDocJointEtablissement>(B.Liste(), &B.Base(), B.NetBase());
  }
  uint32_t PublicParLeService(uint32_t AInfo, TypeGenreInternetPublic AGenre, uint32_t ANumero) {
    uint32_t numero = 0;
    ServicesInvocables::Service<IServiceInternetRelationActualitePublic>(B.Liste())
        ->AjouterPublicAActualite(AGenre, ANumero, AInfo, numero);
    return numero;
  }
  uint32_t DocumentParLeService(uint32_t AInfo, const Chaine& ALibelle) {
    TypeDocJointEtablissement document{};
    document.LienExterne.LibellePublie = ALibelle;
    uint32_t numero = 0;
    ServicesInvocables::Service<IServiceInternetRelationActualiteDocJointEtablissement>(B.Liste())
        ->Creer(LigneBrute(*Base().XiDocJointEtablissement(), document), AInfo, numero);
    return numero;
  }
};

TEST_F(InternetActualitesRelationsReelles, SuppressionDUneActualiteEtDeSesLignes) {
  const uint32_t info = Info(u"Voyage");
  const uint32_t gardee = Info(u"Autre voyage");
  for (const uint32_t eleve : Eleves) Repondre(info, eleve);
  PublicParLeService(info, InternetPublic_Professeur, Auteur);
  PublicParLeService(info, InternetPublic_Eleve, Eleves[1]);
  DocumentParLeService(info, u"plan.pdf");
  const uint32_t publicGarde = PublicParLeService(gardee, InternetPublic_Eleve, Eleves[1]);
  const uint32_t documentGarde = DocumentParLeService(gardee, u"horaires.pdf");
  ASSERT_EQ(Publics().NbArticles(), 3u);
  ASSERT_EQ(Documents().NbArticles(), 2u);

  S->Supprimer(info);
  EXPECT_FALSE(Infos().ArticleExiste(info));
  EXPECT_EQ(Reponses().NbArticles(), 0u);
  EXPECT_EQ(Publics().NbArticles(), 1u);
  EXPECT_TRUE(Publics().ArticleExiste(publicGarde));
  EXPECT_EQ(Documents().NbArticles(), 1u);
  EXPECT_TRUE(Documents().ArticleExiste(documentGarde));
  EXPECT_EQ(Base().XiDocJointEtablissement()->NbArticles(), 2u);
}

TEST_F(InternetActualitesRelationsReelles, DocumentQuiRefuseDefaitTout) {
  const uint32_t info = Info(u"Voyage");
  for (const uint32_t eleve : Eleves) Repondre(info, eleve);
  PublicParLeService(info, InternetPublic_Professeur, Auteur);
  PublicParLeService(info, InternetPublic_Eleve, Eleves[0]);
  DocumentParLeService(info, u"plan.pdf");
  // The documents' service refuses once the publics' has deleted its rows.
  D.Simuler(DescriptionServiceInternetRelationActualiteDocJointEtablissement);
  D.EchouerAuAppel(1, [] { throw Exception(u"refus du document"); });
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(info); }), u"refus du document");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Reponses().NbArticles(), 3u);
  EXPECT_EQ(Publics().NbArticles(), 2u);
  EXPECT_EQ(Documents().NbArticles(), 1u);
}

// ---- Registration and translations

TEST_F(InternetActualites, EnregistrementsMasqueDix) {
  for (const TGUID& guid : {IServiceInternetInfosDiverses::IID, IServiceInternetEnumere::IID,
                            IServiceInternetListeReponse::IID, IServiceInternetReponseQuest::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), cMasqueClientsTrvEtVlm);
  }
}

// The author's number travels by the table its genre selects, as the base
// associates them: none for the administration.
TEST_F(InternetActualites, AuteurTraduitParLaTableDeSonGenre) {
  std::vector<TXiClientServeur_*> associees;
  Base().AssocParGenreValeurEtTable()->TablesDeGenre(&TypeInfo_TypeGenreIndividu, associees);
  ASSERT_EQ(associees.size(), 5u);
  EXPECT_EQ(associees[tGI_Administratif], nullptr);
  EXPECT_EQ(associees[tGI_Professeur], static_cast<TXiClientServeur_*>(Base().XiProfesseur()));
  int32_t parGenre = 0;
  const TDescriptionService& d = DescriptionServiceInternetInfosDiverses;
  const std::vector<IPtr<TInfoMethodeServiceInvocable>> table = ProxiesServices::ConstruireTable(d, &Base());
  for (int32_t m = 0; m < d.NombreMethodes; ++m) {
    TInfoParametreServiceInvocable* individu = table[m + 3]->ParametreParNom(u"ANumeroIndividu");
    if (individu == nullptr) continue;
    auto* serialisateur = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(individu->GetSerialisateur());
    ASSERT_NE(serialisateur, nullptr) << m;
    EXPECT_EQ(serialisateur->FTables, associees) << m;
    ++parGenre;
  }
  EXPECT_EQ(parGenre, 2);
}

}  // namespace ServicesInternetActualitesTest
