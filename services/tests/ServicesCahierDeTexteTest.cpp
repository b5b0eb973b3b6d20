// The lesson book's entries, categories and homework templates on a small
// school base: one entry per course and exact week domain, the creations
// with a first element undone whole when the element fails, the copy onto
// another course and week (publication and comment only when set, visas
// only when asked), the move with the year's first Monday, the check
// against the year's last date, the deletion of an entry with its
// elements, links and visas undone whole when one of them fails; the
// built-in categories and templates protected, a category's deletion that
// leaves its contents without category, a template of the school. The
// contents, homework, links and visas are recording doubles that do to the
// rows what their services do.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_CahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_CategorieCahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_ModeleTravailAFaire.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

namespace ServicesCahierDeTexteTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

const Chaine cExisteDeja = u"Cet article existe déjà";
const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
const Chaine cInexistant = u"Article inexistant";
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
std::string O(TypeOptionOperationTableau AOption) { return std::to_string(int(AOption)); }

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t s : ASemaines) domaine.Inclure(s);
  return domaine;
}

class CahierDeTexte : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceCahierDeTexte>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCategorieCahierDeTexte>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceModeleTravailAFaire>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceCahierDeTexte>(B.Liste());
    C = ServicesInvocables::Service<IServiceCategorieCahierDeTexte>(B.Liste());
    M = ServicesInvocables::Service<IServiceModeleTravailAFaire>(B.Liste());
    TypeCours cours{};
    cours.DomaineCours = Semaines({3, 4, 5, 6, 7, 11, 12});
    Cours = LigneBrute(*Base().XiCours(), cours);
    cours.DomaineCours = Semaines({3, 4});
    AutreCours = LigneBrute(*Base().XiCours(), cours);

    // Contents: created with a category that must exist (0 allowed),
    // copied into an entry with their link, deleted with their links,
    // given another category.
    D.Simuler(DescriptionServiceContenuDeCours, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceContenuDeCours;
      if (Methode(d, ASlot, u"Creer")) {
        Base().XiCategorieCahierDeTexte()->VerifierArticleExiste(ArgumentService<uint32_t>(A, 0), true);
        TypeContenuDeCours contenu{};
        contenu.NumeroCategorie = ArgumentService<uint32_t>(A, 0);
        contenu.Titre = ArgumentService<Chaine>(A, 1);
        ArgumentService<uint32_t>(A, 3) = LigneBrute(Contenus(), contenu);
      } else if (Methode(d, ASlot, u"CopierSurCahierDeTexte")) {
        const uint32_t copie = LigneBrute(Contenus(), Lire(Contenus(), ArgumentService<uint32_t>(A, 0)));
        Lier(ArgumentService<uint32_t>(A, 1), tGECDT_ContenuDeCours, copie);
        ArgumentService<uint32_t>(A, 2) = copie;
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t c : Tableau(A, 1)) SupprimerElement(Contenus(), tGECDT_ContenuDeCours, c);
      } else if (Methode(d, ASlot, u"ModifierCategorie")) {
        LignesEssai::Changer(Contenus(), ArgumentService<uint32_t>(A, 0),
                             [&](TypeContenuDeCours& R) { R.NumeroCategorie = ArgumentService<uint32_t>(A, 1); });
      }
    });
    D.Simuler(DescriptionServiceTravailAFaire, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceTravailAFaire;
      if (Methode(d, ASlot, u"Creer")) {
        TypeTravailAFaire travail{};
        travail.Libelle = ArgumentService<Chaine>(A, 0);
        ArgumentService<uint32_t>(A, 3) = LigneBrute(Travaux(), travail);
      } else if (Methode(d, ASlot, u"CopierSurCahierDeTexte")) {
        const uint32_t copie = LigneBrute(Travaux(), Lire(Travaux(), ArgumentService<uint32_t>(A, 0)));
        Lier(ArgumentService<uint32_t>(A, 1), tGECDT_TravailAFaire, copie);
        ArgumentService<uint32_t>(A, 4) = copie;
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t t : Tableau(A, 1)) SupprimerElement(Travaux(), tGECDT_TravailAFaire, t);
      }
    });
    D.Simuler(DescriptionServiceRelationCahierDeTexteElement, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceRelationCahierDeTexteElement;
      if (Methode(d, ASlot, u"Creer")) {
        ArgumentService<uint32_t>(A, 3) =
            Lier(ArgumentService<uint32_t>(A, 0), ArgumentService<TypeGenreElementCDT>(A, 1),
                 ArgumentService<uint32_t>(A, 2));
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t l : Tableau(A, 1)) ASSERT_TRUE(Liens().Supprimer(l));
      }
    });
    D.Simuler(DescriptionServiceVisaCahierDeTexte, [this](int32_t ASlot, void* const* A) {
      const TDescriptionService& d = DescriptionServiceVisaCahierDeTexte;
      if (Methode(d, ASlot, u"CreerSurModele")) {
        ArgumentService<uint32_t>(A, 1) = LigneBrute(Visas(), ArgumentService<TypeVisaCahierDeTexte>(A, 0));
      } else if (Methode(d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t v : Tableau(A, 1)) ASSERT_TRUE(Visas().Supprimer(v));
      }
    });
  }
  void TearDown() override {
    S.reset();
    C.reset();
    M.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCahierDeTexte& Xi() const { return *Base().XiCahierDeTexte(); }
  TXiContenuDeCours& Contenus() const { return *Base().XiContenuDeCours(); }
  TXiTravailAFaire& Travaux() const { return *Base().XiTravailAFaire(); }
  TXiRelationCahierDeTexteElement& Liens() const { return *Base().XiRelationCahierDeTexteElement(); }
  TXiVisaCahierDeTexte& Visas() const { return *Base().XiVisaCahierDeTexte(); }
  TXiCategorieCahierDeTexte& Categories() const { return *Base().XiCategorieCahierDeTexte(); }
  TXiModeleTravailAFaire& Modeles() const { return *Base().XiModeleTravailAFaire(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Contenus(), &Travaux(), &Liens(), &Visas(), &Categories(), &Modeles()});
  }

  // The element placed last of its kind in the entry.
  uint32_t Lier(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement) {
    TypeRelationCahierDeTexteElement lien{};
    lien.NumeroCahierDeTexte = ACahier;
    lien.GenreElementCDT = AGenre;
    lien.NumeroElementCDT = AElement;
    lien.Ordre = Liens().DernierOrdre(ACahier, AGenre) + 1;
    return LigneBrute(Liens(), lien);
  }
  // An element's service deletes its remaining links, then the element.
  template <class T>
  void SupprimerElement(TXiClientServeur<T>& ATable, TypeGenreElementCDT AGenre, uint32_t AElement) {
    for (const uint32_t l : Liens().NumerosRelationsDElement(AElement, AGenre)) ASSERT_TRUE(Liens().Supprimer(l));
    ASSERT_TRUE(ATable.Supprimer(AElement));
  }
  uint32_t Entree(uint32_t ACours, const TypeDomaine& ADomaine) {
    uint32_t numero = 0;
    S->Creer(ACours, ADomaine, numero);
    return numero;
  }
  uint32_t Contenu(uint32_t ACahier, const Chaine& ATitre) {
    TypeContenuDeCours contenu{};
    contenu.Titre = ATitre;
    const uint32_t numero = LigneBrute(Contenus(), contenu);
    Lier(ACahier, tGECDT_ContenuDeCours, numero);
    return numero;
  }
  uint32_t Travail(uint32_t ACahier, const Chaine& ALibelle) {
    TypeTravailAFaire travail{};
    travail.Libelle = ALibelle;
    const uint32_t numero = LigneBrute(Travaux(), travail);
    Lier(ACahier, tGECDT_TravailAFaire, numero);
    return numero;
  }
  uint32_t Visa(uint32_t ACahier, uint32_t AIndividu) {
    TypeVisaCahierDeTexte visa{};
    visa.NumeroCahierDeTexte = ACahier;
    visa.GenreIndividu = tGI_Inspecteur;
    visa.NumeroIndividu = AIndividu;
    return LigneBrute(Visas(), visa);
  }
  uint32_t Categorie(const Chaine& ALibelle, TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
    TypeCategorieCahierDeTexte categorie{};
    categorie.Libelle = ALibelle;
    categorie.OrigineCreation = AOrigine;
    uint32_t numero = 0;
    C->CreerSurModele(categorie, numero);
    return numero;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceCahierDeTexte> S;
  IPtr<IServiceCategorieCahierDeTexte> C;
  IPtr<IServiceModeleTravailAFaire> M;
  uint32_t Cours = 0;
  uint32_t AutreCours = 0;
};

