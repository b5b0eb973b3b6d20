// The homework on a small school base: creation in an entry or a folder
// (due on the whole day), the copies that share documents and, when asked,
// pupils' marks, dated from the entry's course when asked, the assignment of
// a progression homework to courses over weeks (entries made when missing,
// an earlier copy replaced), and the deletion that takes a document it alone
// held, only its link to a shared one, its marks, its links and the entry it
// leaves empty. First with recording doubles of the link, entry and document
// services that change the tables as the real ones would, then with the
// real services and a temporary external-file folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/FluxSerialisable.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "queries/Requetes_Places.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_CahierDeTexte.h"
#include "services/lesson-book/ImplServiceTrv_DocumentJoint.h"
#include "services/lesson-book/ImplServiceTrv_RelationCahierDeTexteElement.h"
#include "services/lesson-book/ImplServiceTrv_RelationDocumentJointTAF.h"
#include "services/lesson-book/ImplServiceTrv_RelationDossierProgressionElement.h"
#include "services/lesson-book/ImplServiceTrv_RelationTravailAFaireEleve.h"
#include "services/lesson-book/ImplServiceTrv_TravailAFaire.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/CahiersDeTexteEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace ServicesTravailAFaireTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

using V = std::vector<std::string>;

const Chaine cInexistant = u"Article inexistant";
constexpr uint32_t cPlacesParJour = 10;
constexpr TDateTime cPremierLundi = 45901;  // Monday 1 September 2025

TDateTime Lundi(int32_t ASemaine) { return cPremierLundi + 7.0 * (ASemaine - 1); }

// The rows and the grid every test shares: ten places a day, Monday to
// Friday open, week 1 from Monday 1 September 2025.
class BaseTravaux : public TCahiersDeTexteEssai {
 protected:
  void PreparerBase() {
    DeclarerServicesInterfaces();
    B.AppliquerGrilleSemaine(cPlacesParJour);
    TParametresGrille& grille = *Base().ParametresGrille();
    for (uint32_t jour = 0; jour <= 6; ++jour) {
      grille.SetJourLibre(TypeDemiJournee::Matin, jour, Boolean(false));
      grille.SetJourLibre(TypeDemiJournee::ApresMidi, jour, Boolean(false));
    }
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3),
                                                         Boolean(true));
    // Tuesday's third slot, every week, no teacher.
    Cours = CoursPlace(1 * cPlacesParJour + 2, DomaineComplet);
    AutreCours = CoursPlace(3 * cPlacesParJour + 1, DomaineComplet);
  }

  uint32_t CoursPlace(uint32_t APlace, const TypeDomaine& ADomaine) {
    TypeCours cours{};
    cours.StatutCours = EnseignementNormal;
    cours.Place = APlace;
    cours.Duree = 1;
    cours.DomaineCours = ADomaine;
    cours.DomainePotentiel = ADomaine;
    cours.Parente = CoursSimple;
    cours.Etat = TypeEtatCours::Pose;
    return LigneBrute(*Base().XiCours(), cours);
  }
  void LierProfesseur(uint32_t ACours, uint32_t AProfesseur, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = ACours;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroRessource = AProfesseur;
    lien.DomaineRelation = ADomaine;
    LigneBrute(*Base().XiRelationCoursRessource(), lien);
  }
  uint32_t Marque(uint32_t AEleve, uint32_t ATravail, TDateTime ADate) {
    TypeRelationTravailAFaireEleve r{};
    r.NumeroEleve = AEleve;
    r.NumeroTravailAFaire = ATravail;
    r.DateRealisation = ADate;
    return LigneBrute(*Base().XiRelationTravailAFaireEleve(), r);
  }

  std::vector<uint32_t> Travaux(uint32_t ACahier) const { return ElementsDeCahier(ACahier, tGECDT_TravailAFaire); }
  std::vector<uint32_t> DocumentsDe(uint32_t ATravail) const {
    return DocumentsDElement(ATravail, tGECDT_TravailAFaire);
  }
  std::vector<uint32_t> ElevesDe(uint32_t ATravail) const {
    TCardinalDynArray eleves;
    Base().XiRelationTravailAFaireEleve()->NumerosElevesDeTravailAFaire(ATravail, eleves);
    return {eleves.begin(), eleves.end()};
  }
  bool Existe(uint32_t ATravail) const { return Base().XiTravailAFaire()->ArticleExiste(ATravail); }
  TypeTravailAFaire Travail(uint32_t ATravail) const { return Lire(*Base().XiTravailAFaire(), ATravail); }
  // The folder link of the homework's copy in the entry.
  uint32_t OrigineDansCahier(uint32_t ACahier, uint32_t ACopie) const {
    TXiRelationCahierDeTexteElement& liens = *Base().XiRelationCahierDeTexteElement();
    return liens.NumeroRelationDossierDeRelation(liens.NumeroRelation(ACahier, tGECDT_TravailAFaire, ACopie));
  }

  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiTravailAFaire(), Base().XiCahierDeTexte(),
                                     Base().XiRelationCahierDeTexteElement(), Base().XiRelationDocumentJointTAF(),
                                     Base().XiRelationDossierProgressionElement(), Base().XiDocumentJoint(),
                                     Base().XiRelationTravailAFaireEleve()});
  }

  IPtr<IServiceTravailAFaire> S;
  uint32_t Cours = 0, AutreCours = 0;
};

