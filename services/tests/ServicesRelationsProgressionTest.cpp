// The relation services of the lesson book and of the progressions on a
// small school base, each real, beside the real lesson-content and entry
// services; the homework service is a recording double that changes the
// tables as the real one would. The orders 1, 2, 3 ... of the folders under
// a parent and of the elements of a folder through moves (a negative place
// counted from the end, one past the end putting the row last), gap closing
// and exchanges; the moves that would make a cycle; the assignment of
// folder elements to a course's entry that replaces its earlier copies and
// is undone whole when a copy fails; the lesson-book elements' orders; and
// the attached documents whose last deletion takes an empty element along.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_CahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_ContenuDeCours.h"
#include "services/lesson-book/ImplServiceTrv_RelationCahierDeTexteElement.h"
#include "services/lesson-book/ImplServiceTrv_RelationDocumentJointTAF.h"
#include "services/lesson-book/ImplServiceTrv_RelationDossierProgression.h"
#include "services/lesson-book/ImplServiceTrv_RelationDossierProgressionElement.h"
#include "services/lesson-book/OrdreFreres.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace ServicesRelationsProgressionTest {

using CalendriersEssai::N;
using CalendriersEssai::Semaines;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;
using VO = std::vector<int32_t>;

class RelationsProgression : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Simuler(DescriptionServiceTravailAFaire);
    // A homework made in an entry is linked to it through the entry
    // elements' service, as the real one does.
    Agir("IServiceTravailAFaire.CreerDeCahierDeTexte", [this](void* const* A) {
      TypeTravailAFaire travail{};
      travail.GenreTAF = ArgumentService<TypeGenreTravailAFaire>(A, 1);
      travail.Libelle = ArgumentService<Chaine>(A, 2);
      travail.Date = ArgumentService<TDateTime>(A, 3);
      const uint32_t numero = LigneBrute(Travaux(), travail);
      uint32_t lien = 0;
      Elements->Creer(ArgumentService<uint32_t>(A, 0), tGECDT_TravailAFaire, numero, lien);
      ArgumentService<uint32_t>(A, 4) = numero;
    });
    // A homework goes with its entry and document links.
    Agir("IServiceTravailAFaire.Supprimer", [this](void* const* A) {
      const uint32_t travail = ArgumentService<uint32_t>(A, 0);
      for (const uint32_t lien : Liens().NumerosRelationsDElement(travail, tGECDT_TravailAFaire)) Liens().Supprimer(lien);
      for (const uint32_t lien : Documents().NumerosRelationsDElement(travail, tGECDT_TravailAFaire))
        Documents().Supprimer(lien);
      Travaux().Supprimer(travail);
    });
    CreerService<TServiceRelationCahierDeTexteElement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationDossierProgression>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationDossierProgressionElement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationDocumentJointTAF>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceContenuDeCours>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCahierDeTexte>(B.Liste(), &B.Base(), B.NetBase());
    Elements = ServicesInvocables::Service<IServiceRelationCahierDeTexteElement>(B.Liste());
    Arbre = ServicesInvocables::Service<IServiceRelationDossierProgression>(B.Liste());
    Classement = ServicesInvocables::Service<IServiceRelationDossierProgressionElement>(B.Liste());
    Pieces = ServicesInvocables::Service<IServiceRelationDocumentJointTAF>(B.Liste());
    TypeCategorieCahierDeTexte categorie{};
    categorie.Libelle = u"Cours";
    Categorie = LigneBrute(*Base().XiCategorieCahierDeTexte(), categorie);
  }
  void TearDown() override {
    Elements.reset();
    Arbre.reset();
    Classement.reset();
    Pieces.reset();
  }

  TXiRelationCahierDeTexteElement& Liens() const { return *Base().XiRelationCahierDeTexteElement(); }
  TXiRelationDossierProgression& LiensArbre() const { return *Base().XiRelationDossierProgression(); }
  TXiRelationDossierProgressionElement& LiensDossier() const { return *Base().XiRelationDossierProgressionElement(); }
  TXiRelationDocumentJointTAF& Documents() const { return *Base().XiRelationDocumentJointTAF(); }
  TXiTravailAFaire& Travaux() const { return *Base().XiTravailAFaire(); }
  TXiContenuDeCours& Contenus() const { return *Base().XiContenuDeCours(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Liens(), &LiensArbre(), &LiensDossier(), &Documents(), &Travaux(), &Contenus(),
                                     Base().XiCahierDeTexte()});
  }

  uint32_t Dossier(const Chaine& ATitre = u"") {
    TypeDossierProgression dossier{};
    dossier.Titre = ATitre;
    return LigneBrute(*Base().XiDossierProgression(), dossier);
  }
  uint32_t Contenu(const Chaine& ATitre, const Chaine& ALibelle = u"", uint32_t ACategorie = 0) {
    TypeContenuDeCours contenu{};
    contenu.Titre = ATitre;
    contenu.Libelle = ALibelle;
    contenu.NumeroCategorie = ACategorie;
    return LigneBrute(Contenus(), contenu);
  }
  uint32_t Travail(const Chaine& ALibelle, const Chaine& ATitre = u"") {
    TypeTravailAFaire travail{};
    travail.Libelle = ALibelle;
    travail.Titre = ATitre;
    travail.GenreTAF = G1_AApprendre;
    return LigneBrute(Travaux(), travail);
  }
  // Each its own published name: the owner's names are unique.
  uint32_t Document() {
    TypeDocumentJoint document{};
    document.LienExterne.LibellePublie = DepuisUtf8("doc" + std::to_string(++FDocuments));
    return LigneBrute(*Base().XiDocumentJoint(), document);
  }
  uint32_t Joindre(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
    uint32_t lien = 0;
    Pieces->Creer(ADocument, AGenre, AElement, lien);
    return lien;
  }
  uint32_t Cours() { return LigneBrute(*Base().XiCours(), TypeCours{}); }
  uint32_t Cahier(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeCahierDeTexte cahier{};
    cahier.NumeroCours = ACours;
    cahier.Domaine = ADomaine;
    return LigneBrute(*Base().XiCahierDeTexte(), cahier);
  }

  // Children of APere made through the service, in order.
  VN Fils(uint32_t APere, int32_t ANombre) {
    VN liens;
    for (int32_t i = 0; i < ANombre; ++i) {
      uint32_t lien = 0;
      Arbre->Creer(APere, Dossier(), lien);
      liens.push_back(lien);
    }
    return liens;
  }
  // Contents filed in the folder through the service, in order.
  VN Classes(uint32_t ADossier, int32_t ANombre) {
    VN liens;
    for (int32_t i = 0; i < ANombre; ++i) {
      uint32_t lien = 0;
      Classement->Creer(ADossier, tGECDT_ContenuDeCours, Contenu(u"c" + IntToStr(i)), lien);
      liens.push_back(lien);
    }
    return liens;
  }
  VO OrdresArbre(const VN& ALiens) const {
    VO ordres;
    for (const uint32_t lien : ALiens) ordres.push_back(LiensArbre().OrdreDeRelation(lien));
    return ordres;
  }
  VO OrdresDossier(const VN& ALiens) const {
    VO ordres;
    for (const uint32_t lien : ALiens) ordres.push_back(LiensDossier().OrdreDeRelation(lien));
    return ordres;
  }

  IPtr<IServiceRelationCahierDeTexteElement> Elements;
  IPtr<IServiceRelationDossierProgression> Arbre;
  IPtr<IServiceRelationDossierProgressionElement> Classement;
  IPtr<IServiceRelationDocumentJointTAF> Pieces;
  uint32_t Categorie = 0;

 private:
  int32_t FDocuments = 0;
};