TEST_F(CahierDeTexte, UneSeuleEntreeParCoursEtDomaineExact) {
  const uint32_t semaine3 = Entree(Cours, Semaines({3}));
  ASSERT_NE(semaine3, 0u);
  const TypeCahierDeTexte cree = Lire(Xi(), semaine3);
  EXPECT_EQ(cree.NumeroCours, Cours);
  EXPECT_EQ(cree.Domaine, Semaines({3}));
  EXPECT_FALSE(cree.Publie);

  const std::string avant = Etat();
  uint32_t numero = 99;
  EXPECT_EQ(MessageDe([&] { S->Creer(Cours, Semaines({3}), numero); }), cExisteDeja);
  TypeCahierDeTexte modele = cree;
  EXPECT_EQ(MessageDe([&] { S->CreerSurModele(modele, numero); }), cExisteDeja);
  EXPECT_EQ(MessageDe([&] { S->Creer(0, Semaines({8}), numero); }), cInexistant);
  EXPECT_EQ(Etat(), avant);

  // Another domain, even one that holds week 3, or another course passes.
  EXPECT_NE(Entree(Cours, Semaines({4})), 0u);
  EXPECT_NE(Entree(Cours, Semaines({3, 4})), 0u);
  EXPECT_NE(Entree(AutreCours, Semaines({3})), 0u);
  EXPECT_EQ(Xi().NbArticles(), 4u);
}