class TravauxAFaire : public BaseTravaux {
 protected:
  void SetUp() override {
    PreparerBase();
    CreerService<TServiceTravailAFaire>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceTravailAFaire>(B.Liste());
    SimulerServicesCahier();
    SimulerMarques();
  }
  void TearDown() override { S.reset(); }

  void SimulerMarques() {
    const TDescriptionService* d = &DescriptionServiceRelationTravailAFaireEleve;
    TXiRelationTravailAFaireEleve* t = Base().XiRelationTravailAFaireEleve();
    D.Simuler(*d, [d, t](int32_t ASlot, void* const* A) {
      if (Methode(*d, ASlot, u"Creer")) {
        TypeRelationTravailAFaireEleve r{};
        r.NumeroEleve = ArgumentService<uint32_t>(A, 0);
        r.NumeroTravailAFaire = ArgumentService<uint32_t>(A, 1);
        r.DateRealisation = ArgumentService<TDateTime>(A, 2);
        ArgumentService<uint32_t>(A, 3) = LigneBrute(*t, r);
      } else if (Methode(*d, ASlot, u"SupprimerTableau")) {
        for (const uint32_t n : Tableau(A, 1)) t->Supprimer(n);
      }
    });
  }
  uint32_t TravailDansCahier(uint32_t ACahier, const Chaine& ALibelle, TDateTime ADate = 0) {
    uint32_t travail = 0;
    S->CreerDeCahierDeTexte(ACahier, G2_AFaire, ALibelle, ADate, travail);
    EXPECT_NE(travail, 0u);
    return travail;
  }
  V JournalDepuis(size_t AAvant) const { return V(D.Journal().begin() + AAvant, D.Journal().end()); }
};