// ---- Orders among siblings

struct TCasOrdre {
  const char* Nom;
  int32_t Rang;  // 0-based rank of the moved row among five
  int32_t Ordre;
  bool Continuite;
  VO Attendus;  // the five rows' orders afterwards, in their creation order
};

const TCasOrdre cCasOrdres[] = {
    {"troisieme en premier", 2, 1, true, {2, 3, 1, 4, 5}},
    {"deuxieme en quatrieme", 1, 4, true, {1, 4, 2, 3, 5}},
    {"zero: juste avant le dernier", 1, 0, true, {1, 4, 2, 3, 5}},
    {"moins un: depuis la fin", 1, -1, true, {1, 3, 2, 4, 5}},
    {"trop negatif: en premier", 3, -20, true, {2, 3, 4, 1, 5}},
    // The place lies past the end of the list: the row goes last.
    {"au-dela des freres: en dernier", 0, 9, true, {5, 1, 2, 3, 4}},
    {"juste apres le dernier: en dernier", 1, 6, true, {1, 5, 2, 3, 4}},
    {"meme ordre: rien", 3, 4, true, {1, 2, 3, 4, 5}},
    {"sans continuite: tel quel", 1, 7, false, {1, 7, 3, 4, 5}},
};

TEST_F(RelationsProgression, OrdresDesDossiersSousUnPere) {
  for (const TCasOrdre& c : cCasOrdres) {
    const VN liens = Fils(Dossier(), 5);
    ASSERT_EQ(OrdresArbre(liens), (VO{1, 2, 3, 4, 5})) << c.Nom;
    Arbre->ModifierOrdre(liens[static_cast<size_t>(c.Rang)], c.Ordre, c.Continuite);
    EXPECT_EQ(OrdresArbre(liens), c.Attendus) << c.Nom;
  }
}