TEST_F(CahierDeTexte, CreationsAvecUnElementEntieresOuRien) {
  const uint32_t cours = Categorie(u"Cours", OCCCDT_Pre_Cours);
  uint32_t contenu = 0;
  uint32_t cahier = 0;
  S->CreerAvecContenu(Cours, Semaines({5}), cours, u"Fractions", u"Texte", contenu, cahier);
  EXPECT_EQ(Liens().NumerosElementsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours).Length(), 1);
  EXPECT_EQ(Liens().NumerosElementsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours)[0], contenu);
  uint32_t travail = 0;
  uint32_t autre = 0;
  S->CreerAvecTravailAFaire(Cours, Semaines({6}), 46000.5, u"Exercice 3", G2_AFaire, travail, autre);
  EXPECT_EQ(Liens().NumerosElementsDeCahierDeTexte(autre, tGECDT_TravailAFaire)[0], travail);
  EXPECT_EQ(D.Journal(), (V{"IServiceContenuDeCours.Creer(" + N(cours) + ",\"Fractions\",\"Texte\")",
                            "IServiceRelationCahierDeTexteElement.Creer(" + N(cahier) + ",0," + N(contenu) + ")",
                            "IServiceTravailAFaire.Creer(\"Exercice 3\",46000.5,2)",
                            "IServiceRelationCahierDeTexteElement.Creer(" + N(autre) + ",1," + N(travail) + ")"}));

  // A category without a row: the content is refused, and the entry made
  // before it goes too; so does an entry that already exists.
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->CreerAvecContenu(Cours, Semaines({7}), 999, u"T", u"L", contenu, cahier); }),
            cInexistant);
  EXPECT_EQ(
      MessageDe([&] { S->CreerAvecTravailAFaire(Cours, Semaines({5}), 0, u"L", G1_AApprendre, travail, cahier); }),
      cExisteDeja);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Xi().NumeroCahierDeTexte(Cours, Semaines({7})), 0u);
}