// Dates are whole days where the homework is created or its date set; a
// whole record is stored as given, keeping the stored Ident.
TEST_F(TravauxAFaire, DatesEtModifications) {
  const TDateTime avecHeure = Lundi(3) + 0.75;
  uint32_t travail = 0;
  S->Creer(u"Exercice 3", avecHeure, G2_AFaire, travail);
  TypeTravailAFaire cree = Travail(travail);
  EXPECT_EQ(cree.Date, Lundi(3));
  EXPECT_EQ(VersUtf8(cree.Libelle), "Exercice 3");
  EXPECT_EQ(cree.GenreTAF, G2_AFaire);
  EXPECT_TRUE(cree.Titre.empty());

  TypeTravailAFaire modele = cree;
  modele.Ident = cree.Ident + 1000;
  modele.Date = avecHeure;
  modele.Libelle = u"Exercice 4";
  modele.GenreTAF = G1_AApprendre;
  S->Modifier(travail, modele);
  EXPECT_EQ(modele.Ident, cree.Ident);
  const TypeTravailAFaire modifie = Travail(travail);
  EXPECT_EQ(modifie.Ident, cree.Ident);
  EXPECT_EQ(modifie.Date, avecHeure);
  EXPECT_EQ(VersUtf8(modifie.Libelle), "Exercice 4");
  EXPECT_EQ(modifie.GenreTAF, G1_AApprendre);

  S->ModifierDate(travail, Lundi(4) + 0.5);
  S->ModifierLibelle(travail, u"Relire");
  S->ModifierTitre(travail, u"Chapitre");
  EXPECT_EQ(Travail(travail).Date, Lundi(4));
  EXPECT_EQ(VersUtf8(Travail(travail).Libelle), "Relire");
  EXPECT_EQ(VersUtf8(Travail(travail).Titre), "Chapitre");

  // The table protects no homework: only a number of no row is refused.
  const std::string avant = Etat();
  TypeTravailAFaire vide{};
  for (const uint32_t numero : {0u, 99u}) {
    EXPECT_EQ(MessageDe([&] { S->ModifierTitre(numero, u"x"); }), cInexistant) << numero;
    EXPECT_EQ(MessageDe([&] { S->ModifierLibelle(numero, u"x"); }), cInexistant) << numero;
    EXPECT_EQ(MessageDe([&] { S->ModifierDate(numero, 1); }), cInexistant) << numero;
    EXPECT_EQ(MessageDe([&] { S->Modifier(numero, vide); }), cInexistant) << numero;
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(TravauxAFaire, CreationsEnPlace) {
  const uint32_t cahier = Cahier(Cours, Semaines({2}));
  const uint32_t dansCahier = TravailDansCahier(cahier, u"Lire", Lundi(2) + 0.4);
  EXPECT_EQ(Travail(dansCahier).Date, Lundi(2));
  const uint32_t dossier = Dossier(u"D");
  uint32_t dansDossier = 0;
  S->CreerDeDossierProgression(dossier, G1_AApprendre, u"Leçon 1", dansDossier);
  const TypeTravailAFaire t = Travail(dansDossier);
  EXPECT_EQ(t.Date, 0.0);
  EXPECT_TRUE(t.Libelle.empty());
  EXPECT_EQ(VersUtf8(t.Titre), "Leçon 1");
  EXPECT_EQ(t.GenreTAF, G1_AApprendre);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationCahierDeTexteElement.Creer(" + N(cahier) + ",1," + N(dansCahier) + ")",
                            "IServiceRelationDossierProgressionElement.Creer(" + N(dossier) + ",1," +
                                N(dansDossier) + ")"}));

  // An absent entry or folder: nothing is written.
  const std::string avant = Etat();
  uint32_t cree = 0;
  for (const uint32_t numero : {0u, 99u}) {
    EXPECT_EQ(MessageDe([&] { S->CreerDeCahierDeTexte(numero, G2_AFaire, u"x", 0, cree); }), cInexistant);
    EXPECT_EQ(MessageDe([&] { S->CreerDeDossierProgression(numero, G2_AFaire, u"x", cree); }), cInexistant);
  }
  // The link refused: the homework goes too.
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { S->CreerDeCahierDeTexte(cahier, G2_AFaire, u"x", 0, cree); }), u"refus");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(TravauxAFaire, SeulTravailEmporteSonCahierUnDeDeuxLeLaisse) {
  const uint32_t seul = Cahier(Cours, Semaines({2}));
  const uint32_t deux = Cahier(Cours, Semaines({3}));
  const uint32_t a = TravailDansCahier(seul, u"A");
  const uint32_t b = TravailDansCahier(deux, u"B");
  const uint32_t c = TravailDansCahier(deux, u"C");
  const uint32_t lienA = Base().XiRelationCahierDeTexteElement()->NumeroRelation(seul, tGECDT_TravailAFaire, a);
  const uint32_t lienB = Base().XiRelationCahierDeTexteElement()->NumeroRelation(deux, tGECDT_TravailAFaire, b);

  size_t avant = D.Journal().size();
  S->Supprimer(b, false);
  EXPECT_FALSE(Existe(b));
  EXPECT_TRUE(Base().XiCahierDeTexte()->ArticleExiste(deux));
  EXPECT_EQ(Travaux(deux), std::vector<uint32_t>{c});
  EXPECT_EQ(JournalDepuis(avant), (V{"IServiceRelationTravailAFaireEleve.SupprimerTableau([],0)",
                                     "IServiceRelationCahierDeTexteElement.SupprimerTableau([" + N(lienB) + "],0)",
                                     "IServiceCahierDeTexte.SupprimerTableau([],0,0)",
                                     "IServiceRelationDossierProgressionElement.SupprimerTableau([],0)"}));

  avant = D.Journal().size();
  S->Supprimer(a, true);
  EXPECT_FALSE(Existe(a));
  EXPECT_FALSE(Base().XiCahierDeTexte()->ArticleExiste(seul));
  EXPECT_EQ(JournalDepuis(avant), (V{"IServiceRelationTravailAFaireEleve.SupprimerTableau([],0)",
                                     "IServiceRelationCahierDeTexteElement.SupprimerTableau([" + N(lienA) + "],0)",
                                     "IServiceCahierDeTexte.SupprimerTableau([" + N(seul) + "],1,0)",
                                     "IServiceRelationDossierProgressionElement.SupprimerTableau([],0)"}));
}

