// The lesson contents on a small school base: creation in an entry or a
// folder, the copies that share their documents, the assignment of a
// progression content to a course over weeks (entries made when missing, an
// earlier copy replaced, a content outside folders copied again), and the
// deletion that takes a document it alone held, only its link to a shared
// one, and the entry it leaves empty. The link, entry and document services
// are recording doubles that change the tables as the real ones would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/FluxSerialisable.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "platform/Texte.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/lesson-book/ImplServiceTrv_CahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_ContenuDeCours.h"
#include "services/lesson-book/ImplServiceTrv_DocumentJoint.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/CahiersDeTexteEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Professeur.h"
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

namespace ServicesContenusDeCoursTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

using V = std::vector<std::string>;

const Chaine cInexistant = u"Article inexistant";

class ContenusDeCours : public TCahiersDeTexteEssai {
 protected:
  // With the entries' own service: a new content of a folder assigned to the
  // course over the weeks; the content.
  uint32_t AffecterAvecLeServiceDesCahiers(const TypeDomaine& ASemaines) {
    CreerService<TServiceCahierDeTexte>(B.Liste(), &B.Base(), B.NetBase());
    uint32_t source = 0;
    S->CreerDeDossierProgression(Dossier(u"D"), u"T", source);
    TypeCoursDomaine affectation;
    affectation.Cours = TCardinalDynArray{Cours};
    affectation.Domaines = TDomaineDynArray{ASemaines};
    S->AffecterAuCoursEtDomaine(0, source, tOTC_Titre, affectation);
    return source;
  }
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceContenuDeCours>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceContenuDeCours>(B.Liste());
    SimulerServicesCahier();
    Cours = LigneBrute(*Base().XiCours(), TypeCours{});
    AutreCours = LigneBrute(*Base().XiCours(), TypeCours{});
    TypeCategorieCahierDeTexte categorie{};
    categorie.Libelle = u"Cours";
    Categorie = LigneBrute(*Base().XiCategorieCahierDeTexte(), categorie);
  }
  void TearDown() override { S.reset(); }

  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiContenuDeCours(), Base().XiCahierDeTexte(),
                                     Base().XiRelationCahierDeTexteElement(), Base().XiRelationDocumentJointTAF(),
                                     Base().XiRelationDossierProgressionElement(), Base().XiDocumentJoint()});
  }

  uint32_t ContenuDansCahier(uint32_t ACahier, const Chaine& ATitre) {
    uint32_t contenu = 0;
    S->CreerDeCahierDeTexte(ACahier, Categorie, ATitre, u"texte", contenu);
    EXPECT_NE(contenu, 0u);
    return contenu;
  }
  uint32_t Travail() { return LigneBrute(*Base().XiTravailAFaire(), TypeTravailAFaire{}); }

  std::vector<uint32_t> Contenus(uint32_t ACahier) const { return ElementsDeCahier(ACahier, tGECDT_ContenuDeCours); }
  std::vector<uint32_t> DocumentsDe(uint32_t AContenu) const {
    return DocumentsDElement(AContenu, tGECDT_ContenuDeCours);
  }
  bool Existe(uint32_t AContenu) const { return Base().XiContenuDeCours()->ArticleExiste(AContenu); }

  IPtr<IServiceContenuDeCours> S;
  uint32_t Cours = 0, AutreCours = 0, Categorie = 0;
};