TEST_F(CahierDeTexte, CopieSurCoursEtDomaine) {
  struct TCas {
    bool Publie;
    const char16_t* Commentaire;
    bool AvecVisa;
  };
  const TCas cas[] = {{false, u"", false}, {true, u"A revoir", true}, {true, u"", false}};
  uint8_t semaine = 20;
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(semaine));
    const uint32_t source = Entree(Cours, Semaines({semaine}));
    LignesEssai::Changer(Xi(), source, [&](TypeCahierDeTexte& R) {
      R.Publie = c.Publie;
      R.CommentairePrive = c.Commentaire;
    });
    const uint32_t premier = Contenu(source, u"C1");
    const uint32_t second = Contenu(source, u"C2");
    const uint32_t travail = Travail(source, u"T1");
    Visa(source, 1);
    Visa(source, 2);
    const size_t appels = D.Journal().size();

    uint32_t copie = 0;
    S->CopierSurCoursEtDomaine(source, AutreCours, Semaines({semaine}), c.AvecVisa, true, false, copie);
    const TypeCahierDeTexte lu = Lire(Xi(), copie);
    EXPECT_EQ(lu.NumeroCours, AutreCours);
    EXPECT_EQ(lu.Domaine, Semaines({semaine}));
    EXPECT_EQ(bool(lu.Publie), c.Publie);
    EXPECT_EQ(lu.CommentairePrive, Chaine(c.Commentaire));
    EXPECT_EQ(Visas().NumerosVisasDeCahierDeTexte(copie).Count(), c.AvecVisa ? 2 : 0);
    EXPECT_EQ(Visas().NumerosVisasDeCahierDeTexte(source).Count(), 2);
    // The elements, in link order, each copied by its own service.
    const V copies(D.Journal().begin() + appels, D.Journal().begin() + appels + 3);
    EXPECT_EQ(copies, (V{"IServiceContenuDeCours.CopierSurCahierDeTexte(" + N(premier) + "," + N(copie) + ")",
                         "IServiceContenuDeCours.CopierSurCahierDeTexte(" + N(second) + "," + N(copie) + ")",
                         "IServiceTravailAFaire.CopierSurCahierDeTexte(" + N(travail) + "," + N(copie) + ",1,0)"}));
    EXPECT_EQ(Liens().NombreElements(copie), 3);
    EXPECT_EQ(Liens().NombreElements(source), 3);

    // The target already holds an entry: refused, nothing changed.
    const std::string avant = Etat();
    uint32_t encore = 0;
    EXPECT_EQ(MessageDe([&] {
                S->CopierSurCoursEtDomaine(source, AutreCours, Semaines({semaine}), true, true, true, encore);
              }),
              cExisteDeja);
    EXPECT_EQ(MessageDe([&] { S->CopierSurCoursEtDomaine(0, AutreCours, Semaines({40}), true, true, true, encore); }),
              cInexistant);
    EXPECT_EQ(Etat(), avant);
    ++semaine;
  }
}