// Every link and document goes in the order of the cascade; a failure at
// any step undoes the whole deletion.
TEST_F(TravauxAFaire, SuppressionComplete) {
  const uint32_t cahier = Cahier(Cours, Semaines({4}));
  const uint32_t travail = TravailDansCahier(cahier, u"Tout");
  const uint32_t autre = TravailDansCahier(Cahier(AutreCours, Semaines({4})), u"Autre");
  const uint32_t numeroDossier = Dossier(u"D");
  uint32_t dossier = 0;
  S->CreerDeDossierProgression(numeroDossier, G2_AFaire, u"T", dossier);
  // The same homework also placed in the folder (a plain link row).
  TypeRelationDossierProgressionElement dansDossier{};
  dansDossier.NumeroDossierProgression = numeroDossier;
  dansDossier.GenreElementCDT = tGECDT_TravailAFaire;
  dansDossier.NumeroElementCDT = travail;
  dansDossier.Ordre = 5;
  const uint32_t lienDossier = LigneBrute(*Base().XiRelationDossierProgressionElement(), dansDossier);
  const uint32_t partage = Document();
  const uint32_t propre = Document();
  const uint32_t lienPartage = Lier(partage, tGECDT_TravailAFaire, travail);
  const uint32_t lienAutre = Lier(partage, tGECDT_TravailAFaire, autre);
  Lier(propre, tGECDT_TravailAFaire, travail);
  const uint32_t eleve1 = B.CreerEleve(u"UN", 0);
  const uint32_t eleve2 = B.CreerEleve(u"DEUX", 0);
  const uint32_t marque1 = Marque(eleve1, travail, Lundi(4));
  const uint32_t marque2 = Marque(eleve2, travail, 0);
  const uint32_t lienCahier = Base().XiRelationCahierDeTexteElement()->NumeroRelation(cahier, tGECDT_TravailAFaire,
                                                                                      travail);

  const std::string avant = Etat();
  for (int32_t etape = 1; etape <= 6; ++etape) {
    D.EchouerAuAppel(D.NombreAppels() + etape, [] { throw Exception(u"refus"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(travail, true); }), u"refus") << etape;
    EXPECT_EQ(Etat(), avant) << etape;
  }
  D.EchouerAuAppel(0, {});

  const size_t appels = D.Journal().size();
  S->Supprimer(travail, true);
  EXPECT_EQ(JournalDepuis(appels),
            (V{"IServiceRelationDocumentJointTAF.Supprimer(" + N(lienPartage) + ",0)",
               "IServiceDocumentJoint.Supprimer(" + N(propre) + ",1,0)",
               "IServiceRelationTravailAFaireEleve.SupprimerTableau([" + N(marque1) + "," + N(marque2) + "],0)",
               "IServiceRelationCahierDeTexteElement.SupprimerTableau([" + N(lienCahier) + "],0)",
               "IServiceCahierDeTexte.SupprimerTableau([" + N(cahier) + "],1,0)",
               "IServiceRelationDossierProgressionElement.SupprimerTableau([" + N(lienDossier) + "],0)"}));
  EXPECT_FALSE(Existe(travail));
  EXPECT_TRUE(Base().XiDocumentJoint()->ArticleExiste(partage));
  EXPECT_TRUE(Base().XiRelationDocumentJointTAF()->ArticleExiste(lienAutre));
  EXPECT_FALSE(Base().XiDocumentJoint()->ArticleExiste(propre));
  EXPECT_TRUE(Existe(autre));
  EXPECT_TRUE(Existe(dossier));

  // Without the files, a document it alone held still goes, its file kept.
  const uint32_t second = TravailDansCahier(Cahier(Cours, Semaines({5})), u"Second");
  const uint32_t document = Document();
  Lier(document, tGECDT_TravailAFaire, second);
  S->Supprimer(second, false);
  EXPECT_NE(
      std::find(D.Journal().begin(), D.Journal().end(), "IServiceDocumentJoint.Supprimer(" + N(document) + ",0,0)"),
      D.Journal().end());

  const std::string apres = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0, true); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(99, true); }), cInexistant);
  EXPECT_EQ(Etat(), apres);
}