TEST_F(RelationsProgression, OrdresDesElementsDUnDossier) {
  for (const TCasOrdre& c : cCasOrdres) {
    const VN liens = Classes(Dossier(), 5);
    ASSERT_EQ(OrdresDossier(liens), (VO{1, 2, 3, 4, 5})) << c.Nom;
    Classement->ModifierOrdre(liens[static_cast<size_t>(c.Rang)], c.Ordre, c.Continuite);
    EXPECT_EQ(OrdresDossier(liens), c.Attendus) << c.Nom;
  }
}

TEST_F(RelationsProgression, SeulFrereEtOrdresDisjointsRenumerotes) {
  const VN seul = Fils(Dossier(), 1);
  Arbre->ModifierOrdre(seul[0], 8, true);
  EXPECT_EQ(OrdresArbre(seul), (VO{1}));
  // Orders with holes come back continuous in the new sequence.
  const VN liens = Classes(Dossier(), 3);
  Classement->ModifierOrdre(liens[1], 10, false);
  Classement->ModifierOrdre(liens[2], 1, true);
  EXPECT_EQ(OrdresDossier(liens), (VO{2, 3, 1}));
  EXPECT_EQ(FreresApresDeplacement(VN{4, 5, 6}, 6, 0), (VN{4, 6, 5}));
}

TEST_F(RelationsProgression, SuppressionFermeLeTrou) {
  const VN dossiers = Fils(Dossier(), 3);
  Arbre->Supprimer(dossiers[1]);
  EXPECT_FALSE(LiensArbre().ArticleExiste(dossiers[1]));
  EXPECT_EQ(OrdresArbre({dossiers[0], dossiers[2]}), (VO{1, 2}));

  const VN elements = Classes(Dossier(), 3);
  Classement->Supprimer(elements[1]);
  EXPECT_FALSE(LiensDossier().ArticleExiste(elements[1]));
  EXPECT_EQ(OrdresDossier({elements[0], elements[2]}), (VO{1, 2}));

  EXPECT_THROW(Arbre->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Classement->Supprimer(999), EExceptionArticleInexistant);
}

TEST_F(RelationsProgression, SuppressionDElementLibereSesCopies) {
  const VN elements = Classes(Dossier(), 1);
  const uint32_t cahier = Cahier(Cours(), Semaines(3, 3));
  uint32_t copie = 0;
  Elements->CreerDeProgression(cahier, tGECDT_ContenuDeCours, Contenu(u"copie"), elements[0], copie);
  ASSERT_EQ(Liens().NumeroRelationDossierDeRelation(copie), elements[0]);
  Classement->Supprimer(elements[0]);
  EXPECT_TRUE(Liens().ArticleExiste(copie));
  EXPECT_EQ(Liens().NumeroRelationDossierDeRelation(copie), 0u);
}

// The entry elements' service fails on the second copy: the first copy's
// origin comes back, the folder element and its siblings stay as they were.
TEST_F(RelationsProgression, SuppressionDElementAnnuleeEnEntier) {
  const VN elements = Classes(Dossier(), 2);
  uint32_t copie1 = 0, copie2 = 0;
  Elements->CreerDeProgression(Cahier(Cours(), Semaines(3, 3)), tGECDT_ContenuDeCours, Contenu(u"a"), elements[0],
                               copie1);
  Elements->CreerDeProgression(Cahier(Cours(), Semaines(4, 4)), tGECDT_ContenuDeCours, Contenu(u"b"), elements[0],
                               copie2);
  Simuler(DescriptionServiceRelationCahierDeTexteElement, Elements);
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Classement->Supprimer(elements[0]); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal().size(), 2u);
}