TEST_F(CahierDeTexte, ModificationsDeChamps) {
  const uint32_t cahier = Entree(Cours, Semaines({3}));
  S->ModifierPublication(cahier, true);
  S->ModifierCommentairePrive(cahier, u"Note");
  S->ModifierCours(cahier, AutreCours);
  TypeCahierDeTexte lu = Lire(Xi(), cahier);
  EXPECT_TRUE(lu.Publie);
  EXPECT_EQ(lu.CommentairePrive, u"Note");
  EXPECT_EQ(lu.NumeroCours, AutreCours);
  lu.Ident = 0;
  lu.Domaine = Semaines({4});
  S->Modifier(cahier, lu);
  EXPECT_EQ(Lire(Xi(), cahier).Domaine, Semaines({4}));
  EXPECT_NE(Lire(Xi(), cahier).Ident, 0u);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierCours(cahier, 0); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->ModifierPublication(999, true); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Modifier(999, lu); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(CahierDeTexte, PremierLundiDeplace) {
  // The course is held in weeks 3 to 7, 11 and 12; the year ends in week
  // 12 unless said otherwise.
  struct TCas {
    const char* Nom;
    int32_t Decalage;
    uint8_t DerniereSemaine;
    bool Garde;
    uint8_t Semaine;
  };
  const TCas cas[] = {{"semaine 7", 2, 12, true, 7},
                      {"semaine 0", -5, 12, false, 0},
                      {"apres l'annee", 2, 6, false, 0},
                      {"cours absent en 8", 3, 12, false, 0},
                      {"semaine 11", 6, 12, true, 11}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cahier = Entree(Cours, Semaines({5, 6}));
    const uint32_t contenu = Contenu(cahier, u"C");
    const uint32_t travail = Travail(cahier, u"T");
    const uint32_t visa = Visa(cahier, 1);
    TypeDomaine annee;
    annee.InclurePlage(1, c.DerniereSemaine);
    const size_t appels = D.Journal().size();
    S->ModifierDomaineSurModificationPremierLundi(cahier, c.Decalage, annee);
    if (c.Garde) {
      EXPECT_EQ(Lire(Xi(), cahier).Domaine, Semaines({c.Semaine}));
      EXPECT_EQ(Liens().NombreElements(cahier), 2);
      EXPECT_TRUE(Visas().ArticleExiste(visa));
      EXPECT_EQ(D.Journal().size(), appels);
      S->Supprimer(cahier, false);
    } else {
      // Gone with its elements, their files asked to go too.
      EXPECT_FALSE(Xi().ArticleExiste(cahier));
      EXPECT_FALSE(Contenus().ArticleExiste(contenu));
      EXPECT_FALSE(Travaux().ArticleExiste(travail));
      EXPECT_FALSE(Visas().ArticleExiste(visa));
      const V journal(D.Journal().begin() + appels, D.Journal().end());
      EXPECT_EQ(journal[2],
                "IServiceContenuDeCours.SupprimerTableau([" + N(contenu) + "],1," + O(OOT_AnnulerSiErreur) + ")");
    }
  }
  // A number without a row: nothing, no error.
  const std::string avant = Etat();
  S->ModifierDomaineSurModificationPremierLundi(999, 1, DomaineComplet);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(CahierDeTexte, DerniereDateDeLAnnee) {
  const uint32_t dedans = Entree(Cours, Semaines({5, 30}));
  const uint32_t dehors = Entree(Cours, Semaines({30}));
  const uint32_t contenu = Contenu(dehors, u"C");
  TypeDomaine annee;
  annee.InclurePlage(1, 20);
  const uint32_t sansLigne = 999;
  EXPECT_FALSE(
      S->VerifierTableauSurModificationDerniereDate({dedans, sansLigne, dehors}, annee, OOT_ContinuerSiErreur));
  EXPECT_TRUE(Xi().ArticleExiste(dedans));
  EXPECT_FALSE(Xi().ArticleExiste(dehors));
  EXPECT_FALSE(Contenus().ArticleExiste(contenu));
  // Only the deleted entry counts.
  const uint32_t encore = Entree(Cours, Semaines({31}));
  const IPtr<IResultatOperationTableau> partiel =
      ResultatsServicesEssai::Partiel(S->VerifierTableauSurModificationDerniereDate({dedans, sansLigne, encore}, annee,
                                                                                    OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_TRUE(Xi().ArticleExiste(dedans));
}

TEST_F(CahierDeTexte, SuppressionAvecElementsLiensEtVisas) {
  const uint32_t cahier = Entree(Cours, Semaines({3}));
  const uint32_t contenu = Contenu(cahier, u"C");
  const uint32_t premier = Travail(cahier, u"T1");
  const uint32_t second = Travail(cahier, u"T2");
  const uint32_t visa = Visa(cahier, 1);
  const TCardinalDynArray liensContenus = Liens().NumerosRelationsDeCahierDeTexteEtGenre(cahier, tGECDT_ContenuDeCours);
  const TCardinalDynArray liensTravaux = Liens().NumerosRelationsDeCahierDeTexteEtGenre(cahier, tGECDT_TravailAFaire);
  const std::string annule = O(OOT_AnnulerSiErreur);

  // The homework deletion fails: everything comes back.
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 4, [] { throw Exception(u"refus des travaux"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(cahier, true); }), u"refus des travaux");
  EXPECT_EQ(Etat(), avant);

  const size_t appels = D.Journal().size();
  S->Supprimer(cahier, false);
  const V journal(D.Journal().begin() + appels, D.Journal().end());
  EXPECT_EQ(journal,
            (V{"IServiceRelationCahierDeTexteElement.SupprimerTableau([" + N(liensContenus[0]) + "]," + annule + ")",
               "IServiceRelationCahierDeTexteElement.SupprimerTableau([" + N(liensTravaux[0]) + "," +
                   N(liensTravaux[1]) + "]," + annule + ")",
               "IServiceContenuDeCours.SupprimerTableau([" + N(contenu) + "],0," + annule + ")",
               "IServiceTravailAFaire.SupprimerTableau([" + N(premier) + "," + N(second) + "],0," + annule + ")",
               "IServiceVisaCahierDeTexte.SupprimerTableau([" + N(visa) + "]," + annule + ")"}));
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_EQ(Contenus().NbArticles(), 0u);
  EXPECT_EQ(Travaux().NbArticles(), 0u);
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_EQ(Visas().NbArticles(), 0u);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0, true); }), cInexistant);
}