TEST_F(TravauxAFaire, SupprimerTableauCompteChaqueSucces) {
  const uint32_t cahier = Cahier(Cours, Semaines({2}));
  const uint32_t a = TravailDansCahier(cahier, u"A");
  const uint32_t b = TravailDansCahier(cahier, u"B");
  uint32_t seul = 0;
  S->Creer(u"Seul", 0, G0_Tous, seul);
  const IPtr<IResultat> resultat = S->SupprimerTableau(std::vector<uint32_t>{a, 99, b}, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_FALSE(Existe(a));
  EXPECT_FALSE(Existe(b));
  EXPECT_TRUE(Existe(seul));
  EXPECT_FALSE(Base().XiCahierDeTexte()->ArticleExiste(cahier));
  const IPtr<IResultatOperationTableau> partiel = ResultatsServicesEssai::Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{99});
  EXPECT_EQ(MessageDe([&] { S->SupprimerTableau(std::vector<uint32_t>{seul, 99}, false, OOT_AnnulerSiErreur); }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  // Each element stands on its own: the first stays deleted.
  EXPECT_FALSE(Existe(seul));
}

TEST_F(TravauxAFaire, CopieSurCahierAvecDocumentsEtMarques) {
  const uint32_t origine = Cahier(AutreCours, Semaines({1}));
  const uint32_t source = TravailDansCahier(origine, u"Exercice", Lundi(1));
  S->ModifierTitre(source, u"Titre gardé");
  const uint32_t document = Document();
  Lier(document, tGECDT_TravailAFaire, source);
  const uint32_t eleve = B.CreerEleve(u"ELEVE", 0);
  Marque(eleve, source, Lundi(1) + 1);

  const uint32_t cible = Cahier(Cours, Semaines({3, 5}));
  uint32_t sansMarques = 0;
  S->CopierSurCahierDeTexte(source, cible, false, false, sansMarques);
  const TypeTravailAFaire copie = Travail(sansMarques);
  EXPECT_EQ(copie.Date, Lundi(1));
  EXPECT_EQ(VersUtf8(copie.Libelle), "Exercice");
  EXPECT_EQ(copie.GenreTAF, G2_AFaire);
  EXPECT_TRUE(copie.Titre.empty());
  EXPECT_EQ(Travaux(cible), std::vector<uint32_t>{sansMarques});
  EXPECT_EQ(DocumentsDe(sansMarques), std::vector<uint32_t>{document});
  EXPECT_TRUE(ElevesDe(sansMarques).empty());

  uint32_t avecMarques = 0;
  S->CopierSurCahierDeTexte(source, cible, false, true, avecMarques);
  EXPECT_EQ(ElevesDe(avecMarques), std::vector<uint32_t>{eleve});
  TCardinalDynArray marques;
  Base().XiRelationTravailAFaireEleve()->NumerosRelationsDeTravailAFaire(avecMarques, marques);
  ASSERT_EQ(marques.Length(), 1);
  EXPECT_EQ(Lire(*Base().XiRelationTravailAFaireEleve(), marques[0]).DateRealisation, Lundi(1) + 1);
  EXPECT_EQ(Base().XiDocumentJoint()->NbArticles(), 1u);

  // An absent homework or entry, or a failing step: nothing is left.
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { S->CopierSurCahierDeTexte(99, cible, false, false, cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CopierSurCahierDeTexte(0, cible, false, false, cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CopierSurCahierDeTexte(source, 0, false, false, cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CopierSurCahierDeTexte(source, 99, false, false, cree); }), cInexistant);
  // The link, the document, then the mark refused.
  D.EchouerAuAppel(D.NombreAppels() + 3, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { S->CopierSurCahierDeTexte(source, cible, false, true, cree); }), u"refus");
  EXPECT_EQ(D.Journal().back().rfind("IServiceRelationTravailAFaireEleve.Creer(" + N(eleve), 0), 0u)
      << D.Journal().back();
  EXPECT_EQ(Etat(), avant);
}

// With AActualiserDate the copy is due on the entry's course in the entry's
// first week: the first teacher's lesson, or the course's place when it has
// no teacher or no lesson that week.
TEST_F(TravauxAFaire, CopieDateeDuCoursDuCahier) {
  const uint32_t source = TravailDansCahier(Cahier(AutreCours, Semaines({1})), u"Exercice", Lundi(1));
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  // Wednesday's first slot, the teacher there from week 6 only.
  const uint32_t avecProfesseur = CoursPlace(2 * cPlacesParJour, DomaineComplet);
  TypeDomaine depuis6;
  depuis6.InclurePlage(6, 52);
  LierProfesseur(avecProfesseur, professeur, depuis6);
  struct Cas {
    const char* nom;
    uint32_t cours;
    TypeDomaine semaines;
    TDateTime date;
  };
  const Cas cas[] = {
      {"sans professeur, premiere semaine 3", Cours, Semaines({5, 3}), Lundi(3) + 1},
      {"sans professeur, semaine 7", Cours, Semaines({7}), Lundi(7) + 1},
      {"le cours du professeur", avecProfesseur, Semaines({8, 9}), Lundi(8) + 2},
      {"pas de cours du professeur : la place", avecProfesseur, Semaines({4}), Lundi(4) + 2},
  };
  for (const Cas& c : cas) {
    const uint32_t cahier = Cahier(c.cours, c.semaines);
    uint32_t copie = 0;
    S->CopierSurCahierDeTexte(source, cahier, true, false, copie);
    EXPECT_EQ(Travail(copie).Date, c.date) << c.nom;
  }
}

TEST_F(TravauxAFaire, CopieSurDossier) {
  const uint32_t source = TravailDansCahier(Cahier(Cours, Semaines({2})), u"Texte", Lundi(2));
  S->ModifierTitre(source, u"Titre");
  const uint32_t document = Document();
  Lier(document, tGECDT_TravailAFaire, source);
  Marque(B.CreerEleve(u"ELEVE", 0), source, Lundi(2));
  const uint32_t dossier = Dossier(u"D");
  uint32_t copie = 0;
  S->CopierSurDossierProgression(source, dossier, copie);
  const TypeTravailAFaire t = Travail(copie);
  EXPECT_EQ(t.Date, 0.0);
  EXPECT_EQ(VersUtf8(t.Titre), "Titre");
  EXPECT_EQ(VersUtf8(t.Libelle), "Texte");
  EXPECT_EQ(t.GenreTAF, G2_AFaire);
  EXPECT_EQ(Base().XiRelationDossierProgressionElement()->NumeroDossierDElement(copie, tGECDT_TravailAFaire), dossier);
  EXPECT_EQ(DocumentsDe(copie), std::vector<uint32_t>{document});
  EXPECT_TRUE(ElevesDe(copie).empty());

  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { S->CopierSurDossierProgression(source, 99, cree); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->CopierSurDossierProgression(99, dossier, cree); }), cInexistant);
  // The folder link made, the document's refused.
  D.EchouerAuAppel(D.NombreAppels() + 2, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { S->CopierSurDossierProgression(source, dossier, cree); }), u"refus");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(TravauxAFaire, AffectationDUnTravailDeDossier) {
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  LierProfesseur(Cours, professeur, DomaineComplet);
  const uint32_t dossier = Dossier(u"Chapitre 1");
  uint32_t source = 0;
  S->CreerDeDossierProgression(dossier, G1_AApprendre, u"Leçon", source);
  S->ModifierLibelle(source, u"Apprendre la leçon");
  const uint32_t document = Document();
  Lier(document, tGECDT_TravailAFaire, source);
  const uint32_t lienDossier =
      Base().XiRelationDossierProgressionElement()->NumeroPremiereRelationDElement(source, tGECDT_TravailAFaire);
  ASSERT_NE(lienDossier, 0u);
  // Week 3 has its entry with another homework; week 5 none.
  const uint32_t semaine3 = Cahier(Cours, Semaines({3}));
  const uint32_t autre = TravailDansCahier(semaine3, u"Autre");

  TypeCoursDomaine affectation;
  affectation.Cours = TCardinalDynArray{Cours};
  affectation.Domaines = TDomaineDynArray{Semaines({5, 3})};
  size_t avant = D.Journal().size();
  S->AffecterAuCoursEtDomaine(professeur, source, affectation);
  const uint32_t semaine5 = CahierDeSemaine(Cours, 5);
  ASSERT_NE(semaine5, 0u);
  ASSERT_EQ(Travaux(semaine3).size(), 2u);
  ASSERT_EQ(Travaux(semaine5).size(), 1u);
  const uint32_t copie3 = Travaux(semaine3)[1];
  const uint32_t copie5 = Travaux(semaine5)[0];
  const uint32_t lien3 = Base().XiRelationCahierDeTexteElement()->NumeroRelation(semaine3, tGECDT_TravailAFaire, copie3);
  // Week 3 first; week 5's entry made before its copy.
  const V journal = JournalDepuis(avant);
  ASSERT_EQ(journal.size(), 7u);
  EXPECT_EQ(journal[0], "IServiceRelationCahierDeTexteElement.Creer(" + N(semaine3) + ",1," + N(copie3) + ")");
  EXPECT_EQ(journal[3].rfind("IServiceCahierDeTexte.Creer(" + N(Cours) + ",", 0), 0u) << journal[3];
  EXPECT_EQ(journal[4], "IServiceRelationCahierDeTexteElement.Creer(" + N(semaine5) + ",1," + N(copie5) + ")");
  const struct {
    uint32_t cahier, copie;
    TDateTime date;
  } attendus[] = {{semaine3, copie3, Lundi(3) + 1}, {semaine5, copie5, Lundi(5) + 1}};
  for (const auto& a : attendus) {
    const TypeTravailAFaire t = Travail(a.copie);
    EXPECT_EQ(VersUtf8(t.Libelle), "Apprendre la leçon");
    EXPECT_EQ(t.GenreTAF, G1_AApprendre);
    EXPECT_TRUE(t.Titre.empty());
    EXPECT_EQ(t.Date, a.date);
    EXPECT_EQ(OrigineDansCahier(a.cahier, a.copie), lienDossier);
    EXPECT_EQ(DocumentsDe(a.copie), std::vector<uint32_t>{document});
  }

  // Again: each week's copy replaced, week 5's entry going with its only
  // copy and made anew.
  avant = D.Journal().size();
  S->AffecterAuCoursEtDomaine(professeur, source, affectation);
  const V second = JournalDepuis(avant);
  // Week 3's copy goes through its link, its entry kept; week 5's takes
  // its entry.
  for (const std::string& appel : V{"IServiceRelationCahierDeTexteElement.SupprimerTableau([" + N(lien3) + "],0)",
                                   "IServiceCahierDeTexte.SupprimerTableau([],1,0)",
                                   "IServiceCahierDeTexte.SupprimerTableau([" + N(semaine5) + "],1,0)"})
    EXPECT_NE(std::find(second.begin(), second.end(), appel), second.end()) << appel;
  // The source, the other homework and one copy a week.
  EXPECT_EQ(Base().XiTravailAFaire()->NbArticles(), 4u);
  ASSERT_EQ(Travaux(semaine3).size(), 2u);
  EXPECT_EQ(Travaux(semaine3)[0], autre);
  const uint32_t nouvelle5 = CahierDeSemaine(Cours, 5);
  ASSERT_EQ(Travaux(nouvelle5).size(), 1u);
  EXPECT_EQ(OrigineDansCahier(nouvelle5, Travaux(nouvelle5)[0]), lienDossier);
  // The source and its document stay.
  EXPECT_TRUE(Existe(source));
  EXPECT_EQ(DocumentsDe(source), std::vector<uint32_t>{document});
  EXPECT_TRUE(Base().XiDocumentJoint()->ArticleExiste(document));
}