TEST_F(ContenusDeCours, SeulContenuEmporteSonCahierUnDeDeuxLeLaisse) {
  const uint32_t seul = Cahier(Cours, Semaines({2}));
  const uint32_t deux = Cahier(Cours, Semaines({3}));
  const uint32_t a = ContenuDansCahier(seul, u"A");
  const uint32_t b = ContenuDansCahier(deux, u"B");
  const uint32_t c = ContenuDansCahier(deux, u"C");
  EXPECT_EQ(Contenus(deux), (std::vector<uint32_t>{b, c}));
  const uint32_t lienB = Base().XiRelationCahierDeTexteElement()->NumeroRelation(deux, tGECDT_ContenuDeCours, b);

  const size_t avant = D.Journal().size();
  S->Supprimer(b, false);
  EXPECT_FALSE(Existe(b));
  EXPECT_TRUE(Base().XiCahierDeTexte()->ArticleExiste(deux));
  EXPECT_EQ(Contenus(deux), std::vector<uint32_t>{c});
  // The entry, with another element, is not listed for deletion.
  EXPECT_EQ(V(D.Journal().begin() + avant, D.Journal().end()),
            (V{"IServiceRelationCahierDeTexteElement.SupprimerTableau([" + N(lienB) + "],0)",
               "IServiceCahierDeTexte.SupprimerTableau([],0,0)",
               "IServiceRelationDossierProgressionElement.SupprimerTableau([],0)"}));

  S->Supprimer(a, true);
  EXPECT_FALSE(Existe(a));
  EXPECT_FALSE(Base().XiCahierDeTexte()->ArticleExiste(seul));
  EXPECT_EQ(D.Journal().back(), "IServiceRelationDossierProgressionElement.SupprimerTableau([],0)");
  EXPECT_EQ(D.Journal()[D.Journal().size() - 2], "IServiceCahierDeTexte.SupprimerTableau([" + N(seul) + "],1,0)");
}

TEST_F(ContenusDeCours, DocumentPartageNePerdQueSonLienDocumentSeulPart) {
  const uint32_t cahier = Cahier(Cours, Semaines({4}));
  const uint32_t contenu = ContenuDansCahier(cahier, u"Cours");
  ContenuDansCahier(cahier, u"Autre");
  const uint32_t partage = Document();
  const uint32_t propre = Document();
  const uint32_t lienPartage = Lier(partage, tGECDT_ContenuDeCours, contenu);
  const uint32_t lienTravail = Lier(partage, tGECDT_TravailAFaire, Travail());
  Lier(propre, tGECDT_ContenuDeCours, contenu);

  const size_t avant = D.Journal().size();
  S->Supprimer(contenu, true);
  const V appels(D.Journal().begin() + avant, D.Journal().begin() + avant + 2);
  // The shared document loses the content's link alone, the element kept;
  // the other goes, its file with it as asked.
  EXPECT_EQ(appels, (V{"IServiceRelationDocumentJointTAF.Supprimer(" + N(lienPartage) + ",0)",
                       "IServiceDocumentJoint.Supprimer(" + N(propre) + ",1,0)"}));
  EXPECT_TRUE(Base().XiDocumentJoint()->ArticleExiste(partage));
  EXPECT_TRUE(Base().XiRelationDocumentJointTAF()->ArticleExiste(lienTravail));
  EXPECT_FALSE(Base().XiDocumentJoint()->ArticleExiste(propre));
  EXPECT_FALSE(Existe(contenu));

  // Without the files: the document still goes, its file is kept.
  const uint32_t second = ContenuDansCahier(cahier, u"Second");
  const uint32_t document = Document();
  Lier(document, tGECDT_ContenuDeCours, second);
  S->Supprimer(second, false);
  EXPECT_NE(
      std::find(D.Journal().begin(), D.Journal().end(), "IServiceDocumentJoint.Supprimer(" + N(document) + ",0,0)"),
      D.Journal().end());
  EXPECT_FALSE(Base().XiDocumentJoint()->ArticleExiste(document));
}

// A link to no document (a reference a base's reading could not
// translate) links nothing: it goes with the content, which would
// otherwise stay referred to and could not be deleted.
TEST_F(ContenusDeCours, LienSansDocumentPartAvecLeContenu) {
  const uint32_t cahier = Cahier(Cours, Semaines({4}));
  const uint32_t contenu = ContenuDansCahier(cahier, u"Cours");
  ContenuDansCahier(cahier, u"Autre");
  const uint32_t sansDocument = Lier(0, tGECDT_ContenuDeCours, contenu);
  const size_t avant = D.Journal().size();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(contenu, false); }), u"(aucune exception)");
  EXPECT_FALSE(Existe(contenu));
  EXPECT_FALSE(Base().XiRelationDocumentJointTAF()->ArticleExiste(sansDocument));
  EXPECT_EQ(D.Journal().at(avant), "IServiceRelationDocumentJointTAF.Supprimer(" + N(sansDocument) + ",0)");
}