TEST_F(CahierDeTexte, SuppressionTableau) {
  const uint32_t premier = Entree(Cours, Semaines({3}));
  const uint32_t second = Entree(Cours, Semaines({4}));
  Travail(second, u"T");
  const uint32_t troisieme = Entree(Cours, Semaines({5}));
  // The second's homework refuse to go.
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refus"); });
  const IPtr<IResultatOperationTableau> partiel =
      ResultatsServicesEssai::Partiel(S->SupprimerTableau({premier, second, troisieme}, true, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_FALSE(Xi().ArticleExiste(premier));
  EXPECT_TRUE(Xi().ArticleExiste(second));
  EXPECT_FALSE(Xi().ArticleExiste(troisieme));
  EXPECT_EQ(Liens().NombreElements(second), 1);
}

TEST_F(CahierDeTexte, Categories) {
  const uint32_t cours = Categorie(u"Cours", OCCCDT_Pre_Cours);
  uint32_t ecole = 0;
  C->Creer(u"Sortie", ecole);
  EXPECT_EQ(Lire(Categories(), ecole).OrigineCreation, OCCCDT_Utilisateur);
  C->ModifierLibelle(ecole, u"Sortie scolaire");
  EXPECT_EQ(Lire(Categories(), ecole).Libelle, u"Sortie scolaire");

  // The built-in category: neither renamed, rewritten nor deleted.
  const std::string avant = Etat();
  TypeCategorieCahierDeTexte ligne = Lire(Categories(), cours);
  ligne.Libelle = u"Autre";
  EXPECT_EQ(MessageDe([&] { C->ModifierLibelle(cours, u"Autre"); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { C->Modifier(cours, ligne); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { C->Supprimer(cours); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { C->Supprimer(999); }), cInexistant);
  EXPECT_EQ(Etat(), avant);

  // Three contents of the school's category: they stay, without category.
  const uint32_t cahier = Entree(Cours, Semaines({3}));
  std::vector<uint32_t> contenus;
  for (const char16_t* titre : {u"A", u"B", u"C"}) {
    contenus.push_back(Contenu(cahier, titre));
    LignesEssai::Changer(Contenus(), contenus.back(), [&](TypeContenuDeCours& R) { R.NumeroCategorie = ecole; });
  }
  // A failure on the third undoes the first two.
  const std::string avantSuppression = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 3, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { C->Supprimer(ecole); }), u"refus");
  EXPECT_EQ(Etat(), avantSuppression);
  C->Supprimer(ecole);
  EXPECT_FALSE(Categories().ArticleExiste(ecole));
  for (const uint32_t c : contenus) EXPECT_EQ(Lire(Contenus(), c).NumeroCategorie, 0u);

  // The array: the built-in one fails, the other goes.
  uint32_t autre = 0;
  C->Creer(u"Visite", autre);
  const IPtr<IResultatOperationTableau> partiel =
      ResultatsServicesEssai::Partiel(C->SupprimerTableau({cours, autre}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_TRUE(Categories().ArticleExiste(cours));
  EXPECT_FALSE(Categories().ArticleExiste(autre));
}

TEST_F(CahierDeTexte, ModelesDeTravail) {
  // Teacher 0: a template of the school.
  uint32_t ecole = 0;
  M->Creer(0, u"Relire la leçon", G1_AApprendre, ecole);
  const TypeModeleTravailAFaire lu = Lire(Modeles(), ecole);
  EXPECT_EQ(lu.NumeroProfesseur, 0u);
  EXPECT_EQ(lu.OrigineCreation, OCMTAF_Utilisateur);
  EXPECT_EQ(lu.GenreTAF, G1_AApprendre);
  EXPECT_EQ(lu.Libelle, u"Relire la leçon");
  const uint32_t professeur = LigneBrute(*Base().XiProfesseur(), TypeProfesseur{});
  uint32_t sien = 0;
  M->Creer(professeur, u"Fiche", G2_AFaire, sien);
  EXPECT_EQ(Lire(Modeles(), sien).NumeroProfesseur, professeur);
  uint32_t refuse = 0;
  EXPECT_EQ(MessageDe([&] { M->Creer(999, u"X", G2_AFaire, refuse); }), cInexistant);

  // A built-in template: neither renamed nor deleted.
  TypeModeleTravailAFaire integre{};
  integre.OrigineCreation = OCMTAF_Pre_Revision;
  integre.Libelle = u"Révision";
  uint32_t revision = 0;
  M->CreerSurModele(integre, revision);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { M->ModifierLibelle(revision, u"Autre"); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { M->Supprimer(revision); }), cParDefaut);
  EXPECT_EQ(Etat(), avant);

  M->ModifierLibelle(sien, u"Fiche 2");
  EXPECT_EQ(Lire(Modeles(), sien).Libelle, u"Fiche 2");
  EXPECT_FALSE(M->SupprimerTableau({ecole, sien}, OOT_AnnulerSiErreur));
  EXPECT_EQ(Modeles().NbArticles(), 1u);
  EXPECT_TRUE(D.Journal().empty());
}

}  // namespace ServicesCahierDeTexteTest