// Weeks run over the school year's, 1 to 52 (a week past 52 gets no
// entry); a homework outside folders ties no copy to it; the teacher's
// lesson dates the copy, 0 when he has none that week.
TEST_F(TravauxAFaire, AffectationSemainesEtHorsDossier) {
  const uint32_t source = TravailDansCahier(Cahier(AutreCours, Semaines({1})), u"Libre");
  TypeCoursDomaine affectation;
  affectation.Cours = TCardinalDynArray{Cours};
  affectation.Domaines = TDomaineDynArray{Semaines({1, 52, 55})};
  S->AffecterAuCoursEtDomaine(0, source, affectation);
  S->AffecterAuCoursEtDomaine(0, source, affectation);
  for (const uint8_t semaine : {uint8_t(1), uint8_t(52)}) {
    const uint32_t cahier = CahierDeSemaine(Cours, semaine);
    ASSERT_NE(cahier, 0u) << int(semaine);
    ASSERT_EQ(Travaux(cahier).size(), 2u) << int(semaine);
    for (const uint32_t copie : Travaux(cahier)) {
      EXPECT_EQ(OrigineDansCahier(cahier, copie), 0u);
      EXPECT_EQ(Travail(copie).Date, 0.0);
    }
  }
  EXPECT_EQ(Base().XiCahierDeTexte()->NumerosCahiersDeTexteDeCours(Cours).Count(), 2);
}