// A failing step undoes the whole deletion.
TEST_F(ContenusDeCours, SuppressionAnnuleeSurEchec) {
  const uint32_t cahier = Cahier(Cours, Semaines({4}));
  const uint32_t contenu = ContenuDansCahier(cahier, u"Cours");
  Lier(Document(), tGECDT_ContenuDeCours, contenu);
  const std::string avant = Etat();
  const int32_t appels = D.NombreAppels();
  // The document, the links: the entry's deletion refuses.
  D.EchouerAuAppel(appels + 3, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(contenu, true); }), u"refus");
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0, true); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(99, true); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ContenusDeCours, AffectationDUnContenuDeDossier) {
  const uint32_t pere = Dossier(u"Algèbre");
  const uint32_t dossier = Dossier(u"Chapitre 1");
  TypeRelationDossierProgression arbre{};
  arbre.NumeroPere = pere;
  arbre.NumeroFils = dossier;
  LigneBrute(*Base().XiRelationDossierProgression(), arbre);
  uint32_t source = 0;
  S->CreerDeDossierProgression(dossier, u"Équations", source);
  S->ModifierLibelle(source, u"Résoudre");
  S->ModifierCategorie(source, Categorie);
  const uint32_t document = Document();
  Lier(document, tGECDT_ContenuDeCours, source);
  const uint32_t lienDossier =
      Base().XiRelationDossierProgressionElement()->NumeroPremiereRelationDElement(source, tGECDT_ContenuDeCours);
  ASSERT_NE(lienDossier, 0u);
  // Week 3 has its entry with another content; week 5 none.
  const uint32_t semaine3 = Cahier(Cours, Semaines({3}));
  const uint32_t autre = ContenuDansCahier(semaine3, u"Autre");
  ASSERT_EQ(CahierDeSemaine(Cours, 5), 0u);

  TypeCoursDomaine affectation;
  affectation.Cours = TCardinalDynArray{Cours};
  affectation.Domaines = TDomaineDynArray{Semaines({3, 5})};
  S->AffecterAuCoursEtDomaine(0, source, tOTC_SousDossierTitre, affectation);

  const uint32_t semaine5 = CahierDeSemaine(Cours, 5);
  ASSERT_NE(semaine5, 0u);
  ASSERT_EQ(Contenus(semaine3).size(), 2u);
  ASSERT_EQ(Contenus(semaine5).size(), 1u);
  std::vector<uint32_t> copies = {Contenus(semaine3)[1], Contenus(semaine5)[0]};
  for (const uint32_t copie : copies) {
    const TypeContenuDeCours c = Lire(*Base().XiContenuDeCours(), copie);
    EXPECT_EQ(VersUtf8(c.Titre), "Chapitre 1 : Équations");
    EXPECT_EQ(VersUtf8(c.Libelle), "Résoudre");
    EXPECT_EQ(c.NumeroCategorie, Categorie);
    // Tied to its origin, sharing its document.
    EXPECT_EQ(Lire(*Base().XiRelationCahierDeTexteElement(),
                   Base().XiRelationCahierDeTexteElement()->NumerosRelationsDElement(copie, tGECDT_ContenuDeCours)[0])
                  .NumeroRelationDossierProgressionElement,
              lienDossier);
    EXPECT_EQ(DocumentsDe(copie), std::vector<uint32_t>{document});
  }

  // Again, with the parent's title: each week's copy replaced, week 5's
  // entry going with its only copy and made anew.
  S->AffecterAuCoursEtDomaine(0, source, tOTC_DossierSousDossierTitre, affectation);
  // The source, the other content and one copy a week.
  EXPECT_EQ(Base().XiContenuDeCours()->NbArticles(), 4u);
  ASSERT_EQ(Contenus(semaine3).size(), 2u);
  EXPECT_EQ(Contenus(semaine3)[0], autre);
  const uint32_t nouvelle5 = CahierDeSemaine(Cours, 5);
  ASSERT_NE(nouvelle5, 0u);
  ASSERT_EQ(Contenus(nouvelle5).size(), 1u);
  EXPECT_EQ(VersUtf8(Lire(*Base().XiContenuDeCours(), Contenus(nouvelle5)[0]).Titre),
            "Algèbre - Chapitre 1 : Équations");
  EXPECT_EQ(VersUtf8(Lire(*Base().XiContenuDeCours(), Contenus(semaine3)[1]).Titre),
            "Algèbre - Chapitre 1 : Équations");
  // The source and its document stay.
  EXPECT_TRUE(Existe(source));
  EXPECT_EQ(DocumentsDe(source), std::vector<uint32_t>{document});
}