TEST_F(RelationsProgression, TableauDeSuppressionsCompteLesReussites) {
  const VN liens = Fils(Dossier(), 2);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Arbre->SupprimerTableau({liens[0], 999, liens[1]}, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_EQ(LiensArbre().NbArticles(), 0u);
  EXPECT_EQ(Classement->SupprimerTableau(Classes(Dossier(), 2), OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(LiensDossier().NbArticles(), 0u);
}

// ---- Moves between parents and exchanges

TEST_F(RelationsProgression, ChangerDePereSansCycle) {
  // R > A > B > C, and beside A two other children of R.
  const uint32_t r = Dossier();
  const uint32_t a = Dossier();
  const uint32_t b = Dossier();
  const uint32_t c = Dossier();
  uint32_t lienA = 0, lienB = 0, lienC = 0;
  Arbre->Creer(r, a, lienA);
  Arbre->Creer(a, b, lienB);
  Arbre->Creer(b, c, lienC);
  const VN autres = Fils(r, 2);
  const std::string avant = Etat();
  // Under its own grandchild, under itself, under its present parent:
  // nothing, and no error.
  EXPECT_EQ(MessageDe([&] { Arbre->ChangerNumeroPere(lienA, c); }), u"(aucune exception)");
  Arbre->ChangerNumeroPere(lienA, b);
  Arbre->ChangerNumeroPere(lienA, a);
  Arbre->ChangerNumeroPere(lienA, r);
  EXPECT_EQ(Etat(), avant);

  // A sound move: last under the new parent, the gap closed in the old one.
  const uint32_t x = Dossier();
  const VN sousX = Fils(x, 2);
  Arbre->ChangerNumeroPere(lienA, x);
  EXPECT_EQ(LiensArbre().NumeroPereDeRelation(lienA), x);
  EXPECT_EQ(OrdresArbre({sousX[0], sousX[1], lienA}), (VO{1, 2, 3}));
  EXPECT_EQ(OrdresArbre(autres), (VO{1, 2}));
  // A parent that does not exist: refused, nothing changed.
  const std::string apres = Etat();
  EXPECT_ANY_THROW(Arbre->ChangerNumeroPere(lienA, 999));
  EXPECT_EQ(Etat(), apres);
}

TEST_F(RelationsProgression, ChangerDeDossierUnElement) {
  const uint32_t source = Dossier();
  const VN elements = Classes(source, 3);
  const uint32_t cible = Dossier();
  const VN dejaLa = Classes(cible, 1);
  const std::string avant = Etat();
  Classement->ChangerNumeroDossierProgression(elements[0], source);
  EXPECT_EQ(Etat(), avant);
  Classement->ChangerNumeroDossierProgression(elements[0], cible);
  EXPECT_EQ(LiensDossier().NumeroDossierDeRelation(elements[0]), cible);
  EXPECT_EQ(OrdresDossier({dejaLa[0], elements[0]}), (VO{1, 2}));
  EXPECT_EQ(OrdresDossier({elements[1], elements[2]}), (VO{1, 2}));
}

TEST_F(RelationsProgression, EchangerSeulementEntreFreres) {
  const VN liens = Fils(Dossier(), 3);
  Arbre->EchangerOrdre(liens[0], liens[2]);
  EXPECT_EQ(OrdresArbre(liens), (VO{3, 2, 1}));
  const VN ailleurs = Fils(Dossier(), 1);
  Arbre->EchangerOrdre(liens[1], ailleurs[0]);
  EXPECT_EQ(OrdresArbre({liens[1], ailleurs[0]}), (VO{2, 1}));

  const VN elements = Classes(Dossier(), 2);
  const VN autres = Classes(Dossier(), 1);
  Classement->EchangerOrdre(elements[0], elements[1]);
  EXPECT_EQ(OrdresDossier(elements), (VO{2, 1}));
  Classement->EchangerOrdre(elements[0], autres[0]);
  EXPECT_EQ(OrdresDossier({elements[0], autres[0]}), (VO{2, 1}));
  EXPECT_THROW(Classement->EchangerOrdre(elements[0], 999), EExceptionArticleInexistant);
}

TEST_F(RelationsProgression, CreationsEtModificateursSimples) {
  const uint32_t dossier = Dossier();
  const VN elements = Classes(dossier, 2);
  EXPECT_EQ(OrdresDossier(elements), (VO{1, 2}));
  Classement->ModifierPublic(elements[1], true);
  EXPECT_TRUE(static_cast<bool>(Lire(LiensDossier(), elements[1]).EstPublic));
  EXPECT_THROW(Classement->ModifierPublic(999, true), EExceptionArticleInexistant);
  TypeRelationDossierProgressionElement modele{};
  modele.NumeroDossierProgression = dossier;
  modele.GenreElementCDT = tGECDT_TravailAFaire;
  modele.NumeroElementCDT = Travail(u"lire");
  modele.Ordre = 7;
  uint32_t cree = 0;
  Classement->CreerSurModele(modele, cree);
  EXPECT_EQ(Lire(LiensDossier(), cree).Ordre, 7);
  // An element that does not exist is refused by the table.
  EXPECT_ANY_THROW(Classement->Creer(dossier, tGECDT_TravailAFaire, 999, cree));
}

// ---- The lesson-book elements

TEST_F(RelationsProgression, ElementsDuCahierAlaSuiteDeLeurGenre) {
  const uint32_t cahier = Cahier(Cours(), Semaines(2, 2));
  uint32_t c1 = 0, c2 = 0, t1 = 0, p = 0;
  Elements->Creer(cahier, tGECDT_ContenuDeCours, Contenu(u"un"), c1);
  Elements->Creer(cahier, tGECDT_ContenuDeCours, Contenu(u"deux"), c2);
  Elements->Creer(cahier, tGECDT_TravailAFaire, Travail(u"lire"), t1);
  // The first of its kind at 0, the next after the last of its kind.
  EXPECT_EQ(Liens().OrdreDeRelation(c1), 0);
  EXPECT_EQ(Liens().OrdreDeRelation(c2), 1);
  EXPECT_EQ(Liens().OrdreDeRelation(t1), 0);
  const VN dossier = Classes(Dossier(), 1);
  Elements->CreerDeProgression(cahier, tGECDT_ContenuDeCours, Contenu(u"trois"), dossier[0], p);
  EXPECT_EQ(Liens().NumeroRelationDossierDeRelation(p), dossier[0]);
  EXPECT_EQ(Liens().OrdreDeRelation(p), 0);
  // Plain order change: the others keep theirs.
  Elements->ModifierOrdre(c1, 5);
  EXPECT_EQ(Liens().OrdreDeRelation(c1), 5);
  EXPECT_EQ(Liens().OrdreDeRelation(c2), 1);
  Elements->ModifierRelationDossierProgressionElement(p, 0);
  EXPECT_EQ(Liens().NumeroRelationDossierDeRelation(p), 0u);
  EXPECT_THROW(Elements->ModifierOrdre(999, 1), EExceptionArticleInexistant);

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Elements->SupprimerTableau({c1, 0, c2}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_FALSE(Liens().ArticleExiste(c1));
  EXPECT_FALSE(Liens().ArticleExiste(c2));
  EXPECT_THROW(Elements->Supprimer(c1), EExceptionArticleInexistant);
}

// ---- Assignment of folder elements to a course

class AffectationProgression : public RelationsProgression {
 protected:
  void SetUp() override {
    RelationsProgression::SetUp();
    Professeur = B.CreerProfesseur(u"Martin");
    LeCours = Cours();
    Pere = Dossier(u"Algèbre");
    Sous = Dossier(u"Équations");
    uint32_t lien = 0;
    Arbre->Creer(Pere, Sous, lien);
    Source = Contenu(u"Premier degré", u"ax + b = 0", Categorie);
    Devoir = Travail(u"Exercices 1 à 4");
    Classement->Creer(Sous, tGECDT_ContenuDeCours, Source, LienContenu);
    Classement->Creer(Sous, tGECDT_TravailAFaire, Devoir, LienTravail);
    Piece = Document();
    Joindre(Piece, tGECDT_ContenuDeCours, Source);
    Domaine = Semaines(6, 6);
  }
  void Affecter(const VN& AElements, TypeOptionTitreContenu AOption = tOTC_SousDossierTitre) {
    Classement->AffecterAuCoursEtDomaine(Professeur, LeCours, Domaine, 46000.5, AOption, AElements);
  }
  uint32_t Entree() const { return Base().XiCahierDeTexte()->NumeroCahierDeTexte(LeCours, Domaine); }
  VN Copies(TypeGenreElementCDT AGenre) const {
    const TCardinalDynArray elements = Liens().NumerosElementsDeCahierDeTexte(Entree(), AGenre);
    return {elements.begin(), elements.end()};
  }

  uint32_t Professeur = 0, LeCours = 0, Pere = 0, Sous = 0, Source = 0, Devoir = 0, Piece = 0;
  uint32_t LienContenu = 0, LienTravail = 0;
  TypeDomaine Domaine;
};

TEST_F(AffectationProgression, CopieTitreOrigineEtDocuments) {
  Affecter({LienContenu, LienTravail});
  ASSERT_NE(Entree(), 0u);
  const VN contenus = Copies(tGECDT_ContenuDeCours);
  const VN travaux = Copies(tGECDT_TravailAFaire);
  ASSERT_EQ(contenus.size(), 1u);
  ASSERT_EQ(travaux.size(), 1u);
  const TypeContenuDeCours copie = Lire(Contenus(), contenus[0]);
  EXPECT_EQ(copie.Titre, u"Équations : Premier degré");
  EXPECT_EQ(copie.Libelle, u"ax + b = 0");
  EXPECT_EQ(copie.NumeroCategorie, Categorie);
  EXPECT_EQ(Liens().NumeroRelationDossierDeRelation(Liens().NumeroRelation(Entree(), tGECDT_ContenuDeCours, contenus[0])),
            LienContenu);
  EXPECT_EQ(Liens().NumeroRelationDossierDeRelation(Liens().NumeroRelation(Entree(), tGECDT_TravailAFaire, travaux[0])),
            LienTravail);
  EXPECT_EQ(Numeros(Documents().NumerosDocumentsDElement(contenus[0], tGECDT_ContenuDeCours)), (VN{Piece}));
  // The homework copy is due on the next course's date.
  ASSERT_EQ(D.Journal().size(), 1u);
  const std::string appel = "IServiceTravailAFaire.CreerDeCahierDeTexte(" + N(Entree()) + ",1,\"Exercices 1 à 4\",";
  EXPECT_EQ(D.Journal()[0].substr(0, appel.size()), appel);
  EXPECT_EQ(Lire(Travaux(), travaux[0]).Date, 46000.5);
}

TEST_F(AffectationProgression, DeuxAffectationsRemplacentLesPremieresCopies) {
  Affecter({LienContenu, LienTravail});
  const VN premiersTravaux = Copies(tGECDT_TravailAFaire);
  Affecter({LienContenu, LienTravail}, tOTC_DossierSousDossierTitre);
  const VN contenus = Copies(tGECDT_ContenuDeCours);
  const VN travaux = Copies(tGECDT_TravailAFaire);
  ASSERT_EQ(contenus.size(), 1u);
  ASSERT_EQ(travaux.size(), 1u);
  // The first copies went (a number may come back for the new ones): the
  // sources and one copy of each are left.
  EXPECT_EQ(Contenus().NbArticles(), 2u);
  EXPECT_EQ(Travaux().NbArticles(), 2u);
  EXPECT_EQ(Liens().NbArticles(), 2u);
  EXPECT_EQ(Lire(Contenus(), contenus[0]).Titre, u"Algèbre - Équations : Premier degré");
  // The source keeps its document; the new copy has it once.
  EXPECT_EQ(Documents().NumerosRelationsDeDocument(Piece).Length(), 2);
  EXPECT_EQ(Base().XiCahierDeTexte()->NbArticles(), 1u);
  EXPECT_EQ(D.Journal()[1], "IServiceTravailAFaire.Supprimer(" + N(premiersTravaux[0]) + ",1)");
}

TEST_F(AffectationProgression, VerificationsEtTableauVide) {
  const std::string avant = Etat();
  Affecter({});
  EXPECT_EQ(Etat(), avant);
  // An element that no longer exists is passed over; the entry is made all
  // the same.
  Affecter({999});
  ASSERT_NE(Entree(), 0u);
  EXPECT_EQ(Liens().NbArticles(), 0u);
  EXPECT_EQ(Contenus().NbArticles(), 1u);
  Base().XiCahierDeTexte()->Supprimer(Entree());
  EXPECT_THROW(Classement->AffecterAuCoursEtDomaine(0, LeCours, Domaine, 0, tOTC_Titre, {LienContenu}),
               EExceptionArticleInexistant);
  EXPECT_THROW(Classement->AffecterAuCoursEtDomaine(Professeur, 999, Domaine, 0, tOTC_Titre, {LienContenu}),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// No partial result: the first failing copy stops the assignment and
// undoes it whole; what the earlier assignment left is there again.
TEST_F(AffectationProgression, EchecDUneCopieAnnuleTout) {
  Affecter({LienContenu, LienTravail});
  const std::string avant = Etat();
  // The second assignment's calls of the double: the old homework's
  // deletion, then the new copy, which fails.
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Affecter({LienContenu, LienTravail}); }), u"refusé");
  D.EchouerAuAppel(0, {});
  EXPECT_EQ(Etat(), avant);
}

// ---- Attached documents

struct TCasPiece {
  const char* Nom;
  TypeGenreElementCDT Genre;
  Chaine Titre;
  Chaine Libelle;
  bool AvecCategorie;
  bool AutrePiece;
  bool Drapeau;
  bool ElementSupprime;
};

TEST_F(RelationsProgression, DerniereSuppressionDePieceEmporteLElementVide) {
  const TCasPiece cas[] = {
      {"travail vide, drapeau", tGECDT_TravailAFaire, u"", u"", false, false, true, true},
      {"travail avec titre", tGECDT_TravailAFaire, u"Titre", u"", false, false, true, false},
      {"travail avec texte", tGECDT_TravailAFaire, u"", u"lire", false, false, true, false},
      {"travail vide, autre piece", tGECDT_TravailAFaire, u"", u"", false, true, true, false},
      {"travail vide, sans drapeau", tGECDT_TravailAFaire, u"", u"", false, false, false, false},
      {"contenu vide, drapeau", tGECDT_ContenuDeCours, u"", u"", false, false, true, true},
      {"contenu avec categorie", tGECDT_ContenuDeCours, u"", u"", true, false, true, false},
      {"contenu avec titre", tGECDT_ContenuDeCours, u"T", u"", false, false, true, false},
  };
  for (const TCasPiece& c : cas) {
    const uint32_t element = c.Genre == tGECDT_TravailAFaire
                                 ? Travail(c.Libelle, c.Titre)
                                 : Contenu(c.Titre, c.Libelle, c.AvecCategorie ? Categorie : 0);
    const uint32_t lien = Joindre(Document(), c.Genre, element);
    if (c.AutrePiece) Joindre(Document(), c.Genre, element);
    Pieces->Supprimer(lien, c.Drapeau);
    EXPECT_FALSE(Documents().ArticleExiste(lien)) << c.Nom;
    const bool existe = c.Genre == tGECDT_TravailAFaire ? Travaux().ArticleExiste(element)
                                                         : Contenus().ArticleExiste(element);
    EXPECT_EQ(existe, !c.ElementSupprime) << c.Nom;
  }
  // The homework's own service deletes it, its external file kept.
  EXPECT_EQ(D.Journal().size(), 1u);
  EXPECT_EQ(D.Journal()[0].rfind("IServiceTravailAFaire.Supprimer(", 0), 0u);
  EXPECT_EQ(D.Journal()[0].substr(D.Journal()[0].size() - 3), ",0)");
}

TEST_F(RelationsProgression, PiecesModifierZeroEtTableau) {
  const uint32_t travail = Travail(u"lire");
  const uint32_t lien = Joindre(Document(), tGECDT_TravailAFaire, travail);
  const uint32_t autreDocument = Document();
  TypeRelationDocumentJointTAF modele{};
  modele.Ident = 12345;
  modele.NumeroDocumentJoint = autreDocument;
  modele.GenreElementCDT = tGECDT_TravailAFaire;
  modele.NumeroElementCDT = travail;
  Pieces->Modifier(lien, modele);
  EXPECT_EQ(modele.Ident, Lire(Documents(), lien).Ident);
  EXPECT_EQ(Lire(Documents(), lien).NumeroDocumentJoint, autreDocument);
  EXPECT_THROW(Pieces->Modifier(999, modele), EExceptionArticleInexistant);

  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Pieces->Supprimer(0, true); }), u"(aucune exception)");
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(Pieces->Supprimer(999, true), EExceptionArticleInexistant);

  const uint32_t second = Joindre(Document(), tGECDT_TravailAFaire, travail);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Pieces->SupprimerTableau({lien, 999, second}, false, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{999}));
  EXPECT_TRUE(Travaux().ArticleExiste(travail));
  EXPECT_EQ(Documents().NbArticles(), 0u);
}

}  // namespace ServicesRelationsProgressionTest