// A failure in the middle of an assignment leaves no week assigned; bad
// arguments change nothing.
TEST_F(TravauxAFaire, AffectationToutOuRien) {
  uint32_t source = 0;
  S->CreerDeDossierProgression(Dossier(u"D"), G2_AFaire, u"T", source);
  Lier(Document(), tGECDT_TravailAFaire, source);
  const std::string avant = Etat();
  TypeCoursDomaine affectation;
  affectation.Cours = TCardinalDynArray{Cours, AutreCours};
  affectation.Domaines = TDomaineDynArray{Semaines({3}), Semaines({5})};
  // Calls for the first course: the entry, the link, its folder link, the
  // document; then the second course's entry.
  D.EchouerAuAppel(D.NombreAppels() + 5, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { S->AffecterAuCoursEtDomaine(0, source, affectation); }), u"refus");
  EXPECT_EQ(D.Journal().back().rfind("IServiceCahierDeTexte.Creer(" + N(AutreCours), 0), 0u) << D.Journal().back();
  EXPECT_EQ(Etat(), avant);
  D.EchouerAuAppel(0, {});
  EXPECT_EQ(MessageDe([&] { S->AffecterAuCoursEtDomaine(0, 99, affectation); }), cInexistant);
  // Weeks missing for the second course: refused before anything.
  affectation.Domaines = TDomaineDynArray{Semaines({3})};
  EXPECT_FALSE(MessageDe([&] { S->AffecterAuCoursEtDomaine(0, source, affectation); }).empty());
  EXPECT_EQ(Etat(), avant);
}

// With the real link, entry and document services (and the external files
// in a temporary folder).
class TravauxAFaireServicesReels : public BaseTravaux {
 protected:
  void SetUp() override {
    PreparerBase();
    CreerService<TServiceTravailAFaire>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationCahierDeTexteElement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationDossierProgressionElement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationDocumentJointTAF>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationTravailAFaireEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCahierDeTexte>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceTravailAFaire>(B.Liste());
  }
  void TearDown() override { S.reset(); }
};