TEST_F(ContenusDeCours, ContenuHorsDossierCopieUneDeuxiemeFois) {
  const uint32_t origine = Cahier(AutreCours, Semaines({1}));
  const uint32_t contenu = ContenuDansCahier(origine, u"Libre");
  TypeCoursDomaine affectation;
  affectation.Cours = TCardinalDynArray{Cours};
  affectation.Domaines = TDomaineDynArray{Semaines({7})};
  S->AffecterAuCoursEtDomaine(0, contenu, tOTC_DossierSousDossierTitre, affectation);
  S->AffecterAuCoursEtDomaine(0, contenu, tOTC_DossierSousDossierTitre, affectation);
  const uint32_t cahier = CahierDeSemaine(Cours, 7);
  ASSERT_EQ(Contenus(cahier).size(), 2u);
  for (const uint32_t copie : Contenus(cahier)) {
    EXPECT_EQ(VersUtf8(Lire(*Base().XiContenuDeCours(), copie).Titre), "Libre");
    EXPECT_EQ(Base().XiRelationCahierDeTexteElement()->NumeroRelationDossierDeRelation(
                  Base().XiRelationCahierDeTexteElement()->NumeroRelation(cahier, tGECDT_ContenuDeCours, copie)),
              0u);
  }
}

// A failure in the middle of an assignment leaves no week assigned; an
// absent content changes nothing.
TEST_F(ContenusDeCours, AffectationToutOuRien) {
  uint32_t source = 0;
  S->CreerDeDossierProgression(Dossier(u"D"), u"T", source);
  const std::string avant = Etat();
  TypeCoursDomaine affectation;
  affectation.Cours = TCardinalDynArray{Cours, AutreCours};
  affectation.Domaines = TDomaineDynArray{Semaines({3}), Semaines({5})};
  // Calls for the first course: the entry, the content's link, its folder
  // link; then the second course's entry.
  D.EchouerAuAppel(D.NombreAppels() + 4, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { S->AffecterAuCoursEtDomaine(0, source, tOTC_Titre, affectation); }), u"refus");
  EXPECT_EQ(D.Journal().back().rfind("IServiceCahierDeTexte.Creer(" + N(AutreCours), 0), 0u) << D.Journal().back();
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});
  EXPECT_EQ(MessageDe([&] { S->AffecterAuCoursEtDomaine(0, 99, tOTC_Titre, affectation); }), cInexistant);
  // Weeks missing for the second course: refused before anything.
  affectation.Domaines = TDomaineDynArray{Semaines({3})};
  EXPECT_FALSE(MessageDe([&] { S->AffecterAuCoursEtDomaine(0, source, tOTC_Titre, affectation); }).empty());
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ContenusDeCours, CopiesPartagentLesDocuments) {
  const uint32_t cahier = Cahier(Cours, Semaines({2}));
  const uint32_t source = ContenuDansCahier(cahier, u"Source");
  const uint32_t document = Document();
  Lier(document, tGECDT_ContenuDeCours, source);

  const uint32_t dossier = Dossier(u"D");
  uint32_t vide = 0;
  S->CreerDeDossierProgression(dossier, u"Vide", vide);
  EXPECT_EQ(Lire(*Base().XiContenuDeCours(), vide).NumeroCategorie, 0u);
  EXPECT_TRUE(Lire(*Base().XiContenuDeCours(), vide).Libelle.empty());

  uint32_t dansDossier = 0;
  S->CopierSurDossierProgression(source, dossier, dansDossier);
  const TypeContenuDeCours copie = Lire(*Base().XiContenuDeCours(), dansDossier);
  EXPECT_EQ(copie.NumeroCategorie, Categorie);
  EXPECT_EQ(VersUtf8(copie.Titre), "Source");
  EXPECT_EQ(VersUtf8(copie.Libelle), "texte");
  EXPECT_EQ(Base().XiRelationDossierProgressionElement()->NumeroDossierDElement(dansDossier, tGECDT_ContenuDeCours),
            dossier);
  EXPECT_EQ(DocumentsDe(dansDossier), std::vector<uint32_t>{document});

  const uint32_t autre = Cahier(AutreCours, Semaines({2}));
  uint32_t dansCahier = 0;
  S->CopierSurCahierDeTexte(dansDossier, autre, dansCahier);
  EXPECT_EQ(Contenus(autre), std::vector<uint32_t>{dansCahier});
  EXPECT_EQ(DocumentsDe(dansCahier), std::vector<uint32_t>{document});
  EXPECT_EQ(Base().XiDocumentJoint()->NbArticles(), 1u);

  // An absent entry, folder or content: nothing changes.
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { S->CopierSurCahierDeTexte(source, 0, cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CopierSurCahierDeTexte(99, autre, cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CopierSurDossierProgression(source, 99, cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CreerDeCahierDeTexte(0, 0, u"x", u"y", cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CreerDeDossierProgression(0, u"x", cree); }), cInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(ContenusDeCours, ModificationsEtTableau) {
  const uint32_t cahier = Cahier(Cours, Semaines({2}));
  const uint32_t a = ContenuDansCahier(cahier, u"A");
  const uint32_t b = ContenuDansCahier(cahier, u"B");
  S->ModifierTitre(a, u"A2");
  S->ModifierCategorie(a, 0);
  TypeContenuDeCours modele = Lire(*Base().XiContenuDeCours(), b);
  modele.Libelle = u"nouveau";
  S->ModifierSurModele(b, modele);
  EXPECT_EQ(VersUtf8(Lire(*Base().XiContenuDeCours(), a).Titre), "A2");
  EXPECT_EQ(Lire(*Base().XiContenuDeCours(), a).NumeroCategorie, 0u);
  EXPECT_EQ(VersUtf8(Lire(*Base().XiContenuDeCours(), b).Libelle), "nouveau");
  EXPECT_EQ(MessageDe([&] { S->ModifierTitre(99, u"x"); }), cInexistant);

  uint32_t seul = 0;
  S->Creer(0, u"Seul", u"", seul);
  // The second fails: the first and the third deleted, the entry with them.
  const IPtr<IResultat> resultat = S->SupprimerTableau(std::vector<uint32_t>{a, 99, b}, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_FALSE(Existe(a));
  EXPECT_FALSE(Existe(b));
  EXPECT_TRUE(Existe(seul));
  EXPECT_FALSE(Base().XiCahierDeTexte()->ArticleExiste(cahier));
}

// With the entries' own service: the week's entry made for the copy goes
// when its only copy is deleted.
TEST_F(ContenusDeCours, AvecLeServiceDesCahiers) {
  const uint32_t source = AffecterAvecLeServiceDesCahiers(Semaines({9}));
  const uint32_t cahier = CahierDeSemaine(Cours, 9);
  ASSERT_NE(cahier, 0u);
  ASSERT_EQ(Contenus(cahier).size(), 1u);
  S->Supprimer(Contenus(cahier)[0], false);
  EXPECT_FALSE(Base().XiCahierDeTexte()->ArticleExiste(cahier));
  EXPECT_TRUE(Existe(source));
}

// Weeks past 52 are no weeks of the school year: the base's week sets
// compare on weeks 1 to 52, so entries of those weeks could not be told
// from one another. An assignment over them makes no entry there; the
// year's weeks get theirs.
TEST_F(ContenusDeCours, AffectationSansLesSemainesHorsDeLAnnee) {
  AffecterAvecLeServiceDesCahiers(Semaines({52, 53, 54, 55}));
  const uint32_t cahier = CahierDeSemaine(Cours, 52);
  ASSERT_NE(cahier, 0u);
  EXPECT_EQ(Contenus(cahier).size(), 1u);
  // One entry for the course, of week 52 alone, and one copy.
  const TCardinalDynArray cahiers = Base().XiCahierDeTexte()->NumerosCahiersDeTexteDeCours(Cours).VersTableau();
  ASSERT_EQ(cahiers.Length(), 1);
  EXPECT_EQ(Lire(*Base().XiCahierDeTexte(), cahiers[0]).Domaine.Image(), Semaines({52}).Image());
  EXPECT_EQ(Base().XiContenuDeCours()->NbArticles(), 2u);
}

// With the documents' and external files' own services: a document a
// content alone held goes with it, its file only when asked.
TEST_F(ContenusDeCours, AvecLesDocumentsEtLeursFichiers) {
  namespace fs = std::filesystem;
  // The documents' service yields to one already registered: the double goes.
  B.Liste()->SetProxy(IServiceDocumentJoint::IID, nullptr);
  const fs::path programme = PreparerFichiers("/tmp/mk-contenus-de-cours-XXXXXX");
  ASSERT_FALSE(HasFailure());
  IPtr<IServiceDocumentJoint> documents = ServicesInvocables::Service<IServiceDocumentJoint>(B.Liste());
  const uint32_t numeroProfesseur = ProprietaireDocuments();
  ASSERT_NE(numeroProfesseur, 0u);

  const uint32_t cahier = Cahier(Cours, Semaines({6}));
  const uint32_t garde = ContenuDansCahier(cahier, u"Garde");
  const uint32_t efface = ContenuDansCahier(cahier, u"Efface");
  ContenuDansCahier(cahier, u"Reste");
  auto joindre = [&](const Chaine& ANom, const char* AOctets, uint32_t AContenu) {
    TFluxSerialisable flux;
    flux.Write(AOctets, 1);
    flux.SetPosition(0);
    uint32_t document = 0;
    documents->CreerPieceJointe(numeroProfesseur, Chaine(), ANom, &flux, DJ_Fichier, 0, cahier, document);
    Lier(document, tGECDT_ContenuDeCours, AContenu);
    return document;
  };
  const uint32_t documentGarde = joindre(u"garde.pdf", "g", garde);
  const uint32_t documentEfface = joindre(u"efface.pdf", "e", efface);
  const fs::path racine = programme / "DocJoint" / "1" / "42";
  ASSERT_TRUE(fs::exists(racine / "garde.pdf"));
  ASSERT_TRUE(fs::exists(racine / "efface.pdf"));

  S->Supprimer(garde, false);
  EXPECT_FALSE(Base().XiDocumentJoint()->ArticleExiste(documentGarde));
  EXPECT_TRUE(fs::exists(racine / "garde.pdf"));
  S->Supprimer(efface, true);
  EXPECT_FALSE(Base().XiDocumentJoint()->ArticleExiste(documentEfface));
  EXPECT_FALSE(fs::exists(racine / "efface.pdf"));
  EXPECT_FALSE(Existe(garde) || Existe(efface));
}

}  // namespace ServicesContenusDeCoursTest