TEST_F(TravauxAFaireServicesReels, SuppressionAvecDocumentsEtLeursFichiers) {
  namespace fs = std::filesystem;
  const fs::path programme = PreparerFichiers("/tmp/mk-travaux-a-faire-XXXXXX");
  IPtr<IServiceDocumentJoint> documents = ServicesInvocables::Service<IServiceDocumentJoint>(B.Liste());
  const uint32_t numeroProfesseur = ProprietaireDocuments();
  ASSERT_NE(numeroProfesseur, 0u);

  const uint32_t seul = Cahier(Cours, Semaines({6}));
  const uint32_t deux = Cahier(Cours, Semaines({7}));
  uint32_t garde = 0, efface = 0, reste = 0, partageant = 0;
  S->CreerDeCahierDeTexte(seul, G2_AFaire, u"Garde", 0, garde);
  S->CreerDeCahierDeTexte(deux, G2_AFaire, u"Efface", 0, efface);
  S->CreerDeCahierDeTexte(deux, G2_AFaire, u"Reste", 0, reste);
  S->CreerDeCahierDeTexte(deux, G2_AFaire, u"Partage", 0, partageant);
  const uint32_t eleve = B.CreerEleve(u"ELEVE", 0);
  Marque(eleve, efface, Lundi(7));
  auto joindre = [&](const Chaine& ANom, const char* AOctets, uint32_t ATravail, uint32_t ACahier) {
    TFluxSerialisable flux;
    flux.Write(AOctets, 1);
    flux.SetPosition(0);
    uint32_t document = 0;
    documents->CreerPieceJointe(numeroProfesseur, Chaine(), ANom, &flux, DJ_Fichier, ATravail, ACahier, document);
    return document;
  };
  const uint32_t documentGarde = joindre(u"garde.pdf", "g", garde, seul);
  const uint32_t documentEfface = joindre(u"efface.pdf", "e", efface, deux);
  // One document shared by two homework.
  const uint32_t documentPartage = joindre(u"partage.pdf", "p", reste, deux);
  Lier(documentPartage, tGECDT_TravailAFaire, partageant);
  const fs::path racine = programme / "DocJoint" / "1" / "42";
  ASSERT_TRUE(fs::exists(racine / "garde.pdf"));
  ASSERT_TRUE(fs::exists(racine / "efface.pdf"));
  ASSERT_EQ(DocumentsDe(garde), std::vector<uint32_t>{documentGarde});

  // The only element of its entry: the entry goes; the file stays.
  S->Supprimer(garde, false);
  EXPECT_FALSE(Existe(garde));
  EXPECT_FALSE(Base().XiCahierDeTexte()->ArticleExiste(seul));
  EXPECT_FALSE(Base().XiDocumentJoint()->ArticleExiste(documentGarde));
  EXPECT_TRUE(fs::exists(racine / "garde.pdf"));
  // One of three: the entry stays; the file goes as asked, the mark too.
  S->Supprimer(efface, true);
  EXPECT_FALSE(Existe(efface));
  EXPECT_TRUE(Base().XiCahierDeTexte()->ArticleExiste(deux));
  EXPECT_FALSE(Base().XiDocumentJoint()->ArticleExiste(documentEfface));
  EXPECT_FALSE(fs::exists(racine / "efface.pdf"));
  EXPECT_EQ(Base().XiRelationTravailAFaireEleve()->NbArticles(), 0u);
  // A shared document loses this homework's link only.
  S->Supprimer(reste, true);
  EXPECT_TRUE(Base().XiDocumentJoint()->ArticleExiste(documentPartage));
  EXPECT_EQ(DocumentsDe(partageant), std::vector<uint32_t>{documentPartage});
  EXPECT_TRUE(fs::exists(racine / "partage.pdf"));
  EXPECT_EQ(Travaux(deux), std::vector<uint32_t>{partageant});
}

TEST_F(TravauxAFaireServicesReels, AffectationDeuxFoisUnTravailParSemaine) {
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  LierProfesseur(Cours, professeur, DomaineComplet);
  uint32_t source = 0;
  S->CreerDeDossierProgression(Dossier(u"D"), G2_AFaire, u"T", source);
  S->ModifierLibelle(source, u"Faire");
  TypeCoursDomaine affectation;
  affectation.Cours = TCardinalDynArray{Cours};
  affectation.Domaines = TDomaineDynArray{Semaines({3, 5})};
  S->AffecterAuCoursEtDomaine(professeur, source, affectation);
  S->AffecterAuCoursEtDomaine(professeur, source, affectation);
  EXPECT_EQ(Base().XiTravailAFaire()->NbArticles(), 3u);
  EXPECT_EQ(Base().XiCahierDeTexte()->NbArticles(), 2u);
  for (const uint8_t semaine : {uint8_t(3), uint8_t(5)}) {
    const uint32_t cahier = CahierDeSemaine(Cours, semaine);
    ASSERT_EQ(Travaux(cahier).size(), 1u) << int(semaine);
    const TypeTravailAFaire t = Travail(Travaux(cahier)[0]);
    EXPECT_EQ(VersUtf8(t.Libelle), "Faire");
    EXPECT_EQ(t.Date, Lundi(semaine) + 1);
  }
  // The folder's homework deleted: its copies stay, losing their origin.
  S->Supprimer(source, false);
  EXPECT_EQ(Base().XiTravailAFaire()->NbArticles(), 2u);
  EXPECT_EQ(OrigineDansCahier(CahierDeSemaine(Cours, 3), Travaux(CahierDeSemaine(Cours, 3))[0]), 0u);
}

}  // namespace ServicesTravailAFaireTest
